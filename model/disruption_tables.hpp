#pragma once
// Disruption tables: which forms each tier admits, how much disruption one
// passer-by adds per form, and how each place makes it drift.
#include <array>
#include <optional>
#include <string_view>

#include "model/routes.hpp"

namespace rudoz::disruption {

inline constexpr int TIER_COUNT = 6;
// The value that fills tier n (1-based).
double max_value(int tier);
// The tier's icon for the disruption widget.
std::string_view tier_icon(int tier);
// Whether tier n's list of allowed forms holds the form (route, stage).
bool tier_allows(int tier, Route route, size_t stage);
// Base disruption a passer-by adds at the form (route, stage).
int base_rate(Route route, size_t stage);
// Amount a place adds to the base drift of -1 on each drift step, if listed.
std::optional<double> place_drift(std::string_view place);

}  // namespace rudoz::disruption
