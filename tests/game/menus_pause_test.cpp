/*
 * Drives the pause menu headless in a small scene written to a temporary assets folder, with the
 * game's data in a second one. Most cases click a button by its node path and then check the
 * tree's pause flag, the globals or the scene change the run recorded. What was saved is checked
 * by building a second MenuRun over the same data folder, since it shares nothing with the first
 * but the files. The last test lets scene changes really happen, so it can follow the credits
 * there and back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/label.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/pause_menu.hpp"
#include "model/progression.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// A play scene holding the pause menu, as the HUD does.
void write_street(const std::filesystem::path& assets) {
    // The scene path "game/locations/busy" resolves to scenes/game/locations/busy.json under an
    // added root, so the folders must mirror the path.
    const auto file = assets / "scenes/game/locations/busy.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"root": {"type": "Node2D", "name": "busy", "children": [
        {"instance": "game/menus/pausemenu", "name": "pausemenu"}]}})";
}

// The two folders are declared before the run, so they are built first and removed last, after the
// run that uses them is gone.
struct PauseTest : ::testing::Test {
    TempDir data;
    TempDir assets;
    MenuRun run{data.path()};
    PauseMenu* menu = nullptr;

    PauseTest() {
        write_street(assets.path());
        // The root has to be known before open(), or the scene written above could not be found.
        run.tree.resources().add_root(assets.path());
        run.globals.game_data.set("curr_loc", "game/locations/busy");
        run.open("game/locations/busy");
        menu = run.node<PauseMenu>("pausemenu");
    }
};

}  // namespace

TEST_F(PauseTest, OpeningPausesAndShowsSeedAndPlayTime) {
    ASSERT_NE(menu, nullptr);
    // 3725 seconds are 1 x 3600 + 2 x 60 + 5, which the label spells as 1 hrs 2 mins 5 secs.
    run.model.progression().other_data.set("playtime", 3725);
    menu->show_panel(true);
    EXPECT_TRUE(menu->showing);
    EXPECT_TRUE(run.tree.paused());
    EXPECT_EQ(run.node<Label>("pausemenu/Frame/InfoLabel")->text(),
              run.globals.game_data["seed"].to_string() + "\n1 hrs 2 mins 5 secs");
    // The same state again does nothing; the menu works while paused.
    menu->show_panel(true);
    EXPECT_TRUE(run.tree.paused());
    run.click("pausemenu/Frame/Resume");
    EXPECT_FALSE(menu->showing);
    EXPECT_FALSE(run.tree.paused());
    // Showing and the pause drop at the click, but visible() is only checked after a second of
    // simulated time.
    run.tree.advance(1.0);
    EXPECT_FALSE(menu->visible());
    menu->show_panel(false);
    EXPECT_FALSE(run.tree.paused());
}

TEST_F(PauseTest, MainMenuWritesTheSaveAndCreditsComeBackHere) {
    menu->show_panel(true);
    run.globals.add_wallet(777);
    run.click("pausemenu/Frame/MainMenu");
    EXPECT_TRUE(run.save.exists());
    run.settle();
    EXPECT_EQ(run.last_switch(), world::path_menu);
    {
        MenuRun later(data.path());
        ASSERT_TRUE(later.save.continue_save());
        EXPECT_EQ(later.globals.game_data["wallet"], run.globals.game_data["wallet"]);
    }

    // Opening the scene again builds new nodes, so the old menu pointer is stale and must be
    // fetched anew.
    run.open("game/locations/busy");
    menu = run.node<PauseMenu>("pausemenu");
    menu->show_panel(true);
    run.click("pausemenu/Frame/Credits");
    EXPECT_EQ(run.globals.after_credit_path, "game/locations/busy");
    run.settle();
    EXPECT_EQ(run.last_switch(), GlobalsHud::CREDITS);
}

TEST_F(PauseTest, LeavingDuringTheOpeningStartsTheGameOver) {
    run.globals.new_game = true;
    // A finished step is recorded on purpose: after leaving with new_game set, the reloaded save
    // must hold an empty list and the machine as the location.
    run.globals.game_data.set("tutokeys_done", Array{"machine"});
    run.globals.game_data.set("curr_loc", "game/locations/busy");
    menu->show_panel(true);
    run.click("pausemenu/Frame/MainMenu");
    MenuRun later(data.path());
    ASSERT_TRUE(later.save.continue_save());
    EXPECT_EQ(later.globals.game_data["tutokeys_done"], Variant(Array{}));
    EXPECT_EQ(later.globals.game_data["curr_loc"].str(), world::path_machine) << "a fresh game";
}

TEST_F(PauseTest, TheDeveloperPanelOpensOnlyWhereTheBuildAllowsIt) {
    GameEditor* editor = GameEditor::of(run.model.progression());
    ASSERT_EQ(editor, run.model.progression().get_node("daytransition/game_editor"));
    // The panel opens when the build does not disable it or when steam mode is on: {true, false}
    // is the one pair here that keeps it shut.
    struct Case {
        bool disabled, steam, opens;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        run.globals.gameeditor_disabled = c.disabled;
        run.globals.steam_mode = c.steam;
        editor->set_visible(false);
        menu->_on_GameEditor_pressed();
        EXPECT_EQ(editor->showing, c.opens);
        // A second press closes an open panel, and where the first was refused it must be refused
        // again.
        menu->_on_GameEditor_pressed();
        EXPECT_FALSE(editor->showing);
    }
}

TEST(PauseCredits, TheGameClockStopsForTheRollAndRunsAgainBackInTheGame) {
    TempDir data;
    TempDir assets;
    write_street(assets.path());
    // The second argument leaves the HUD's own scene switch in place. With the default, the change
    // would only be recorded and current_scene() would never become the credits.
    MenuRun run(data.path(), true);
    run.tree.resources().add_root(assets.path());
    run.globals.active = true;
    run.open("game/locations/busy");
    run.node<PauseMenu>("pausemenu")->show_panel(true);
    run.click("pausemenu/Frame/Credits");
    run.settle();
    ASSERT_EQ(run.tree.current_scene()->name(), "credits");
    EXPECT_FALSE(run.globals.active);
    run.click("MenuButton");
    run.settle();
    ASSERT_EQ(run.tree.current_scene()->name(), "busy");
    EXPECT_TRUE(run.globals.active) << "the day clock and the meters tick again";
    EXPECT_FALSE(run.tree.paused());

    // From the main menu no game runs, before the roll or after it.
    run.globals.active = false;
    run.globals.after_credit_path = MainMenu::SCENE;
    run.open(GlobalsHud::CREDITS);
    run.click("MenuButton");
    run.settle();
    EXPECT_FALSE(run.globals.active);
}
