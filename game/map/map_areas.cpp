/*
 * Keeps two constant tables, the map's places and the openings each NPC brings, and answers
 * questions about them by key. The list that `unlocked_areas` builds is what `is_open` searches,
 * while `area_scene` turns a key into a scene path without asking whether the area is open, so
 * callers check that first.
 */
#include "game/map/map_areas.hpp"

#include <algorithm>

#include "model/world_tables.hpp"

namespace rudoz::map {

const std::vector<Area>& areas() {
    static const std::vector<Area> table = {
        {"machine", "Vending Machine", world::path_machine},
        {"main", "Main Street", "game/locations/main"},
        {"empty", "Empty Street", "game/locations/empty"},
        {"apartment", "Apartment", "game/locations/outdoor"},
        {"mall", "Mall", "game/locations/mall"},
        {"busy", "Busy Street", "game/locations/busy"},
        {"coinmerge", "Coin Merger", "game/coin_merger"},
        {"dark", "Dark Street", "game/locations/dark"},
        {"everythingtree", "Mysterious Tree", "game/locations/npc_hovers/entrancegate"},
        {"nightclub", "Nightclub", "game/locations/nightclub"},
        {"furthest", "Furthest Street", "game/locations/furthest"},
    };
    return table;
}

const Area* find_area(std::string_view key) {
    // Compares the text of the keys. The pointer leads into the static table, so it stays valid
    // after the call, and callers must expect null for an unknown key.
    for (const Area& a : areas())
        if (key == a.key) return &a;
    return nullptr;
}

const std::vector<Opening>& required() {
    static const std::vector<Opening> table = {
        {"oldwoman", {"empty", "apartment"}},
        {"landlord", {"mall"}},
        {"youngboy", {"busy", "coinmerge"}},
        {"starving", {"dark", "everythingtree"}},
        {"pregnant", {"nightclub", "furthest"}},
    };
    return table;
}

std::vector<std::string> unlocked_areas(const Variant& map_unlocks) {
    std::vector<std::string> open = {"machine", "main"};
    if (!map_unlocks.is_array()) return open;
    // Entries that are not strings are passed over. The loop below runs over `required`, so an NPC
    // listed twice still opens its areas once: {"landlord", "oldwoman", "landlord"} gives machine,
    // main, empty, apartment, mall.
    auto listed = [&](const char* npc) {
        return std::any_of(map_unlocks.arr().begin(), map_unlocks.arr().end(),
                           [&](const Variant& v) { return v.is_string() && v.str() == npc; });
    };
    for (const Opening& o : required())
        if (listed(o.npc))
            for (const char* key : o.areas) open.emplace_back(key);
    return open;
}

bool is_open(const std::vector<std::string>& open, std::string_view key) {
    return std::find(open.begin(), open.end(), key) != open.end();
}

std::string area_scene(std::string_view key, bool clone_unlock) {
    // Tested before the table, which holds only the gate scene for the tree.
    if (key == "everythingtree" && clone_unlock) return "game/item_cloner";
    const Area* a = find_area(key);
    return a ? a->scene : std::string();
}

}  // namespace rudoz::map
