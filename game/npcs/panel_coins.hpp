#pragma once
// The coins of the NPCs' coin panels (the trade panel's pay, the blind man's
// cup): each laid into the panel's coin area and falling to a height on the
// screen, and all of them taken away again.
#include <cstdint>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class Coin;
class Node2D;

// Where a panel's coins land: across `spread` either side of the coin area's
// origin, at a screen height drawn from `top` to `bottom` as the panel shows
// it when out (resting on its host's origin), falling for `seconds`.
struct CoinFall {
    double spread;
    double top;
    double bottom;
    double seconds;
};

// One coin of the denomination into `area` (a node of `panel`), drawn with the
// game's generator and falling into place; null when there is no such coin or
// the panel is not in a game.
Coin* drop_coin(Node2D& panel, Node2D& area, int64_t denomination, const CoinFall& fall);

// Every coin lying in `area` moves (`prop` to `to` in `seconds`) and is freed
// when it arrives.
void take_coins(Node2D& area, std::string_view prop, const Variant& to, double seconds);

}  // namespace rudoz
