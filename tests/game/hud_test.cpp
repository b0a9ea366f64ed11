/*
 * Checks the HUD inside running play scenes, along with its two pure helpers for the stomach
 * picture and money text. The fixture opens a place, finds its HUD and counts the signals it
 * sends. Tests then change the model directly and either call the hunger tick by hand or let the
 * tree's clock run. The HUD reads hunger, wallet and day from the shared model, and its signals
 * drive the starvation steps and the hand-over to the ending.
 */
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/widgets/wallet_view.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "tests/game/play_stage.hpp"

using namespace rudoz;
using rudoz::test::PlayRun;

namespace {

// The counters belong to the fixture and not to a HUD, so they keep adding up when a test opens a
// second place.
struct HudTest : ::testing::Test {
    PlayRun play;
    Globals& g = play.run.globals;
    Model& model = play.run.model;
    Hud* hud = nullptr;
    int anorexia = 0, npc_anorexia = 0, gameovers = 0;
    std::vector<std::pair<std::string, bool>> cycles;

    // Signals are connected after the scene exists, so whatever the HUD announced while being
    // created is not counted. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void open(const std::string& place = "busy") {
        play.open_place(place);
        hud = play.hud();
        ASSERT_NE(hud, nullptr);
        hud->anorexia.connect([this] { ++anorexia; });
        hud->npc_anorexia.connect([this] { ++npc_anorexia; });
        hud->gameover.connect([this] { ++gameovers; });
        hud->time_update.connect([this](const std::string& c, bool fresh) { cycles.emplace_back(c, fresh); });
    }
    // Calls the timer's handler directly: no scene time passes, so nothing else in the tree moves
    // between ticks.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) hud->_on_HungerTimer_timeout();
    }
};

}  // namespace

// The edges fit hunger * 9 / 620 rounded down: 68 * 9 = 612 gives 0, 69 * 9 = 621 gives 1, and 551
// * 9 = 4959 still gives 7. Results are held to 0..9, so -40 shows picture 0 and 900 shows picture
// 9.
TEST(HudRules, StomachPictureFollowsTheMeterAcrossItsBandEdges) {
    struct Case {
        int64_t hunger;
        int index;
    } cases[] = {{-40, 0}, {0, 0}, {68, 0}, {69, 1}, {137, 1}, {138, 2}, {551, 7}, {552, 8}, {619, 8}, {620, 9}, {900, 9}};
    for (const Case& c : cases) EXPECT_EQ(Hud::stomach_index(c.hunger, 620), c.index) << c.hunger;
    EXPECT_EQ(Hud::stomach_index(10, 0), 0) << "no maximum, no division";
}

