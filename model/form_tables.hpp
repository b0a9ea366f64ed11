#pragma once
// The girl's forms per route and the drain matrix between routes.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/routes.hpp"

namespace rudoz::forms {

// Thresholds of a route's stages, ascending; stage n is the route key followed by n.
std::span<const int> thresholds(Route r);
// The highest threshold: a route's counter never stays above it.
int cap(Route r);
// "healthy3"
std::string form_key(Route r, size_t stage);
// The route and stage (1-based) of a form key, or false for BASE and any other text.
bool parse_form_key(std::string_view key, Route& route, size_t& stage);
inline constexpr size_t FORM_COUNT = 62;

// Drain weight of `source` on `target` (a negative number), 0 on the diagonal.
int drain_weight(Route source, Route target);

}  // namespace rudoz::forms
