#pragma once
// Registers the apartment's scene scripts and its development scenes.
namespace rudoz {
void register_apartment_types();
}  // namespace rudoz
