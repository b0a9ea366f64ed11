#pragma once
namespace rudoz {
class TypeRegistry;
// Adds the drawing and UI node types (Sprite, Label, Button, ...) to a registry,
// so scene files can make them.
void add_ui_types(TypeRegistry& registry);
// The same for the game's registry; safe to call more than once.
void register_ui_types();
}  // namespace rudoz
