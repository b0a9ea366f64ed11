#pragma once
// What the galleries read of a game to tell found from unseen: the girl's forms
// are found through the game record's "save_forms", the NPCs' forms through
// the progress facts' "formindex" ("<npc>_<form>"), foods through the record's
// "save_items" (claimed) or the facts' "foodindex" (ever obtained). A damaged
// list (not a list) counts as empty. Also the route tables the galleries walk.
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "model/routes.hpp"

namespace rudoz {

class Globals;
class Progression;

namespace gallery {

// The list under `key` of a dictionary, or null when missing or not a list.
const Array* list_of(const Variant& dict, std::string_view key);
// Whether a list under `key` holds the text.
bool listed(const Variant& dict, std::string_view key, std::string_view text);

// Form keys of the girl's that "save_forms" holds.
bool form_seen(const Globals& g, std::string_view form);
// An item code that "save_items" holds.
bool item_claimed(const Globals& g, std::string_view code);
// An item code that "foodindex" holds.
bool food_indexed(const Progression& p, std::string_view code);
// The NPC's forms found, in "formindex" order: the part after "<npc>_".
std::vector<std::string> npc_forms_found(const Progression& p, std::string_view npc);

// The route's forms of the girl, thresholds ascending ("default1" ...).
std::vector<std::string> route_forms(Route r);
// Every form of the girl: routes in counter order, each route's in threshold order.
std::vector<std::string> all_forms();
// The route's NPC forms, thresholds ascending; empty for a route no NPC counts.
std::vector<std::string> npc_route_forms(Route r);

// A route key with its first letter in capitals ("default" -> "Default").
std::string capitalised(std::string_view text);
// The route's name as a button shows it: capitalised in English; in another
// language its row of the visible-string map, when it has one.
std::string route_caption(std::string_view language, std::string_view route);

}  // namespace gallery
}  // namespace rudoz
