#pragma once
// Registers the node types and scene classes of the dialogue box, the confirm
// box and the narrative scenes for scene files. Safe to call twice.
namespace rudoz {
void register_dialogue_types();
}
