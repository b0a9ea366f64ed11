#pragma once
// Registers the menus' scene classes with the node type registry (once).
namespace rudoz {
class Model;
void register_menu_types();
// The menus' parts of a run: the developer panel's place under Progression.
void install_menus(Model& model);
}  // namespace rudoz
