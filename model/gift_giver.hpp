#pragma once
// Manly's gift at the end of the furthest street: one item of 1000 yen or
// more, picked when he is armed (`manly_active`), waiting in `manly_item`
// until a talk hands it over; the day change onto a day number divisible by 5
// re-arms him once it has been taken.
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz {

class Model;

namespace gift_giver {

inline constexpr int MIN_PRICE = 1000;

// Every code of the price list priced 1000 yen or more, in its order.
std::vector<std::string> candidates();

// On entering his scene: when he is not armed, he is armed with a gift drawn
// among the candidates. A saved gift the catalogue does not know is logged
// and drawn anew.
void arm(Model& m);

// Whether a gift waits to be taken.
bool has_gift(const Variant& game_data);

// Hands the gift over: a new record of it joins the inventory (its code marked
// found) and `manly_item` is cleared. False when no gift waits.
bool take_gift(Model& m);

}  // namespace gift_giver
}  // namespace rudoz
