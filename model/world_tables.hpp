#pragma once
// The city: which areas an NPC's first help unlocks, which places lie off which
// street, the left and right neighbours of every place, and the scene of every
// travel key. Fixed data, in the order the game reads and announces it.
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz::world {

inline constexpr const char* path_menu = "game/main_menu";
inline constexpr const char* path_gallery = "game/gallery";
// The character gallery, reached under two names.
inline constexpr const char* path_form_gallery = "game/character/character_gallery";
inline constexpr const char* path_gallery2 = "game/character/character_gallery";
inline constexpr const char* path_map = "game/map_scene";
inline constexpr const char* path_machine = "game/main_scene";

// NPC key -> list of area names.
const Variant& area_requirements();
// Street -> list of place keys.
const Variant& area_contents();
// Place key -> [left neighbour or null, right neighbour or null].
const Variant& area_connections();
// Travel key -> scene path.
const Variant& scene_paths();

// The scene of a travel key, or empty when the key has none.
std::string scene_path_for(std::string_view key);
// True for a path that is one of the scene table's (or the menu, gallery, map).
bool is_known_scene_path(std::string_view path);

}  // namespace rudoz::world
