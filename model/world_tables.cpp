/*
 * Holds the city's fixed data in four tables and answers questions about scene paths. Each table
 * is a function-local static, built on the first call and handed out by const reference, so
 * callers share one copy. scene_path_for and is_known_scene_path both read scene_paths, so a row
 * added there reaches both.
 */
#include "model/world_tables.hpp"

namespace rudoz::world {

namespace {
// A null pointer becomes a null Variant, which is how area_connections marks a side without a
// neighbour.
Variant list(std::initializer_list<const char*> items) {
    Array a;
    for (const char* s : items) a.push_back(s ? Variant(s) : Variant());
    return Variant(std::move(a));
}
}  // namespace

// The areas are written as display names such as "Empty Street", not as the short keys the other
// tables use.
const Variant& area_requirements() {
    static const Variant t = Dictionary{
        {"oldwoman", list({"Empty Street", "Apartment"})},
        {"landlord", list({"Mall"})},
        {"youngboy", list({"Busy Street", "Coin Merger"})},
        {"starving", list({"Dark Street", "Mysterious Tree"})},
        {"pregnant", list({"Nightclub", "Furthest Street"})},
    };
    return t;
}

// Not every place here is a travel key: mysteriousdoor and everythingtree have no row in
// scene_paths, which says door and everything. A street with no places keeps an empty list rather
// than null.
const Variant& area_contents() {
    static const Variant t = Dictionary{
        {"busy", list({"pregnant", "mysteriousdoor"})},
        {"empty", list({"starving", "abandoned"})},
        {"mall", list({"youngboy"})},
        {"main", list({"oldwoman"})},
        {"nightclub", list({"door"})},
        {"dark", list({"everythingtree", "coffeemachine"})},
        {"furthest", Variant(Array{})},
    };
    return t;
}

// Each row needs both slots, left then right, even when one is null. Every neighbour named is a
// key of scene_paths, and a new one needs a row there to have a scene.
const Variant& area_connections() {
    static const Variant t = Dictionary{
        {"main", list({nullptr, "oldwoman"})},
        {"empty", list({"starving", "abandoned"})},
        {"busy", list({"pregnant", nullptr})},
        {"mall", list({"youngboy", nullptr})},
        {"dark", list({nullptr, "coffeemachine"})},
        {"nightclub", list({nullptr, "door"})},
        {"pregnant", list({nullptr, "busy"})},
        {"youngboy", list({nullptr, "mall"})},
        {"starving", list({nullptr, "empty"})},
        {"oldwoman", list({"main", nullptr})},
        {"crippled", list({"abandoned", nullptr})},
        {"eve", list({"coffeemachine", nullptr})},
        {"pregnant_hover", list({nullptr, "busy"})},
        {"youngboy_hover", list({nullptr, "mall"})},
        {"starving_hover", list({nullptr, "empty"})},
        {"oldwoman_hover", list({"main", nullptr})},
        {"coffeemachine_hover", list({"dark", nullptr})},
        {"mysteriousdoor", list({"nightclub", nullptr})},
        {"coffeemachine", list({"coffeemachine", nullptr})},
        {"everythingtree", list({nullptr, "dark"})},
        {"abandoned", list({"empty", nullptr})},
        {"entrancegate", list({nullptr, nullptr})},
        {"furthest", list({nullptr, nullptr})},
    };
    return t;
}

// The landlord key leads to the map; the landlord's own scene stands in PLACE_PATHS instead.
const Variant& scene_paths() {
    static const Variant t = Dictionary{
        {"oldwoman", "game/locations/npc_hovers/oldwoman"},
        {"youngboy", "game/locations/npc_hovers/youngboy"},
        {"starving", "game/locations/npc_hovers/starving"},
        {"pregnant", "game/locations/npc_hovers/pregnant"},
        {"crippled", "game/locations/npc_hovers/crippled"},
        {"main", "game/locations/main"},
        {"mall", "game/locations/mall"},
        {"empty", "game/locations/empty"},
        {"dark", "game/locations/dark"},
        {"busy", "game/locations/busy"},
        {"nightclub", "game/locations/nightclub"},
        {"door", "game/locations/npc_hovers/mysteriousdoor"},
        {"everything", "game/locations/npc_hovers/everythingtree"},
        {"coffeemachine", "game/locations/npc_hovers/coffeemachine"},
        {"machine", path_machine},
        {"abandoned", "game/locations/npc_hovers/abandoned"},
        {"landlord", path_map},
    };
    return t;
}

// The lookup goes through a const table, so asking for a key it lacks adds no row.
std::string scene_path_for(std::string_view key) { return scene_paths()[Key(key)].as_string(); }

// Places no neighbour key names, where a game can still be left and continued:
// the coin places, the coffee machine and the apartment's rooms.
constexpr std::string_view PLACE_PATHS[] = {
    "game/coin_merger",          "game/item_cloner",          "game/locations/npc_scenes/raven",
    "game/locations/coffeemachine", "game/locations/outdoor", "game/locations/livingroom",
    "game/locations/bedroom",    "game/locations/bathroom",   "game/locations/kitchen",
    "game/locations/veranda",    "game/locations/landlord",
};

// Paths must match exactly, in full. A scene that is neither named here nor a value in scene_paths
// has to be added to PLACE_PATHS to be accepted.
bool is_known_scene_path(std::string_view path) {
    if (path == path_menu || path == path_gallery || path == path_map || path == path_machine) return true;
    for (std::string_view place : PLACE_PATHS)
        if (path == place) return true;
    // Compares the values, not the keys; every value in the table must therefore be a string.
    for (const auto& [k, v] : scene_paths().dict())
        if (v.str() == path) return true;
    return false;
}

}  // namespace rudoz::world
