// The street map scene: what a visit opens, locks and marks, the save it
// writes, and where its areas lead.
#include <gtest/gtest.h>

#include "engine/render/draw_list.hpp"
#include "engine/ui/label.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

// Runs the game over a temporary folder. data is declared before m because m is built from its
// path and must be gone before the folder is.
struct MapScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    // A path with no node behind it counts as not shown.
    bool shown(const std::string& path) {
        auto* n = m.node<CanvasItem>(path);
        return n && n->visible();
    }
    // Names come back in child order, so comparing them with a Keys list checks order as well as
    // content. A missing group gives an empty list.
    std::vector<std::string> visible_children(const std::string& group) {
        std::vector<std::string> out;
        if (Node* g = m.tree().current_scene()->get_node(group))
            for (Node* c : g->children())
                if (auto* item = c->as<CanvasItem>(); item && item->visible()) out.push_back(c->name());
        return out;
    }
    void unlock(const char* npc) { facts::add_unique(m.model().progression().other_data, facts::MAP_UNLOCKS, Variant(npc)); }
};

using Keys = std::vector<std::string>;
// Nine closed areas and the two open ones, machine and main, make the 11 counted in
// scalable_button. The order is that of the children of lock_pos.
const Keys CLOSED_AT_START = {"empty", "apartment", "mall", "busy", "coinmerge", "dark", "everythingtree",
                              "nightclub", "furthest"};

TEST_F(MapScene, TheFirstVisitEndsTheFirstGameWithOnlyTheMachineAndTheStreetOpen) {
    m.running_game();
    m.globals().new_game = true;
    m.globals().curr_loc = "machine";
    Save* save = Save::of(m.tree());
    // No save may exist before the visit, or finding one afterwards would prove nothing about the
    // map.
    ASSERT_FALSE(save->exists());
    ASSERT_NE(m.go(world::path_map), nullptr);
    ASSERT_NE(m.map(), nullptr);

    EXPECT_FALSE(m.globals().new_game);
    EXPECT_TRUE(save->exists()) << "the map saves on creation";
    EXPECT_EQ(m.map()->unlocked_button, (Keys{"machine", "main"}));
    m.seconds(2.0);  // the pop-in
    EXPECT_EQ(visible_children("pins"), (Keys{"machine", "main"}));
    EXPECT_EQ(visible_children("titles"), (Keys{"machine", "main"}));
    EXPECT_EQ(visible_children("lock_pos"), CLOSED_AT_START);
    EXPECT_EQ(m.node<Label>("lock_pos/dark/PicBox/Label")->text(), "Locked");
    EXPECT_EQ(visible_children("active"), (Keys{"machine"}));
    EXPECT_EQ(m.map()->scalable_button.size(), 11u);
    EXPECT_TRUE(m.model().progression().notes.has(Key("help1")));
}

TEST_F(MapScene, HelpedNpcsOpenTheirAreasAtTheNextVisit) {
    m.running_game();
    // oldwoman opens two areas, empty and apartment; landlord below adds mall.
    unlock("oldwoman");
    m.globals().curr_loc = "apartment";
    m.go(world::path_map);
    EXPECT_EQ(m.map()->unlocked_button, (Keys{"machine", "main", "empty", "apartment"}));
    EXPECT_EQ(visible_children("active"), (Keys{"apartment"}));

    unlock("landlord");
    // The open areas are worked out when the map is entered, so the run leaves for the machine and
    // comes back before the new unlock is expected.
    m.go(world::path_machine);
    m.go(world::path_map);
    EXPECT_EQ(m.map()->unlocked_button, (Keys{"machine", "main", "empty", "apartment", "mall"}));
    m.seconds(2.0);
    EXPECT_TRUE(shown("pins/mall"));
    EXPECT_FALSE(shown("lock_pos/mall"));
    EXPECT_TRUE(shown("lock_pos/busy"));
}

TEST_F(MapScene, NoAreasTitleOrLockLiesUnderTheHud) {
    m.running_game();
    m.go(world::path_map);
    m.seconds(2.0);
    collect_draw_list(m.tree().root());
    Node* scene = m.tree().current_scene();
    auto* bag = scene->get_node_as<Control>("UI/HUD/inventory2");
    auto* money = scene->get_node_as<Control>("UI/HUD/nav");
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(money, nullptr);
    // Both HUD controls are held against all titles and locks, hidden ones included, so an area
    // that opens later is covered too. The lock's picture and label are measured separately.
    for (const Control* hud : {bag, money}) {
        for (Node* title : scene->get_node("titles")->children())
            EXPECT_FALSE(shown_rect(*title->as<Control>()).intersects(shown_rect(*hud))) << hud->name() << " over " << title->name();
        for (Node* lock : scene->get_node("lock_pos")->children())
            for (const char* part : {"PicBox", "PicBox/Label"})
                EXPECT_FALSE(shown_rect(*lock->get_node_as<Control>(part)).intersects(shown_rect(*hud)))
                    << hud->name() << " over the lock's " << part << " on " << lock->name();
    }
}

TEST_F(MapScene, ALockedAreaOnlySavesAndAnOpenOneLeads) {
    m.running_game();
    m.go(world::path_map);
    m.seconds(2.0);
    // Something changes after the visit's own save; pressing a locked area writes it.
    m.record().set("rent_due", Variant(int64_t(77)));
    m.click("map_area/dark");
    EXPECT_NE(m.map(), nullptr) << "a locked area leads nowhere";
    m.start();
    // The record is loaded from file here, so finding 77 shows that the press on the locked area
    // wrote it, not the map's own earlier save.
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(m.record()["rent_due"].as_int(), 77);

    m.running_game();
    m.go(world::path_map);
    m.seconds(2.0);
    m.click("map_area/machine");
    // The click starts a change of scene, which is given time to settle and two more frames before
    // the machine is looked for.
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_NE(m.machine(), nullptr);
    EXPECT_EQ(m.record()["curr_loc"].str(), world::path_machine);
}

TEST_F(MapScene, TheMenuButtonSavesAndLeavesForTheMainMenu) {
    m.running_game();
    m.go(world::path_map);
    m.seconds(2.0);
    m.click("menu");
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_EQ(m.tree().current_scene()->name(), "main_menu");
    EXPECT_TRUE(Save::of(m.tree())->exists());
}

}  // namespace
}  // namespace rudoz::test
