#pragma once
// What the development showcases share. A showcase scene sets up a running
// game, changes to a place and, after the fade, acts on the place through the
// tree (the showcase itself leaves with the scene change); these are the
// set-up pieces and the look-up of the place.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/scene_tree.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Model;

namespace showcase {

// The tree's current scene as a T; null when there is none or it is another.
template <class T>
T* current(SceneTree* tree) {
    return tree ? dynamic_cast<T*>(tree->current_scene()) : nullptr;
}

// A game past its tutorial on `day` at `day_val`: the day's price list drawn
// and the wallet holding just `coins` (denomination, count).
void lay_out_days_in(Model& m, std::initializer_list<std::pair<int64_t, int64_t>> coins, int64_t day, int64_t day_val);

// New records of the foods, as the machine makes them; a code the catalogue
// lacks is left out.
Array new_items(Model& m, std::initializer_list<const char*> codes);

// The NPCs the girl has helped, so their places are open on the map.
void unlock_npcs(Model& m, std::initializer_list<const char*> npcs);

}  // namespace showcase
}  // namespace rudoz
