#pragma once
// Registers the scene classes of the NPCs' dealings: the trade panel, the blind
// man's cup, the gatekeeper, the gift-giver and their development scenes.
namespace rudoz {

void register_trade_types();

}  // namespace rudoz
