/*
 * Maps routes to their text keys and back through one table indexed by enum value, so NAMES and
 * Route must keep the same order.
 */
#include "model/routes.hpp"

namespace rudoz {

namespace {
constexpr std::array<std::string_view, ROUTE_COUNT> NAMES = {
    "default",   "healthy", "unhealthy", "liquid", "parasite", "anomaly", "anorexia",
    "centipede", "leech",   "fetus",     "alien",  "rot",      "vampire",
};
}

std::string_view route_name(Route r) { return NAMES[route_index(r)]; }

std::optional<Route> route_from_name(std::string_view name) {
    for (size_t i = 0; i < ROUTE_COUNT; ++i)
        if (NAMES[i] == name) return Route(i);
    return std::nullopt;
}

}  // namespace rudoz