// INT64_MIN is the hard row: its magnitude does not fit in an int64_t, so the sign cannot be
// dropped by simply negating the number.
TEST(HudRules, MoneyIsWrittenWithThousandsCommas) {
    struct Case {
        int64_t n;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {50000, "50,000"}, {-1500, "-1,500"}, {1234567, "1,234,567"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(Hud::format_number_with_commas(c.n), c.text);
}

TEST_F(HudTest, TheStomachButtonAndMoneyShowTheMeterAndWallet) {
    open();
    struct Case {
        int64_t hunger;
        const char* picture;
    } cases[] = {{0, "ui/stomach/stomach_0"}, {69, "ui/stomach/stomach_1"}, {552, "ui/stomach/stomach_8"}, {620, "ui/stomach/stomach_9"}};
    auto* stomach = play.run.node<TextureButton>("HUD/inventory2");
    for (const Case& c : cases) {
        model.digest().data.hunger_val = c.hunger;
        hud->update_hud();
        EXPECT_EQ(stomach->texture_normal(), c.picture);
        EXPECT_EQ(stomach->texture_hover(), std::string(c.picture) + "_hover");
    }
    g.game_data.set("wallet", Variant(g.get_coin_list()));
    // The wallet maps a coin's value to how many she holds, so five coins of 10000 read as 50,000.
    g.game_data.edit("wallet").set(Key(int64_t(10000)), 5);
    hud->update_hud();
    EXPECT_EQ(play.run.node<Label>("HUD/nav/money/Label")->text(), "50,000");
}

TEST_F(HudTest, TheMoneyDisplayOpensTheWalletView) {
    open();
    g.game_data.set("wallet", Variant(g.get_coin_list()));
    g.game_data.edit("wallet").set(Key(int64_t(100)), 3);
    auto* view = play.run.node<ShowWallet>("HUD/showwallet");
    ASSERT_NE(view, nullptr);
    play.run.click("HUD/nav/money/Open");
    play.run.tree.advance(0.4);
    EXPECT_EQ(view->panel()->position(), view->shown_position());
    // Three coins of 100 were put in, and the area holds three children.
    EXPECT_EQ(view->coin_area()->child_count(), 3u);
    play.run.click("HUD/nav/money/Open");
    play.run.tree.advance(0.4);
    EXPECT_EQ(view->panel()->position(), view->hidden_position());
}

TEST_F(HudTest, DayTurnsToNightAtTick168AndEachNewHudAnnouncesFresh) {
    model.progression().day_timer().stop();  // the test moves the day clock itself
    model.progression().DAY_VAL = 167;
    open();
    ASSERT_EQ(cycles.size(), 0u) << "the creation's announcement came before we listened";
    EXPECT_EQ(hud->day_cycle, "day");
    EXPECT_FALSE(hud->fresh_load);
    play.run.tree.advance(1.0);
    EXPECT_TRUE(cycles.empty()) << "tick 167 is still day";
    // Only the field changes and nobody calls the HUD. It has to notice by itself, and 0.6 s is
    // enough for that.
    model.progression().DAY_VAL = 168;
    play.run.tree.advance(0.6);
    ASSERT_EQ(cycles.size(), 1u);
    // The false marks a change that happened while playing; true is kept for the announcement of a
    // newly created HUD.
    EXPECT_EQ(cycles[0], std::make_pair(std::string("night"), false));
    // A fresh scene at night jumps straight to night.
    PlayScene* again = play.open_place("mall");
    EXPECT_EQ(again->curr_scene, "night");
    EXPECT_EQ(play.run.node<AnimationPlayer>("bganim")->assigned_animation(), "night");
    model.progression().DAY_VAL = 0;
    play.run.tree.advance(0.6);
    // This change happens in a running scene, so it plays the transition, whereas the scene opened
    // at night went straight to "night".
    EXPECT_EQ(play.run.node<AnimationPlayer>("bganim")->assigned_animation(), "day_trans");
}

// Four empty ticks, one tick with food and four more empty ones give no step, because the fed tick
// puts the count back to 0. The next empty tick is the fifth in a row and sends the first signal,
// and five more send the second.
TEST_F(HudTest, StarvingTicksCountOnlyInARowAndStepEveryFifth) {
    open();
    model.digest().data.hunger_val = 0;
    ticks(4);
    model.digest().data.hunger_val = 10;
    ticks(1);
    EXPECT_EQ(anorexia, 0);
    EXPECT_EQ(model.digest().anorexia_count, 0);
    model.digest().data.hunger_val = 0;
    ticks(4);
    EXPECT_EQ(anorexia, 0);
    ticks(1);
    EXPECT_EQ(anorexia, 1);
    ticks(5);
    EXPECT_EQ(anorexia, 2);
    EXPECT_EQ(model.transform().form_counter.get(Route::Anorexia), 2) << "the host took one step per signal";
    // The tick really is the scene's five-second timer.
    const int before = anorexia;
    // Five timer periods plus a little slack make 25.1 s. The count stands at a multiple of five,
    // so exactly one more signal is due.
    play.run.tree.advance(5.0 * 5 + 0.1);
    EXPECT_EQ(anorexia, before + 1);
}

// A step comes after 30 starving ticks, and the tick that empties the meter is already the first
// of them. From 70 the meter is empty on tick 70, so the thirtieth is tick 99. The boy starts at 1
// and is starving from tick 1.
TEST_F(HudTest, NpcHungerDrainsAndTheyStarveOnTheNinetyNinthTick) {
    open();
    Transform& t = model.transform();
    g.game_data.edit("npc_thirst").set(Key("youngboy"), 0);
    t.npc_hunger()[Key("youngboy")] = 1;
    ticks(1);
    EXPECT_EQ(t.npc_hunger()[Key("youngboy")].as_int(), 0) << "not below empty";
    EXPECT_EQ(t.npc_anorexia[Key("youngboy")].as_int(), 1) << "that tick already counts as starving";
    EXPECT_EQ(t.npc_hunger()[Key("oldwoman")].as_int(), 69);
    // The other four from 70: empty on the 70th tick, a step on their 99th.
    ticks(68);
    EXPECT_EQ(t.npc_hunger()[Key("oldwoman")].as_int(), 1);
    // The boy's earlier steps are dropped, so that only ticks 70 to 99 are counted. His next one
    // falls on tick 90, inside the 29 ticks below.
    npc_anorexia = 0;
    ticks(29);
    EXPECT_EQ(npc_anorexia, 1) << "the parched boy reached 30 first";
    ticks(1);
    EXPECT_EQ(npc_anorexia, 5) << "then the four others in the same tick, one signal each";
    // The saved record has to follow the live meters, or a reload would bring back old hunger.
    EXPECT_EQ(g.game_data["npc_hunger"], Variant(t.npc_hunger()));
}

TEST_F(HudTest, TheTutorialStopsEveryCount) {
    open();
    g.new_game = true;
    model.digest().data.hunger_val = 0;
    const Variant hunger = Variant(model.transform().npc_hunger());
    // Twelve empty ticks would send two signals outside the tutorial.
    ticks(12);
    EXPECT_EQ(anorexia, 0);
    EXPECT_EQ(model.digest().anorexia_count, 0);
    EXPECT_EQ(Variant(model.transform().npc_hunger()), hunger);
}

TEST_F(HudTest, StarvationKillsOnlyWithNothingLeftToEat) {
    open();
    model.digest().data.hunger_val = 0;
    // The counter stays at 21 for both calls below, so the food in the inventory is the only thing
    // that decides between them.
    model.transform().form_counter.set(Route::Anorexia, 21);
    g.game_data.set("inventory", Array{Variant(Array{50, "barbecue", Dictionary{}})});
    hud->check_anorexia_scene();
    EXPECT_FALSE(hud->death_scene_running());
    g.game_data.set("inventory", Array{});
    hud->check_anorexia_scene();
    ASSERT_TRUE(hud->death_scene_running());
    EXPECT_TRUE(play.run.tree.paused());
    EXPECT_EQ(gameovers, 1);
    EXPECT_TRUE(play.run.node<CanvasItem>("HUD/deathscene")->visible());
    EXPECT_FALSE(play.run.node<CanvasItem>("HUD/player_stats")->visible());
    EXPECT_FALSE(play.run.node<CanvasItem>("HUD/Time")->visible());
    // The death scene plays through the pause and hands over to the ending.
    play.run.tree.advance(8.0);
    EXPECT_EQ(play.run.last_switch(), "game/gameover");
    EXPECT_EQ(g.end_info["type"].str(), "starve");
    EXPECT_EQ(g.end_info["title"].str(), "YOU STARVED TO DEATH");
}

TEST_F(HudTest, FastForwardSpeedsEverythingUpUntilTheSceneChanges) {
    open("busy");
    auto* ff = play.run.node<TextureButton>("HUD/Time/fastforward");
    ASSERT_TRUE(ff->visible());
    ff->set_button_pressed(true);
    EXPECT_DOUBLE_EQ(play.run.tree.time_scale(), 2.5);
    model.digest().data.hunger_val = 0;
    auto* anim = play.run.node<AnimationPlayer>("HUD/HUD_anim");
    anim->play("hide");  // 0.3 s long
    auto* stats = play.run.node<CanvasItem>("HUD/player_stats");
    auto tween = play.run.tree.create_tween(stats);
    tween->tween_property(stats, "modulate:a", Variant(0.0), 1.0);
    play.run.tree.advance(0.2);
    EXPECT_FALSE(anim->is_playing()) << "0.3 s of animation in 0.12 s";
    play.run.tree.advance(0.3);
    EXPECT_NEAR(stats->modulate().a, 0.0, 1e-6) << "1 s of tween in 0.4 s";
    play.run.tree.advance(1.6);
    EXPECT_EQ(model.digest().anorexia_count, 1) << "the 5 s hunger tick came after 2 s";
    g.change_scene("game/main_scene");
    EXPECT_DOUBLE_EQ(play.run.tree.time_scale(), 1.0);
}

// No place shows both map buttons: the machine scene has map, other places have map2, and the map
// itself and the old woman's scene have neither. Fast forward shows only in the two street places
// listed.
TEST_F(HudTest, ButtonsShowWhereThePlaceOffersThem) {
    struct Case {
        const char* place;
        bool ff, map, map2;
    } cases[] = {{"busy", true, false, true},        {"furthest", true, false, true}, {"mainscene", false, true, false},
                 {"map", false, false, false},       {"livingroom", false, false, true}, {"oldwoman", false, false, false},
                 {"CoinMerger", false, false, true}};
    for (const Case& c : cases) {
        open(c.place);
        EXPECT_EQ(play.run.node<CanvasItem>("HUD/Time/fastforward")->visible(), c.ff) << c.place;
        EXPECT_EQ(play.run.node<CanvasItem>("HUD/Map/map")->visible(), c.map) << c.place;
        EXPECT_EQ(play.run.node<CanvasItem>("HUD/Map/map2")->visible(), c.map2) << c.place;
    }
}

// During the tutorial the stomach opens only between two steps: after "inventory" is done and
// before "eat" is. The map needs "street", and pressing it then ends the tutorial by clearing
// new_game.
TEST_F(HudTest, TheStomachAndMapButtonsWaitForTheTutorial) {
    open("mainscene");
    int opened = 0;
    hud->inventory.connect([&] { ++opened; });
    g.new_game = true;
    struct Case {
        Array done;
        bool opens;
    } cases[] = {{{}, false}, {{"inventory"}, true}, {{"inventory", "eat"}, false}};
    for (const Case& c : cases) {
        g.game_data.set("tutokeys_done", c.done);
        const int before = opened;
        hud->_on_inventory2_pressed();
        EXPECT_EQ(opened - before, c.opens ? 1 : 0);
    }
    g.game_data.set("tutokeys_done", Array{});
    hud->_on_map_pressed();
    // Scene switches are not immediate, so time must pass before an empty list proves that none
    // was started.
    play.run.settle();
    EXPECT_TRUE(play.run.switched.empty()) << "the map waits for the tutorial's street step";
    g.game_data.set("tutokeys_done", Array{"street"});
    hud->_on_map_pressed();
    EXPECT_FALSE(g.new_game);
    play.run.settle();
    EXPECT_EQ(play.run.last_switch(), world::path_map);
}
