/*
 * Drives Digest with a simulated clock and checks the meters, the queue of foods and the timers
 * behind it. add_queue files an entry under an id and gives it a timer of the same name, which
 * moves the entry's current forward. The tick of the meters adds the rates of the queued foods to
 * the base drain and holds the values between 0 and their tops. Flags in the globals and the pause
 * counters stop parts of this, so the tests set them between runs of the clock.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "headless.hpp"

using namespace rudoz;

namespace {

struct DigestTest : ::testing::Test {
    model_test::Headless h;
    Digest& d = h.digest;
    void SetUp() override { h.start_game(); }
    // Counts timers in the tree and not slots in the queue, so a timer that outlives its food, or
    // a second one for the same entry, shows up.
    size_t timers_in_group() { return h.tree.nodes_in_group("queue_timers").size(); }
};

}  // namespace

TEST_F(DigestTest, MeterRecordHasItsKeysInOrder) {
    const Variant rec = d.data.to_variant();
    std::vector<std::string> keys;
    for (const auto& [k, v] : rec.dict()) keys.push_back(k.to_string());
    // The keys are gathered in iteration order, so moving a field in the record fails this check
    // even when every name is still there.
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "hunger_val",      "hunger_max",      "thirst_val",      "thirst_max",         "hunger_maxplus",
                  "thirst_maxplus",  "hunger_maxbase",  "thirst_maxbase",  "hunger_maxbaseplus", "thirst_maxbaseplus",
                  "hunger_rate",     "thirst_rate",     "hunger_ratebase", "thirst_ratebase",    "digest_rate",
                  "absorb_rate",     "digest_ratebase", "absorb_ratebase", "hunger_rateplus",    "thirst_rateplus",
                  "digest_rateplus", "absorb_rateplus", "hunger_bonus",    "thirst_bonus",       "maxval_bonus"}));
    EXPECT_EQ(rec["hunger_val"].as_int(), 500);
    EXPECT_EQ(rec["thirst_max"].as_int(), 430);
    EXPECT_EQ(rec["hunger_ratebase"].as_int(), -1);
    EXPECT_EQ(MeterRecord::from_variant(rec, MeterRecord{}), d.data);
    LogCapture log;
    // Input that is no dictionary yields the fallback passed as the second argument.
    EXPECT_EQ(MeterRecord::from_variant(Variant("junk"), d.reset_digest()), d.reset_digest());
}

TEST_F(DigestTest, EmptyStomachDrainsOnePointASecond) {
    h.seconds(300);
    EXPECT_EQ(d.data.hunger_val, 200);
    EXPECT_EQ(d.data.thirst_val, 0);
    h.seconds(200);
    EXPECT_EQ(d.data.hunger_val, 0);
    h.seconds(10);
    EXPECT_EQ(d.data.hunger_val, 0);  // held at 0
    // The play time is 300 + 200 + 10 and goes on counting while the meters rest at 0.
    EXPECT_EQ(d.playtime, 510);
}

TEST_F(DigestTest, AFoodFeedsTheMetersWhileItLasts) {
    d.data.hunger_val = 100;
    d.add_queue(d.make_entry("barbecue"));  // 40 ticks of +7 hunger
    EXPECT_EQ(timers_in_group(), 1u);
    h.seconds(40);
    // The food gives 7 and the base drain takes 1, so the net gain is 6 a second: 100 + 240 = 340.
    EXPECT_EQ(d.data.hunger_val, 100 + 40 * 6);
    EXPECT_TRUE(d.queue_data().empty());
    h.seconds(1);
    EXPECT_EQ(timers_in_group(), 0u);  // the timer went with its food
    h.seconds(10);
    // Eleven seconds have passed since the food ended, each costing one point: 340 - 11 = 329.
    EXPECT_EQ(d.data.hunger_val, 329);
}

TEST_F(DigestTest, MetersStopAtTheirTops) {
    d.data.hunger_val = 615;
    d.add_queue(d.make_entry("barbecue"));
    h.seconds(1);
    // 615 + 6 would be 621, which is cut to the top.
    EXPECT_EQ(d.data.hunger_val, 620);
    h.progression.progress_timer().stop();  // the day curve would rewrite the pluses
    d.data.thirst_maxbaseplus = 16;
    d.data.hunger_maxbaseplus = 20;
    h.seconds(1);
    EXPECT_EQ(d.data.thirst_max, 446);
    EXPECT_EQ(d.data.hunger_max, 640);
}

TEST_F(DigestTest, TinyFoodEndsAtItsFirstCycle) {
    d.add_queue(d.make_entry("singleappleseed"));
    h.seconds(1);
    EXPECT_TRUE(d.queue_data().empty());
}

TEST_F(DigestTest, HandingTheQueueBackKeepsOneTimerPerEntry) {
    const std::string a = d.add_queue(d.make_entry("ramen"));
    const std::string b = d.add_queue(d.make_entry("antarticwater"));
    h.seconds(5);
    for (int scene = 0; scene < 4; ++scene) {
        // Loops over a copy, because add_queue works on the same list that queue_data() returns
        // and a change there could invalidate the iteration. Passing the old id replaces the
        // slot's timer instead of adding a new entry.
        for (const auto& slot : std::vector<Digest::Slot>(d.queue_data())) d.add_queue(slot.entry, slot.id);
        h.seconds(1);
    }
    // Two entries handed back four times would leave ten timers if the old ones stayed. Each entry
    // has still run for 5 + 4 = 9 ticks, so handing back neither resets nor doubles its progress.
    EXPECT_EQ(timers_in_group(), 2u);
    EXPECT_EQ(d.find_entry(a)->current, 9);
    EXPECT_EQ(d.find_entry(b)->current, 9);
    EXPECT_EQ(d.find_timer(a)->name(), a);
}

// A dialogue, the tutorial and an inactive game each stop the foods. The pause counter stands
// still during the dialogue too, and then falls from 5 to 3 in the two seconds that run freely.
TEST_F(DigestTest, DialogueAndTutorialFreezeMetersAndFoods) {
    const std::string id = d.add_queue(d.make_entry("barbecue"));
    d.pause_dv = 5;
    h.globals.dialogue_active = true;
    h.seconds(10);
    EXPECT_EQ(d.data.hunger_val, 500);
    EXPECT_EQ(d.find_entry(id)->current, 0);
    EXPECT_EQ(d.pause_dv, 5);
    EXPECT_EQ(d.data.hunger_rate, 6);  // the rates still follow the queue
    h.globals.dialogue_active = false;
    h.globals.new_game = true;
    h.seconds(10);
    EXPECT_EQ(d.data.hunger_val, 500);
    h.globals.new_game = false;
    h.seconds(2);
    EXPECT_EQ(d.find_entry(id)->current, 2);
    EXPECT_EQ(d.pause_dv, 3);
    h.globals.active = false;
    h.seconds(5);
    EXPECT_EQ(d.find_entry(id)->current, 2);
}

TEST_F(DigestTest, PauseHungerHoldsTheMeters) {
    d.pause_hunger = 3;
    h.seconds(5);
    // Three of the five seconds are paused, so only two points drain: 500 - 2 = 498.
    EXPECT_EQ(d.data.hunger_val, 498);
    EXPECT_EQ(d.pause_hunger, 0);
}

// Maps a rate to the seconds between two ticks of a food. Rates above 1 shorten the wait until it
// levels out at 0.2 from 120 on, and strongly negative rates stretch it, to 3.0 at -120. The rates
// -1, 0 and 1 all give one second.
TEST_F(DigestTest, CurveOfTheTimerWaits) {
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(1), 1.0);
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(0), 1.0);
    EXPECT_NEAR(Digest::get_curve_value(10), 0.928, 0.001);
    EXPECT_NEAR(Digest::get_curve_value(60), 0.552, 0.001);
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(120), 0.2);
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(500), 0.2);
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(-1), 1.0);
    EXPECT_NEAR(Digest::get_curve_value(-60), 1.698, 0.001);
    EXPECT_DOUBLE_EQ(Digest::get_curve_value(-120), 3.0);
}

TEST_F(DigestTest, DrinksFollowAbsorptionAndFoodsDigestion) {
    d.data.absorb_rateplus = 59;  // absorption 60 after the next tick
    const std::string drink = d.add_queue(d.make_entry("antarticwater"));
    const std::string leeches = d.add_queue(d.make_entry("bagofleeches"));  // equal rates: a food
    h.seconds(1);
    // The tick before this call is needed, since it turns the plus of 59 into an absorption rate
    // of 60. The drink then waits 0.552, the curve's value at 60, while the leeches follow
    // digestion and stay at 1.0.
    d.update_queue_timers();
    EXPECT_NEAR(d.find_timer(drink)->wait_time(), 0.552, 0.001);
    EXPECT_DOUBLE_EQ(d.find_timer(leeches)->wait_time(), 1.0);
}

TEST_F(DigestTest, ANewGameLeavesOldTimersToFreeThemselves) {
    d.add_queue(d.make_entry("ramen"));
    h.globals.reset_data();
    EXPECT_TRUE(d.queue_data().empty());
    // The reset empties the queue at once but leaves the timers in the tree, so they get two
    // seconds to go.
    h.seconds(2);
    EXPECT_EQ(timers_in_group(), 0u);
}

TEST_F(DigestTest, SavedQueueRoundTripsAndResumes) {
    const std::string id = d.add_queue(d.make_entry("ramen", Variant(ResourceRef{"items/ramen"})));
    h.seconds(10);
    const Variant saved = d.queue_to_variant();
    EXPECT_EQ(saved[id]["current"].as_int(), 10);
    EXPECT_EQ(saved[id]["itemcode"].str(), "ramen");
    EXPECT_EQ(saved[id]["texture"], Variant(ResourceRef{"items/ramen"}));
    std::vector<std::string> keys;
    for (const auto& [k, v] : saved[id].dict()) keys.push_back(k.to_string());
    EXPECT_EQ(keys, (std::vector<std::string>{"maxvalue", "thirstrate", "hungerrate", "tick", "current", "itemcode",
                                              "rate", "texture"}));

    model_test::Headless later;
    later.start_game();
    later.digest.queue_from_variant(saved);
    // Loading takes two steps: the entries are restored first, then each is handed back under its
    // saved id so that it has a timer. It goes on from 10 and reaches 15 after five seconds.
    for (const auto& slot : std::vector<Digest::Slot>(later.digest.queue_data()))
        later.digest.add_queue(slot.entry, slot.id);
    later.seconds(5);
    EXPECT_EQ(later.digest.find_entry(id)->current, 15);
}

TEST_F(DigestTest, NewEntriesCopyTheTable) {
    // The bonus has to be set before make_entry, which adds it to the table's value: 120 + 4 =
    // 124.
    d.data.maxval_bonus = 4;
    QueueEntry e = d.make_entry("lemonclams");
    EXPECT_EQ(e.maxvalue, 124);
    EXPECT_EQ(e.thirstrate, 2);
    EXPECT_EQ(e.hungerrate, 3);
    EXPECT_EQ(e.tick, 1);
    EXPECT_EQ(e.current, 0);
    EXPECT_DOUBLE_EQ(e.rate, 1.0);
    const std::string id = d.add_queue(e);
    EXPECT_NE(id.find('s'), std::string::npos);
    // The id starts with the play time at which the food was queued, followed by an s.
    EXPECT_EQ(id.substr(0, id.find('s')), std::to_string(d.playtime));
}
