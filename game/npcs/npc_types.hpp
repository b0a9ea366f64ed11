#pragma once
namespace rudoz {

// Registers the side views' and the encounters' scene scripts (once).
void register_npc_types();

}  // namespace rudoz
