#pragma once
namespace rudoz {
// The coin places (the coin merger, the raven's change, the item cloner) and
// their development scenes as node types. Safe to call twice.
void register_coin_place_types();
}  // namespace rudoz
