#include "model/form_tables.hpp"

#include <charconv>

namespace rudoz::forms {

namespace {

// clang-format off
// Stage thresholds by route, in counter order.
const std::array<std::vector<int>, ROUTE_COUNT> THRESHOLDS = {{
    {3, 7, 11, 16, 21, 26, 31, 37, 44, 50},  // default
    {3, 6, 11, 16, 21, 27},                  // healthy
    {3, 7, 20, 30, 40},                      // unhealthy
    {3, 5, 11},                              // liquid
    {3, 6, 12, 19, 25},                      // parasite
    {3, 10, 19},                             // anomaly
    {1, 4, 7, 17, 22, 27, 32, 37},           // anorexia
    {3, 5, 11, 15},                          // centipede
    {3, 5, 11, 15},                          // leech
    {3, 5, 11},                              // fetus
    {3, 5, 11},                              // alien
    {3, 5, 11, 15, 20},                      // rot
    {3, 5, 11},                              // vampire
}};

// HEALTH_INTERACTIONS. Rows and columns in drain column order:
// healthy, unhealthy, liquid, parasite, anomaly, anorexia, centipede, leech,
// fetus, default, alien, rot, vampire. The diagonal is absent (0).
constexpr int DRAIN[ROUTE_COUNT][ROUTE_COUNT] = {
    {0, -3, -1, -2, -2, -3, -2, -2, -2, -2, -2, -3, -3},   // healthy
    {-3, 0, -2, -1, -1, -1, -1, -1, -1, -2, -1, -1, -1},   // unhealthy
    {-1, -2, 0, -1, -1, -2, -1, -1, -1, -1, -1, -1, -1},   // liquid
    {-1, -1, -2, 0, -1, -1, -1, -1, -1, -3, -1, -2, -1},   // parasite
    {-2, -1, -1, -1, 0, -1, -1, -1, -1, -2, -2, -1, -1},   // anomaly
    {-3, -2, -2, -2, -2, 0, -2, -2, -2, -3, -2, -2, -2},   // anorexia
    {-3, -1, -1, -2, -1, -1, 0, -1, -1, -2, -1, -2, -1},   // centipede
    {-3, -1, -2, -2, -1, -1, -1, 0, -1, -2, -1, -2, -2},   // leech
    {-2, -1, -1, -1, -1, -2, -1, -1, 0, -2, -1, -1, -1},   // fetus
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1},   // default
    {-3, -1, -1, -1, -2, -1, -1, -1, -1, -2, 0, -1, -1},   // alien
    {-3, -1, -2, -1, -1, -2, -2, -2, -1, -3, -1, 0, -1},   // rot
    {-3, -1, -3, -1, -1, -2, -1, -2, -1, -2, -1, -2, 0},   // vampire
};
// clang-format on

constexpr std::array<size_t, ROUTE_COUNT> drain_positions() {
    std::array<size_t, ROUTE_COUNT> pos{};
    for (size_t i = 0; i < ROUTE_COUNT; ++i) pos[route_index(DRAIN_ORDER[i])] = i;
    return pos;
}
constexpr auto DRAIN_POS = drain_positions();

}  // namespace

std::span<const int> thresholds(Route r) { return THRESHOLDS[route_index(r)]; }

int cap(Route r) { return THRESHOLDS[route_index(r)].back(); }

std::string form_key(Route r, size_t stage) { return std::string(route_name(r)) + std::to_string(stage); }

bool parse_form_key(std::string_view key, Route& route, size_t& stage) {
    size_t digits = key.size();
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') --digits;
    if (digits == 0 || digits == key.size()) return false;
    auto r = route_from_name(key.substr(0, digits));
    if (!r) return false;
    size_t n = 0;
    auto num = key.substr(digits);
    if (num.size() > 1 && num[0] == '0') return false;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    if (ec != std::errc() || p != num.data() + num.size()) return false;
    if (n < 1 || n > THRESHOLDS[route_index(*r)].size()) return false;
    route = *r;
    stage = n;
    return true;
}

int drain_weight(Route source, Route target) {
    return DRAIN[DRAIN_POS[route_index(source)]][DRAIN_POS[route_index(target)]];
}

}  // namespace rudoz::forms
