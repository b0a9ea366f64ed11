#pragma once
namespace rudoz {
class TypeRegistry;
// Adds the drawing and UI node types (Sprite, Label, Button, ...) to a registry,
// so scene files can make them.
void add_ui_types(TypeRegistry& registry);
}  // namespace rudoz
