// The street map's areas: what is open for which helped NPCs and where each leads.
#include <gtest/gtest.h>

#include "game/map/map_areas.hpp"
#include "model/world_tables.hpp"

namespace rudoz {
namespace {

using Keys = std::vector<std::string>;

TEST(MapAreas, OpenAreasFollowTheUnlocksInTableOrder) {
    struct Case {
        Variant unlocks;
        Keys open;
    };
    const Case cases[] = {
        {Variant(), {"machine", "main"}},                                // a new game: no key yet
        {Variant(Array{}), {"machine", "main"}},
        {Variant("oldwoman"), {"machine", "main"}},                      // damaged: not a list
        {Variant(Array{Variant("oldwoman")}), {"machine", "main", "empty", "apartment"}},
        {Variant(Array{Variant("landlord")}), {"machine", "main", "mall"}},
        // listed late, opened in the table's order; unknown keys open nothing
        {Variant(Array{Variant("pregnant"), Variant("ghost"), Variant(3), Variant("youngboy")}),
         {"machine", "main", "busy", "coinmerge", "nightclub", "furthest"}},
        {Variant(Array{Variant("oldwoman"), Variant("oldwoman")}), {"machine", "main", "empty", "apartment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocks.to_string());
        EXPECT_EQ(map::unlocked_areas(c.unlocks), c.open);
    }
}

TEST(MapAreas, EveryAreaHasOneOpenerAndTheNoticesNameTheSameAreas) {
    // The unlock notices name the areas by title through area_requirements.
    const Variant& notices = world::area_requirements();
    for (const map::Opening& o : map::required()) {
        SCOPED_TRACE(o.npc);
        const Variant& names = notices[o.npc];
        ASSERT_TRUE(names.is_array());
        ASSERT_EQ(names.size(), o.areas.size());
        for (size_t i = 0; i < o.areas.size(); ++i) {
            const map::Area* a = map::find_area(o.areas[i]);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(names.at(i).str(), a->title);
        }
    }
    EXPECT_EQ(map::areas().size(), 11u);
}

TEST(MapAreas, TheTreeLeadsToTheGateUntilCloningIsUnlocked) {
    EXPECT_EQ(map::area_scene("everythingtree", false), "game/locations/npc_hovers/entrancegate");
    EXPECT_EQ(map::area_scene("everythingtree", true), "game/item_cloner");
    EXPECT_EQ(map::area_scene("machine", true), "game/main_scene");
    EXPECT_EQ(map::area_scene("apartment", false), "game/locations/outdoor");
    EXPECT_EQ(map::area_scene("coinmerge", false), "game/coin_merger");
    EXPECT_EQ(map::area_scene("nowhere", false), "");
}

}  // namespace
}  // namespace rudoz
