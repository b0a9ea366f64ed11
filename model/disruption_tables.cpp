#include "model/disruption_tables.hpp"

#include <utility>
#include <vector>

#include "model/form_tables.hpp"

namespace rudoz::disruption {

namespace {

// clang-format off
constexpr std::array<double, TIER_COUNT> MAX_VALUES = {150, 320, 570, 790, 950, 1200};

constexpr std::array<std::string_view, TIER_COUNT> ICONS = {
    "assets/ui/new_ui/disruption/dark_icon.png",  "assets/ui/new_ui/disruption/vlam_icon.png",
    "assets/ui/new_ui/disruption/keneq_icon.png", "assets/ui/new_ui/disruption/ehki_icon.png",
    "assets/ui/new_ui/disruption/amida_icon.png", "assets/ui/new_ui/disruption/obs_icon.png",
};

constexpr int NONE = 99;
// Lowest stage of each route that tiers 3, 4 and 5 admit, in counter order.
// Tiers 1 and 2 admit every form, tier 6 none.
constexpr int FROM_STAGE[3][ROUTE_COUNT] = {
    // default healthy unhealthy liquid parasite anomaly anorexia centipede leech fetus alien rot vampire
    {3, 3, 3, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2},                                   // tier3
    {6, 5, 5, 3, 4, 2, 6, 4, 4, 3, 3, 4, 3},                                   // tier4
    {10, 6, NONE, NONE, NONE, 3, NONE, NONE, NONE, NONE, NONE, NONE, NONE},    // tier5
};

// Base rate of every stage, stage 1 first, in counter order.
const std::array<std::vector<int>, ROUTE_COUNT> RATES = {{
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // default
    {0, 0, 0, -1, -1, -1},           // healthy
    {0, 1, 1, 1, 1},                 // unhealthy
    {0, 1, 1},                       // liquid
    {1, 1, 1, 1, 1},                 // parasite
    {1, 1, 2},                       // anomaly
    {0, 0, 0, 1, 1, 1, -1, -1},      // anorexia
    {0, 0, 1, 1},                    // centipede
    {0, 1, 1, 1},                    // leech
    {1, 1, 1},                       // fetus
    {1, 1, 1},                       // alien
    {0, 1, 1, 1, 1},                 // rot
    {0, -1, -1},                     // vampire
}};

const std::vector<std::pair<std::string_view, double>> DISRUPT_LOC = {
    {"dark", -5.0},     {"coffeemachine", -5.0}, {"empty", -3.0},      {"bedroom", -2.0},
    {"bathroom", -2.5}, {"kitchen", -2.0},       {"livingroom", -2.0}, {"mainscene", -2.0},
    {"main", 1.0},      {"busy", 2.0},           {"nightclub", 2.5},   {"mall", 3.0},
};
// clang-format on

}  // namespace

double max_value(int tier) { return tier >= 1 && tier <= TIER_COUNT ? MAX_VALUES[size_t(tier - 1)] : 0.0; }

std::string_view tier_icon(int tier) { return tier >= 1 && tier <= TIER_COUNT ? ICONS[size_t(tier - 1)] : ""; }

bool tier_allows(int tier, Route route, size_t stage) {
    if (stage < 1 || stage > forms::thresholds(route).size()) return false;
    if (tier == 1 || tier == 2) return true;
    if (tier < 3 || tier > 5) return false;
    return int(stage) >= FROM_STAGE[tier - 3][route_index(route)];
}

int base_rate(Route route, size_t stage) {
    const auto& rates = RATES[route_index(route)];
    return stage >= 1 && stage <= rates.size() ? rates[stage - 1] : 1;
}

std::optional<double> place_drift(std::string_view place) {
    for (const auto& [name, amount] : DISRUPT_LOC)
        if (name == place) return amount;
    return std::nullopt;
}

}  // namespace rudoz::disruption
