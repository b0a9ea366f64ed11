#pragma once
// The street map's eleven areas: who opens each, where each leads, and which
// are open for a game's list of NPCs that have unlocked areas.
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz::map {

struct Area {
    const char* key;
    const char* title;  // the name the map shows under its pin
    const char* scene;  // where pressing it leads
};

// The areas in the map's order.
const std::vector<Area>& areas();
const Area* find_area(std::string_view key);

struct Opening {
    const char* npc;
    std::vector<const char*> areas;
};
// NPC key -> the area keys that NPC's first help opens, in the order the map
// opens them.
const std::vector<Opening>& required();

// "machine" and "main", then the areas of every NPC of `required` that
// `map_unlocks` lists, in the order of `required`. Anything but a list of NPC
// keys opens nothing more.
std::vector<std::string> unlocked_areas(const Variant& map_unlocks);
bool is_open(const std::vector<std::string>& open, std::string_view key);

// The scene an area leads to; the tree leads to its gate until the gatekeeper
// has been satisfied. Empty for a key that is no area.
std::string area_scene(std::string_view key, bool clone_unlock);

}  // namespace rudoz::map
