// The first-game tutorial driven from a new game: which steps play, in which
// order they are recorded, and that each plays once.
#include "game/narrative/tutorial.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

struct FirstGame : NarrativeStage {
    FirstGame(bool new_game = true) {
        globals.reset_data();
        globals.new_game = new_game;
        globals.text_speed = 0.01;
    }
    Tutorial* enter() { return add<Tutorial>("game/narrative/tutorial"); }
    std::vector<std::string> done() const {
        std::vector<std::string> out;
        for (const Variant& k : globals.game_data["tutokeys_done"].arr()) out.push_back(k.str());
        return out;
    }
    // Reads the shown monologue to its end: every slide typed out, then passed.
    void read_through(Tutorial* t) {
        DialogueUi* box = t->dialogue();
        for (int guard = 0; guard < 20 && box->active(); ++guard) {
            tree.advance(2.0);
            click(box->base_click());
        }
    }
};

using Steps = std::vector<std::string>;

}  // namespace

TEST(Tutorial, TheFirstGameRunsItsStepsInOrderEachOnce) {
    FirstGame g;
    Tutorial* t = g.enter();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->tutorial_show);
    EXPECT_EQ(t->curr_tuto, "start");
    EXPECT_EQ(t->dialogue()->slide_count(), 3u);
    EXPECT_TRUE(g.globals.dialogue_active);

    // start -> money -> coinslot without closing in between; coinslot closes.
    g.read_through(t);
    EXPECT_EQ(g.done(), (Steps{"start", "money", "coinslot"}));
    EXPECT_FALSE(t->dialogue()->visible());
    EXPECT_FALSE(t->tutorial_show);
    EXPECT_FALSE(g.globals.dialogue_active);
    EXPECT_EQ(t->arrow_anim()->current_animation(), "coinslot");

    t->play_tutorial("purse");  // the coin panel opens
    EXPECT_EQ(t->arrow_anim()->current_animation(), "RESET");
    g.read_through(t);  // purse -> wallet
    t->_on_coin_slot_tutorial("insert");
    g.read_through(t);
    t->play_tutorial("claim");
    g.read_through(t);
    t->play_tutorial("claimed");  // only the arrow
    EXPECT_FALSE(t->dialogue()->active());
    t->play_tutorial("inventory");
    g.read_through(t);
    t->play_tutorial("foodselect");
    g.read_through(t);
    t->_on_consumption_system_tutorial("eat");  // recorded at once, no monologue
    EXPECT_FALSE(t->dialogue()->active());
    t->play_tutorial("hunger");
    g.read_through(t);  // hunger -> street
    EXPECT_EQ(g.done(), (Steps{"start", "money", "coinslot", "purse", "wallet", "insert", "claim", "inventory",
                               "foodselect", "eat", "hunger", "street"}));
    EXPECT_FALSE(g.globals.dialogue_active);

    // Done steps never play again; "ate" has lines but no step plays it.
    for (const char* step : {"start", "purse", "claim", "eat", "hunger", "claimed", "RESET"}) {
        t->play_tutorial(step);
        EXPECT_FALSE(t->dialogue()->active()) << step;
    }
    EXPECT_EQ(g.done().size(), 12u);
}

TEST(Tutorial, ReenteringTheMachineDoesNotReplayButStillShowsTheTutorial) {
    FirstGame g;
    g.globals.game_data.set("tutokeys_done", Array{Variant("start"), Variant("money"), Variant("coinslot")});
    Tutorial* t = g.enter();
    EXPECT_TRUE(t->tutorial_show);
    EXPECT_FALSE(t->dialogue()->active());
    EXPECT_FALSE(g.globals.dialogue_active);
}

TEST(Tutorial, NothingPlaysOutsideTheFirstGame) {
    FirstGame g(false);
    Tutorial* t = g.enter();
    EXPECT_FALSE(t->tutorial_show);
    for (const char* step : {"start", "purse", "eat", "hunger"}) t->play_tutorial(step);
    EXPECT_FALSE(t->dialogue()->active());
    EXPECT_TRUE(g.done().empty());
}

TEST(Tutorial, AFollowerAlreadyDoneClosesTheBox) {
    FirstGame g;
    g.globals.game_data.set("tutokeys_done", Array{Variant("wallet")});
    Tutorial* t = g.enter();
    g.read_through(t);  // start, money, coinslot
    t->play_tutorial("purse");
    g.read_through(t);  // wallet is done: the box must not stay open
    EXPECT_FALSE(t->dialogue()->visible());
    EXPECT_FALSE(t->tutorial_show);
    EXPECT_FALSE(g.globals.dialogue_active);
}
