/*
 * Drives the editor panel through clicks on its controls and checks the game state behind them.
 * The fixture builds a whole play run and finds the panel through the progression model. A test
 * opens the panel, picks entries in its lists, presses buttons, then reads the model, the wallet
 * or the HUD. Some effects are there right after the press, while labels and bars that follow the
 * half-second refresh need the tree advanced first. The panel shares its state with the running
 * game, so tests that need fixed numbers stop the game's own timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/animation_player.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/play/day_transition.hpp"
#include "game/play/upgrade_popup.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "tests/game/play_stage.hpp"

using namespace rudoz;
using rudoz::test::PlayRun;

namespace {

struct EditorTest : ::testing::Test {
    // The order of these members matters: they are initialised from top to bottom, and run, model
    // and editor all reach into the play run declared first.
    PlayRun play;
    test::MenuRun& run = play.run;
    Model& model = run.model;
    GameEditor* editor = GameEditor::of(model.progression());

    void SetUp() override { ASSERT_NE(editor, nullptr); }

    void open() {
        // Calls the panel directly and then advances past the slide, so that tests click controls
        // which have come to rest. Tests that check the key go through the input event instead.
        editor->show_panel(true);
        run.tree.advance(0.4);  // the slide in
    }
    template <class T = Control>
    T* part(const std::string& name) const {
        return editor->part<T>(name);
    }
    // Clicks without advancing time, so a check placed directly after a press covers what the
    // click itself did. Anything that depends on the refresh needs run.tree.advance() in between.
    void press(const std::string& button) {
        Control* c = part(button);
        ASSERT_NE(c, nullptr) << button;
        run.click(c);
    }
    // Opens a list by a click and clicks the row showing `item`.
    void pick(const std::string& list_name, const std::string& item) {
        SCOPED_TRACE(list_name);
        run.pick(part<OptionButton>(list_name), item);
    }
    std::string text(const std::string& label) const { return part<Label>(label)->text(); }
    std::string hud_text(const std::string& path) const { return play.hud()->get_node_as<Label>(path)->text(); }
    // The wallet is a dictionary keyed by the coin's integer value, so coins(100) is the number of
    // 100 coins and not a sum of money.
    int64_t coins(int64_t denomination) const { return run.globals.game_data["wallet"][Key(denomination)].as_int(); }
};

}  // namespace

TEST_F(EditorTest, LivesInTheDayOverlayHiddenAndRefreshesEveryHalfSecond) {
    EXPECT_EQ(editor->parent(), DayTransition::of(run.globals));
    EXPECT_FALSE(editor->visible());
    EXPECT_FALSE(editor->showing);
    // The hidden place lies 1000 above the shown one, so the panel slides in from the top.
    EXPECT_EQ(editor->INIT_POS, editor->FINAL_POS - Vector2(0, 1000));
    // Closed, it still follows the game: the status shows the day clock.
    model.progression().DAY = 7;
    // A little more than the half-second period, so at least one refresh has run before the label
    // is read.
    run.tree.advance(0.6);
    EXPECT_EQ(text("day"), "Current Day: 7\n" + std::to_string(model.progression().DAY_VAL) + "/240");
    // Its refresh also sets the girl's form from her counters, in any scene.
    model.transform().form_counter.set(Route::Healthy, 4);
    run.tree.advance(0.6);
    EXPECT_EQ(model.transform().current_form, "healthy1");
    EXPECT_EQ(text("form"), "Current form:\nhealthy1");
}

TEST_F(EditorTest, OpeningRefillsTheListsAtTheirFirstEntries) {
    open();
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(editor->body()->position(), editor->FINAL_POS);
    EXPECT_EQ(editor->get_node("Panel"), editor->body()) << "open, the body is in the tree";
    // Choosing a route refills the food list. The test leaves this choice behind on closing, to
    // show below that opening again starts from "none" and not from the last selection.
    pick("FORMS", "unhealthy");
    EXPECT_EQ(part<OptionButton>("FOODS")->items().front(), "ratonstick");
    editor->show_panel(false);
    run.tree.advance(0.4);
    EXPECT_FALSE(editor->visible()) << "hidden once the slide out ends";
    // The body is taken out of the tree while closed, so get_node() cannot find it, yet
    // editor->body() and part() still reach it. That is how the first test reads labels on a
    // closed panel.
    EXPECT_EQ(editor->get_node("Panel"), nullptr) << "closed, the frames skip it";
    open();
    EXPECT_EQ(editor->selected_route(), "none");
    const auto& foods = part<OptionButton>("FOODS")->items();
    ASSERT_EQ(foods.size(), 30u) << "the foods with no route";
    EXPECT_EQ(foods.front(), "crumpledpaper");
    EXPECT_EQ(part<OptionButton>("NPC")->items(),
              (std::vector<std::string>{"player", "crippled", "oldwoman", "pregnant", "starving", "youngboy"}));
    EXPECT_EQ(part<OptionButton>("COINS")->items(),
              (std::vector<std::string>{"1", "5", "13", "10", "50", "100", "500", "1000", "5000", "10000", "50000"}));
    // Fourteen entries are the 13 routes plus "none", which comes first, so "default" sits at
    // index 1.
    ASSERT_EQ(part<OptionButton>("FORMS")->item_count(), 14);
    EXPECT_EQ(part<OptionButton>("FORMS")->items()[1], "default");
    pick("FORMS", "anorexia");
    EXPECT_TRUE(part<OptionButton>("FOODS")->items().empty()) << "no food feeds that route";
}

TEST_F(EditorTest, NextFormFeedsTheStepToTheNextFormAndTheBarsFollow) {
    play.open_place("busy");
    model.transform().form_counter.set(Route::Healthy, 4);
    model.transform().get_active_form_key();
    open();
    pick("FORMS", "healthy");
    pick("FOODS", "singleappleseed");
    // The step is the distance between the two thresholds, 6 - 3 = 3, and not what is still
    // missing from the present count, which would be 6 - 4 = 2. Feeding it takes the counter from
    // 4 to 7.
    EXPECT_EQ(editor->next_form_step(), 3) << "healthy1 at 3, healthy2 at 6";
    press("nextform");
    EXPECT_EQ(model.transform().form_counter.get(Route::Healthy), 7);
    run.tree.advance(0.6);
    EXPECT_EQ(model.transform().current_form, "healthy2");
    auto* food_bar = part<ProgressBar>("FoodLevel");
    // This bar measures progress inside the current form: 7 - 6 = 1 out of 11 - 6 = 5. FormLevel
    // below counts from the start of the route instead, so it stands at 7.
    EXPECT_EQ(food_bar->value(), 1);
    EXPECT_EQ(food_bar->max_value(), 5) << "healthy3 at 11";
    EXPECT_EQ(part<ProgressBar>("FormLevel")->value(), 7);
    EXPECT_EQ(part<ProgressBar>("FormLevel")->max_value(), model.transform().get_total_of_form("healthy"));
    // Back at the base form there is no step, and the bar's top is 0.
    press("reset_form");
    EXPECT_EQ(model.transform().current_form, "healthy0");
    EXPECT_EQ(model.transform().form_counter.get(Route::Healthy), 0);
    // At the base form the step is 0, so the press feeds nothing and the counter stays at 0.
    press("nextform");
    EXPECT_EQ(model.transform().form_counter.get(Route::Healthy), 0);
    EXPECT_EQ(part<ProgressBar>("FoodLevel")->max_value(), 0);
}

TEST_F(EditorTest, FeedingFollowsTheSelectedCharacter) {
    open();
    pick("NPC", "crippled");
    EXPECT_EQ(text("npc"), "Selected Character: [ crippled ]");
    pick("FORMS", "anorexia");
    // The food list for this route is empty, yet the counter still moves: with an NPC selected,
    // the chosen route is enough for feeding.
    press("add_food");
    press("add_food");
    EXPECT_EQ(model.transform().npc_counter[Key("crippled")][Key("anorexia")].as_int(), 2);
    EXPECT_EQ(model.transform().form_counter.get(Route::Anorexia), 0) << "the girl is not fed";
    pick("NPC", "player");
    pick("FORMS", "leech");
    pick("FOODS", "bagofleeches");
    press("add_food");
    EXPECT_EQ(model.transform().form_counter.get(Route::Leech), 1);
    // A plain food moves no counter.
    pick("FORMS", "none");
    // A copy of the full set of counters, so the comparison would notice a change to a route other
    // than the selected one as well.
    const RouteCounters before = model.transform().form_counter;
    press("add_food");
    EXPECT_EQ(model.transform().form_counter, before);
}

TEST_F(EditorTest, EachControlChangesTheStateItNamesAndTheHudShowsIt) {
    play.open_place("busy");
    // The meters and the drift stand still, so each change is the panel's alone.
    run.globals.active = false;
    // Stops the timers of the digest and the progression, because the test lets 0.6 seconds pass
    // after each press and a single tick in that time would spoil the exact numbers.
    model.digest().get_node_as<Timer>("global_timer")->stop();
    for (Timer* timer : {&model.progression().day_timer(), &model.progression().anti_disrupt(),
                         &model.progression().static_timer(), &model.progression().progress_timer()})
        timer->stop();
    open();
    Progression& p = model.progression();
    // References to the live state: the checks in the table read the values as they are after the
    // press and not as they were when the table was built.
    MeterRecord& d = model.digest().data;
    d.hunger_max = 600;
    d.thirst_max = 400;
    d.hunger_val = 300;
    d.thirst_val = 200;
    struct Case {
        const char* button;
        std::function<void()> check;
    };
    // The rows depend on their order, since each starts from what the one before left: hunger goes
    // 300, 310, 300, 600, 0. Moving or removing a row changes the numbers expected after it.
    const Case cases[] = {
        {"add_hunger", [&] { EXPECT_EQ(d.hunger_val, 310); }},
        {"minus_hunger", [&] { EXPECT_EQ(d.hunger_val, 300); }},
        {"max_hunger", [&] { EXPECT_EQ(d.hunger_val, 600); EXPECT_EQ(hud_text("player_stats/Hunger/Label"), "100%"); }},
        {"zero_hunger", [&] { EXPECT_EQ(d.hunger_val, 0); EXPECT_EQ(hud_text("player_stats/Hunger/Label"), "0%"); }},
        {"add_thirst", [&] { EXPECT_EQ(d.thirst_val, 210); }},
        {"minus_thirst", [&] { EXPECT_EQ(d.thirst_val, 200); }},
        {"max_thirst", [&] { EXPECT_EQ(d.thirst_val, 400); EXPECT_EQ(hud_text("player_stats/Thirst/Label"), "100%"); }},
        {"zero_thirst", [&] { EXPECT_EQ(d.thirst_val, 0); }},
        {"add_disrupt", [&] { EXPECT_EQ(p.value, 10); EXPECT_EQ(text("disruption").substr(0, 14), "Disruption:\n10"); }},
        {"minus_disrupt", [&] { EXPECT_EQ(p.value, 0); }},
        {"add_day", [&] { EXPECT_EQ(p.DAY_VAL, 30); }},
        {"reset_day", [&] { EXPECT_EQ(p.DAY_VAL, 0); }},
    };
    for (const Case& c : cases) {
        press(c.button);
        run.tree.advance(0.6);  // the HUD's bars refresh on their own half second
        SCOPED_TRACE(c.button);
        c.check();
    }
    // Coins: the wallet changes and the HUD's money shows the new sum at once.
    pick("COINS", "100");
    // Counts and sum are read before the press, so the test checks the difference and does not
    // depend on what the wallet starts with.
    const int64_t hundreds = coins(100);
    const int64_t sum = run.globals.count_wallet();
    press("add_coin");
    EXPECT_EQ(coins(100), hundreds + 1);
    // No time is advanced after the press, so this fails if the HUD's money waits for a periodic
    // refresh.
    EXPECT_EQ(hud_text("nav/money/Label"), Hud::format_number_with_commas(sum + 100));
    EXPECT_EQ(text("money"), "Wallet:\n" + std::to_string(sum + 100));
    press("del_coin");
    EXPECT_EQ(coins(100), hundreds);
}

TEST_F(EditorTest, MetersAreNotBoundedByThePanel) {
    open();
    model.digest().data.hunger_val = 5;
    press("minus_hunger");
    // Going from 5 down by 10 gives -5: the panel does not clamp at zero, nor at the maximum in
    // the thirst check below.
    EXPECT_EQ(model.digest().data.hunger_val, -5);
    model.digest().data.thirst_val = model.digest().data.thirst_max;
    press("add_thirst");
    EXPECT_EQ(model.digest().data.thirst_val, model.digest().data.thirst_max + 10);
}

TEST_F(EditorTest, CoinMinusStopsAtZeroAndDenominationsWithoutAnEntryStayAlone) {
    open();
    Dictionary& wallet = run.globals.game_data.edit("wallet").edit_dict();
    // Two cases that look alike but differ: 1000 has an entry that stands at zero, 13 has no entry
    // at all. Removing from the first must not go negative, and adding to the second must not
    // create the key.
    wallet.set(Key(int64_t(1000)), Variant(int64_t(0)));
    wallet.erase(Key(int64_t(13)));
    pick("COINS", "1000");
    press("del_coin");
    EXPECT_EQ(coins(1000), 0);
    pick("COINS", "13");
    press("add_coin");
    EXPECT_FALSE(wallet.has(Key(int64_t(13))));
}

TEST_F(EditorTest, DisruptionResetAndDays) {
    open();
    Progression& p = model.progression();
    p.tier = Progression::TIER3;
    p.value = 42;
    press("reset_disrupt");
    EXPECT_EQ(p.tier, "tier1");
    EXPECT_EQ(p.value, 0);
    // Day -1 stops at day 1 and keeps the tick count.
    p.DAY = 2;
    // A count of 100 that is not a round start of day, so a change to it would show. The first
    // press goes from day 2 to 1 and the second finds nothing left to take.
    p.DAY_VAL = 100;
    press("minus_day");
    press("minus_day");
    EXPECT_EQ(p.DAY, 1);
    EXPECT_EQ(p.DAY_VAL, 100);
    // Day +30 at 230 changes the day at the next day tick.
    run.globals.active = true;
    // 230 + 30 = 260 passes the 240 ticks of a day, but the button just adds. The day turns when
    // the tick handler next runs, which the test calls itself instead of waiting for the timer.
    p.DAY_VAL = 230;
    press("add_day");
    EXPECT_EQ(p.DAY, 1);
    p._on_day_timer_timeout();
    EXPECT_EQ(p.DAY, 2);
    // Next day forces a change, but not while the banner of the last one plays.
    press("add_day_2");
    EXPECT_EQ(p.DAY, 2) << "the banner is still on";
    // Four seconds outlast the banner, so the same press that was refused a moment ago now works.
    // It also starts the new day's tick count at 0.
    run.tree.advance(4.0);
    press("add_day_2");
    EXPECT_EQ(p.DAY, 3);
    EXPECT_EQ(p.DAY_VAL, 0);
    run.tree.advance(4.0);
    // The banner was given time to end before this, so the stopped game is the one reason left for
    // the press to do nothing.
    run.globals.active = false;
    press("add_day_2");
    EXPECT_EQ(p.DAY, 3) << "no game running";
}

TEST_F(EditorTest, AddToInventoryMakesARecordOfTheSelectedFood) {
    open();
    // A live reference into the save, so the presses below show up in it without fetching the list
    // again.
    Array& inventory = run.globals.game_data.edit("inventory").edit_arr();
    const size_t before = inventory.size();
    pick("FORMS", "rot");
    pick("FOODS", "moldyorange");
    press("add_inventory");
    ASSERT_EQ(inventory.size(), before + 1);
    // An inventory record is an array with the food's code at index 1.
    EXPECT_EQ(inventory.back().arr()[1].as_string(), "moldyorange");
    // Adding a food through the panel also enters it in "foodindex", the list of found foods, just
    // as if it had turned up in play.
    const Variant& seen = model.progression().other_data["foodindex"];
    ASSERT_TRUE(seen.is_array());
    EXPECT_NE(std::find(seen.arr().begin(), seen.arr().end(), Variant("moldyorange")), seen.arr().end());
    pick("FORMS", "anorexia");
    press("add_inventory");
    EXPECT_EQ(inventory.size(), before + 1) << "an empty food list adds nothing";
}

TEST_F(EditorTest, UnlockMapSetsTheFiveKeysAndReloadsTheMap) {
    open();
    press("unlock_map");
    // Compares the whole array, so the order of the keys counts as well as their presence.
    EXPECT_EQ(model.progression().other_data["map_unlocks"],
              Variant(Array{"oldwoman", "landlord", "youngboy", "starving", "pregnant"}));
    Node* map = run.open("game/map_scene");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->name(), "map");
    press("unlock_map");
    // The reload takes effect on the next frame. The old pointer is merely compared afterwards and
    // its name was read earlier, because the scene it points to may no longer exist.
    run.tree.step_frames(1);
    EXPECT_NE(run.tree.current_scene(), map) << "the map was made again";
    EXPECT_EQ(run.tree.current_scene()->name(), "map");
}

TEST_F(EditorTest, RefreshFormsMorphsTheSceneAndHardRefreshReloadsIt) {
    Node* scene = play.open_place("busy");
    open();
    auto* anim = run.node<AnimationPlayer>("Character/Body/Character/Anim");
    ASSERT_NE(anim, nullptr);
    // Refreshing the forms keeps the scene and plays its "transform" animation, whereas the hard
    // refresh below replaces the scene with a new one of the same name.
    press("refresh_forms");
    EXPECT_TRUE(anim->is_playing());
    EXPECT_EQ(anim->current_animation(), "transform");
    press("hard_refresh");
    run.tree.step_frames(1);
    EXPECT_NE(run.tree.current_scene(), scene);
    EXPECT_EQ(run.tree.current_scene()->name(), "busy");
    // The reload must not be recorded as a scene switch, so the list of switches stays empty even
    // though the current scene is another object.
    EXPECT_TRUE(run.switched.empty()) << "no scene change behind the fade";
    // A scene without the refresh is left alone.
    run.open("game/credits");
    Node* credits = run.tree.current_scene();
    press("refresh_forms");
    // The credits have no such refresh, so the press must neither fail nor replace the scene.
    EXPECT_EQ(run.tree.current_scene(), credits);
}

TEST_F(EditorTest, PauseHoldsTheGameAndHideUndoesIt) {
    open();
    Progression& p = model.progression();
    press("Pause");
    EXPECT_TRUE(run.tree.paused());
    EXPECT_EQ(part<Button>("Pause")->text(), "Unpause Game");
    // Paused, the panel still answers and refreshes.
    p.DAY = 9;
    run.tree.advance(0.6);
    EXPECT_EQ(text("day").substr(0, 14), "Current Day: 9");
    press("Pause");
    EXPECT_FALSE(run.tree.paused());
    EXPECT_EQ(part<Button>("Pause")->text(), "Pause Game");
    // Pauses once more and then hides without unpausing. Hiding has to release the pause and
    // restore the caption, or the game would stay frozen with the panel's button out of reach.
    press("Pause");
    press("hide");
    EXPECT_FALSE(run.tree.paused());
    EXPECT_EQ(part<Button>("Pause")->text(), "Pause Game");
    EXPECT_FALSE(editor->showing);
    // showing turns false at once, but the panel remains visible until the slide out has ended.
    run.tree.advance(0.4);
    EXPECT_FALSE(editor->visible());
}

TEST_F(EditorTest, SaveWritesTheRecordAndPrintsTheProgressFacts) {
    open();
    model.progression().DAY = 12;
    // Starts capturing before the press, since the facts are printed while saving.
    LogCapture log;
    press("save");
    EXPECT_TRUE(log.contains(model.progression().other_data.to_string()));
    // A second run on the same data folder, with a model of its own, so day 12 can come just from
    // the file that was written.
    test::MenuRun later(play.data.path());
    ASSERT_TRUE(later.save.continue_save());
    EXPECT_EQ(later.model.progression().DAY, 12);
}

TEST_F(EditorTest, UpgradeOpensThePopupBesideThePanel) {
    open();
    // The popup hangs under the same day overlay as the panel, so it is there from the start and
    // the button merely has to show it.
    auto* popup = DayTransition::of(run.globals)->get_node_as<UpgradePopup>("upgradepopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->showing());
    press("upgrade");
    EXPECT_TRUE(popup->showing());
}

TEST_F(EditorTest, TheKeyOpensItUnlessTheBuildDisablesTheEditor) {
    // Sends the action through the tree's input dispatch instead of calling the panel, so the
    // route from key to panel is tested too. A press without a release is enough, and a second one
    // closes the panel again.
    auto key = [&] {
        InputEvent e;
        e.kind = InputEvent::Kind::Action;
        e.action = "savedit";
        e.pressed = true;
        run.tree.dispatch_input(e);
    };
    key();
    EXPECT_TRUE(editor->showing);
    key();
    EXPECT_FALSE(editor->showing);
    run.globals.gameeditor_disabled = true;
    run.globals.steam_mode = true;
    key();
    EXPECT_FALSE(editor->showing) << "the key obeys the build setting alone";
    editor->show_auto();
    EXPECT_TRUE(editor->showing) << "the pause menu's button still opens it in a store build";
}
