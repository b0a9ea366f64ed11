/*
 * Checks the ending screen and the penalty that goes with it. The fixture runs the menus against a
 * save folder of its own. Some tests open the screen and read its labels, while others call the
 * static apply_penalty on the model and skip the screen. Whatever ending waits in
 * Globals::end_info decides the text and the type, and the type then decides the penalty. Continue
 * ties both halves together: it applies the penalty once and returns to the machine after the
 * outro.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/hud/hud.hpp"
#include "game/play/gameover.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"
#include "text/translate.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// Member order matters: run is built from data's path, and p and g are references into run, so
// each must be declared after what it depends on. Every test gets a fresh fixture, hence an empty
// save folder.
struct GameOverTest : ::testing::Test {
    TempDir data;
    MenuRun run{data.path()};
    Progression& p = run.model.progression();
    Globals& g = run.globals;

    GameOver* open() { return dynamic_cast<GameOver*>(run.open(GameOver::SCENE)); }
    std::string text(const char* path) const { return run.node<Label>(path)->text(); }
};

}  // namespace

// With no end_info the text comes from the tier and newtype stays null, which apply_penalty treats
// as a capture. A filled end_info replaces the text and hands its type on.
TEST_F(GameOverTest, ShowsTheTiersCaptureOrTheCustomEnding) {
    p.tier = "tier2";
    GameOver* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text("Control/Title"), "YOU GOT ACQUIRED!");
    EXPECT_TRUE(screen->newtype.is_null());
    EXPECT_TRUE(g.gameover);
    g.end_info = Dictionary{{"title", "A"}, {"subtitle", "B"}, {"desc", "C"}, {"type", "starve"}};
    screen = open();
    EXPECT_EQ(text("Control/Title"), "A");
    EXPECT_EQ(text("Control/Desc"), "C");
    EXPECT_EQ(screen->newtype.str(), "starve");
    EXPECT_TRUE(g.end_info.is_null()) << "read once";
}

TEST_F(GameOverTest, TheStarvationEndingReadsInTheGamesLanguage) {
    g.language = "chi";
    g.end_info = Hud::starvation_end_info();
    ASSERT_NE(open(), nullptr);
    for (const char* label : {"Control/Title", "Control/Sub", "Control/Desc"}) {
        const std::string shown = text(label);
        // Translating text that is already Chinese leaves it as it is, so a label that changes
        // here was shown in English although a translation exists.
        EXPECT_EQ(Translate::translate_text("chi", shown), shown) << label;
        EXPECT_EQ(shown.find("the"), std::string::npos) << label << " is still English: " << shown;
    }
    EXPECT_EQ(text("Control/Title"), Translate::translate_text("chi", "YOU STARVED TO DEATH"));
}

// A capture in tier1 takes the whole value and moves the clock on, from day 4 to day 6. In tier3
// it costs 200: 300 leaves 100, but 100 cannot cover it, so she drops to tier2 at 320. Starving
// takes five days and stops at day 1: 12 becomes 7, 3 becomes 1. An unknown type costs neither
// days nor value.
TEST_F(GameOverTest, PenaltiesOfEachEnding) {
    struct Case {
        const char* tier;
        Variant type;
        int64_t day, value;
        int64_t day_after, day_val_after;
        double value_after;
        const char* tier_after;
    } cases[] = {
        {"tier1", Variant(), 4, 100, 6, 230, 0.0, "tier1"},
        {"tier3", Variant(), 4, 100, 4, 50, 320.0, "tier2"},
        {"tier3", Variant(), 4, 300, 4, 50, 100.0, "tier3"},
        {"tier1", Variant("starve"), 3, 100, 1, 50, 100.0, "tier1"},
        {"tier1", Variant("starve"), 12, 100, 7, 50, 100.0, "tier1"},
        {"tier1", Variant("other"), 12, 100, 12, 50, 100.0, "tier1"},
    };
    for (const Case& c : cases) {
        p.tier = c.tier;
        p.value = double(c.value);
        p.DAY = c.day;
        p.DAY_VAL = 50;
        // All rows share one model, and the row before left these reset, so they are dirtied again
        // to prove that each ending clears them.
        run.model.digest().data.hunger_val = 300;
        run.model.transform().form_counter.set(Route::Anorexia, 9);
        GameOver::apply_penalty(run.model, c.type);
        EXPECT_EQ(p.DAY, c.day_after) << c.tier << " " << c.type.to_string();
        EXPECT_EQ(p.DAY_VAL, c.day_val_after);
        EXPECT_DOUBLE_EQ(p.value, c.value_after) << c.tier;
        EXPECT_EQ(p.tier, c.tier_after);
        EXPECT_EQ(run.model.digest().data.hunger_val, 0);
        EXPECT_EQ(run.model.digest().data.thirst_val, 0);
        EXPECT_EQ(run.model.transform().current_form, "healthy0");
    }
}

TEST_F(GameOverTest, TheFirstEndingOfEachKindLeavesANoteAndIsCounted) {
    GameOver::apply_penalty(run.model, Variant());
    GameOver::apply_penalty(run.model, Variant());
    GameOver::apply_penalty(run.model, Variant("starve"));
    EXPECT_EQ(p.other_data["police_end"].as_int(), 2);
    EXPECT_EQ(p.other_data["death_starve"].as_int(), 1);
    EXPECT_TRUE(p.notes.has("police1"));
    EXPECT_TRUE(p.notes.has("starve1"));
}

TEST_F(GameOverTest, WithoutACheckpointShesLeftWithNothing) {
    g.add_wallet(500);
    g.game_data.set("inventory", Array{Variant(Array{50, "barbecue", Dictionary{}})});
    // Dirtied first, so that the comparison with reset_darrays() below cannot pass on an untouched
    // value.
    p.darray.set(Key("tier1"), Dictionary{{Key(int64_t(10)), 3}});
    // The checkpoint file decides which branch the penalty takes, so its absence is a precondition
    // here.
    ASSERT_FALSE(run.save.exists(Save::checkpoint_savename));
    GameOver::apply_penalty(run.model, Variant("starve"));
    EXPECT_EQ(g.count_wallet(), 0);
    EXPECT_EQ(g.game_data["inventory"].size(), 0u);
    EXPECT_EQ(g.game_data["can_coins"], Variant(Dictionary{}));
    EXPECT_EQ(p.darray, p.reset_darrays());
    EXPECT_TRUE(run.save.exists());
}

TEST_F(GameOverTest, ACheckpointKeepsHerCoinsAndFoodAndIsOverwritten) {
    g.add_wallet(500);
    g.game_data.set("inventory", Array{Variant(Array{50, "barbecue", Dictionary{}})});
    ASSERT_TRUE(run.save.checkpoint_save());
    const int64_t wallet = g.count_wallet();
    GameOver::apply_penalty(run.model, Variant());
    EXPECT_EQ(g.count_wallet(), wallet);
    EXPECT_EQ(g.game_data["inventory"].size(), 1u);
    EXPECT_FALSE(run.save.exists()) << "the save file is not written here";
    EXPECT_TRUE(run.save.exists(Save::checkpoint_savename));
}

TEST_F(GameOverTest, ContinueReturnsToTheMachineAfterTheOutro) {
    GameOver* screen = open();
    // The screen gets 2.5 s to play before Continue is pressed.
    run.tree.advance(2.5);
    screen->_on_Continue_pressed();
    screen->_on_Continue_pressed();
    EXPECT_EQ(p.other_data["police_end"].as_int(), 1) << "one penalty only";
    // The flag stays up while the outro plays and drops only once it is over, within the next 1.2
    // s.
    EXPECT_TRUE(g.gameover);
    run.tree.advance(1.2);
    EXPECT_FALSE(g.gameover);
    run.settle();
    EXPECT_EQ(run.last_switch(), world::path_machine);
}
