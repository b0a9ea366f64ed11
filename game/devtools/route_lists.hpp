#pragma once
// The lists the developers' tools offer: the routes ("none" first), the
// characters ("player" first) and the foods of a route, in the orders the
// tools show them, and the drop-down lists that show them.
#include <string>
#include <vector>

namespace rudoz {
class OptionButton;
}

namespace rudoz::devtools {

inline constexpr const char* NO_ROUTE = "none";
inline constexpr const char* PLAYER = "player";

// "none", then the 13 route keys in counter order (default, healthy, ...).
std::vector<std::string> route_list();
// "player", then the five NPC keys in the order of their counters.
std::vector<std::string> character_list();
// The item codes whose units push `route`, or with "none" the plain foods,
// in the price list's order (so the plain foods start with "crumpledpaper").
// Any other text (and "anorexia", which no food feeds) gives none.
std::vector<std::string> foods_of_route(const std::string& route);

// A tool's drop-down list showing `items` with the first picked (with none,
// an empty box).
void show_list(OptionButton* list, const std::vector<std::string>& items);
// The text of the item picked in a tool's drop-down list; empty when none is.
std::string picked_item(const OptionButton* list);

}  // namespace rudoz::devtools
