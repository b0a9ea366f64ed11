#pragma once
// Registers the visual effects' node types (once; later calls do nothing).
namespace rudoz {
void register_effect_types();
}
