#pragma once
// Stefano's wish, the price of the line before the tree that clones items:
// a sum of yen or one food, drawn from `entrance_items` of Progression into
// `entrance_item` of the game record; paying it opens the tree
// (`clone_unlock`) until a day number divisible by 5 draws a new wish.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

class Model;

namespace gatekeeper {

// The yen a sum wish asks ("500", "750", "1000", "1500", "2000", "2500");
// nothing for a food wish.
std::optional<int64_t> wish_sum(const std::string& wish);

// On entering his scene: with no wish and the tree closed, a wish is drawn. A
// saved wish that is neither a sum nor a food the catalogue knows is logged
// and drawn anew. Answers the wish (null when the tree is open).
Variant ensure_wish(Model& m);

enum class Payment { Accepted, Declined };

// "Yes": a sum is paid from the wallet when it holds enough; a food wish
// makes a fresh record of the food (which marks it found) and takes the first
// equal record out of the inventory. Nothing is taken when declined.
Payment pay_wish(Model& m);

// The wish has been paid: the tree opens and the wish is cleared.
void open_tree(Variant& game_data);

}  // namespace gatekeeper
}  // namespace rudoz
