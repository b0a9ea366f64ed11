/*
 * Runs a headless game on simulated seconds and checks what a change of day does to the clock, the
 * record, the vender and the inventory. The fixture's hooks stand in for the outer layers: one
 * answers whether the day banner is free, the others write their calls to a log whose order the
 * tests compare. Days change either through ticks or at once through next_day, and tests that need
 * a certain day set the counter one below it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.hpp"

using namespace rudoz;

namespace {

struct DayClockTest : ::testing::Test {
    model_test::Headless h;
    Progression& p = h.progression;
    Variant& record() { return h.globals.game_data; }
    std::vector<std::string> events;
    // The answer the next_day hook gives; while it is false the day cannot change.
    bool banner_free = true;
    void SetUp() override {
        // The hooks are set after the start, so saves or reports made while starting do not reach
        // the event log.
        h.start_game();
        h.model.hooks.next_day = [this](int64_t, int64_t) { return banner_free; };
        h.model.hooks.update_save = [this] { events.push_back("save"); };
        h.model.hooks.checkpoint_save = [this] { events.push_back("checkpoint day " + std::to_string(p.DAY)); };
        h.model.hooks.progress_tracker = [this] { events.push_back("report"); };
    }
    void next_day() { p.update_day(true); }
};

}  // namespace

TEST_F(DayClockTest, ADayIs240Ticks) {
    h.seconds(239);
    EXPECT_EQ(p.DAY, 1);
    EXPECT_EQ(p.DAY_VAL, 239);
    h.seconds(1);
    EXPECT_EQ(p.DAY, 2);
    EXPECT_EQ(p.DAY_VAL, 0);
    // An ordinary day change saves before it reports, and makes no checkpoint.
    EXPECT_EQ(events, (std::vector<std::string>{"save", "report"}));
}

TEST_F(DayClockTest, TheClockStandsStillOutsideAGame) {
    h.globals.new_game = true;
    h.seconds(300);
    EXPECT_EQ(p.DAY_VAL, 0);
    EXPECT_EQ(p.other_data["playtime"].as_int(), 300);  // play time counts during the tutorial
    h.globals.new_game = false;
    h.globals.active = false;
    h.seconds(300);
    EXPECT_EQ(p.DAY_VAL, 0);
    EXPECT_EQ(p.other_data["playtime"].as_int(), 300);
    // A forced change is refused too while the game is not active.
    p.update_day(true);
    EXPECT_EQ(p.DAY, 1);
    h.globals.active = true;
    h.globals.gameover = true;
    // The value is already past 240 and the game is active again, so only the game over flag can
    // hold the day back.
    p.DAY_VAL = 250;
    p.update_day(true);
    EXPECT_EQ(p.DAY, 1);
}

TEST_F(DayClockTest, ABusyBannerPostponesTheDayTickByTick) {
    p.DAY_VAL = 238;
    banner_free = false;
    h.seconds(5);
    EXPECT_EQ(p.DAY, 1);
    // 238 + 5 = 243: the counter runs on past 240 while it waits, and the change is tried again on
    // later ticks.
    EXPECT_EQ(p.DAY_VAL, 243);
    banner_free = true;
    h.seconds(1);
    EXPECT_EQ(p.DAY, 2);
    // The ticks spent waiting are dropped, not carried into the new day.
    EXPECT_EQ(p.DAY_VAL, 0);
    h.seconds(1);
    EXPECT_EQ(p.DAY, 2);
}

TEST_F(DayClockTest, SleepingEndsTheDayAtOnce) {
    p.DAY_VAL = 5;
    next_day();
    EXPECT_EQ(p.DAY, 2);
    EXPECT_EQ(p.DAY_VAL, 0);
}

TEST_F(DayClockTest, DailyResets) {
    record().edit("npc_unavailable").set("youngboy", true);
    record().edit("npc_unavailable").set("crippled", true);
    // Set like the two above but expected to stay set, which shows that the reset picks its
    // entries and does not clear the whole table.
    record().edit("npc_unavailable").set("pregnant", true);
    record().edit("animal_unavailable").set("dog", Variant(int64_t(2)));
    record().set("food_drop_perday", Variant(int64_t(0)));
    h.vender.find_cap(*find_item("pyramids"))->count = 3;
    next_day();
    EXPECT_FALSE(record()["npc_unavailable"]["youngboy"].as_bool());
    EXPECT_FALSE(record()["npc_unavailable"]["crippled"].as_bool());
    EXPECT_TRUE(record()["npc_unavailable"]["pregnant"].as_bool());
    EXPECT_EQ(record()["animal_unavailable"]["dog"].as_int(), 0);
    EXPECT_EQ(record()["food_drop_perday"].as_int(), 3);
    EXPECT_EQ(h.vender.find_cap(*find_item("pyramids"))->count, 0);
    EXPECT_GE(h.globals.crippled_money, 100);
    EXPECT_LE(h.globals.crippled_money, 500);
}

TEST_F(DayClockTest, DayFifteenRunsItsEventsInOrder) {
    p.DAY = 14;
    // Starts as a text so that null afterwards proves two things: the checkpoint hook ran, and no
    // wish was set by then.
    Variant wish_at_checkpoint = Variant("unset");
    size_t notes_at_checkpoint = 0;
    h.model.hooks.checkpoint_save = [&] {
        events.push_back("checkpoint");
        wish_at_checkpoint = record()["entrance_item"];
        notes_at_checkpoint = p.notes.size();
    };
    record().set("clone_unlock", true);
    // Emptied first, so the 139 entries counted below must come from the day change itself.
    h.vender.dynamiclist.clear();
    next_day();
    EXPECT_EQ(h.vender.day, 15);
    EXPECT_EQ(h.vender.dynamiclist.size(), 139u);
    EXPECT_TRUE(wish_at_checkpoint.is_null());  // the wish comes after the checkpoint
    EXPECT_EQ(notes_at_checkpoint, p.notes.size());
    EXPECT_FALSE(record()["entrance_item"].is_null());
    EXPECT_FALSE(record()["clone_unlock"].as_bool());
    const auto& items = Progression::entrance_items();
    EXPECT_NE(std::find(items.begin(), items.end(), record()["entrance_item"].str()), items.end());
    // Guards the index from the end below. As save and report are the last two events, a
    // checkpoint found in the log came before them.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 2], "save");
    EXPECT_EQ(events.back(), "report");
    EXPECT_NE(std::find(events.begin(), events.end(), "checkpoint"), events.end());
}

TEST_F(DayClockTest, EveryTenthDayRaisesTheCaps) {
    p.DAY = 29;
    next_day();
    EXPECT_EQ(h.vender.find_cap(*find_item("tripleabattery"))->max_perday, 2);
    EXPECT_EQ(h.vender.find_cap(*find_item("unknowndrink"))->max_perday, 4);
    // Day 31 is not a tenth day, so the cap must stay at 2 and not rise with every change.
    next_day();
    EXPECT_EQ(h.vender.find_cap(*find_item("tripleabattery"))->max_perday, 2);
}

TEST_F(DayClockTest, PaidRentLastsTenDayChanges) {
    record().set("rent_paid", true);
    for (int i = 0; i < 10; ++i) {
        next_day();
        EXPECT_TRUE(record()["rent_paid"].as_bool()) << i;
    }
    EXPECT_EQ(record()["rent_due"].as_int(), 0);
    // The eleventh change ends the paid period and sets the new amount due in the same step.
    next_day();
    EXPECT_FALSE(record()["rent_paid"].as_bool());
    EXPECT_EQ(record()["rent_due"].as_int(), 10);
}

TEST_F(DayClockTest, TheGiftGiverLeavesOnAFifthDayOnceHisGiftIsTaken) {
    record().set("manly_active", true);
    record().set("manly_item", "ramen");
    // On day 5 the gift is still waiting, so he stays. On day 6 it is taken, but that is no fifth
    // day. On day 10 both conditions hold and he leaves.
    p.DAY = 4;
    next_day();
    EXPECT_TRUE(record()["manly_active"].as_bool());
    record().set("manly_item", Variant());
    next_day();
    EXPECT_TRUE(record()["manly_active"].as_bool());
    p.DAY = 9;
    next_day();
    EXPECT_FALSE(record()["manly_active"].as_bool());
}

TEST_F(DayClockTest, BottledFetusGrowsAndSteaksDoNot) {
    Array& inv = record().edit("inventory").edit_arr();
    inv.push_back(h.vender.get_new_item("bottledfetus"));
    // An inventory record is an array of price, code and a dictionary of extras.
    inv.push_back(Variant(Array{100, "ramen", Dictionary{}}));
    inv.push_back(Variant(Array{50, "regensteak", Dictionary{{"day", 0}}}));
    // The stage changes when the day count reaches 2, 4 and 6, and the last stage stays on day 7.
    const std::vector<std::string> expected = {"bottledfetus",  "bottledfetus2", "bottledfetus2", "bottledfetus3",
                                               "bottledfetus3", "bottledfetus4", "bottledfetus4"};
    for (size_t day = 1; day <= 7; ++day) {
        next_day();
        // Looked up afresh after each change, because the record's place in the array shifts.
        const Variant* fetus = nullptr;
        for (const auto& r : inv)
            if (r.at(1).str().starts_with("bottledfetus")) fetus = &r;
        ASSERT_NE(fetus, nullptr);
        EXPECT_EQ(fetus->at(1).str(), expected[day - 1]) << "day change " << day;
        // The day count goes on through a change of stage and does not start again at 0.
        EXPECT_EQ(fetus->at(2)["day"].as_int(), int64_t(day));
        EXPECT_EQ(inv.size(), 3u);
    }
    // From day 2 on the fetus moves to the end every day; a grown one is priced -1.
    EXPECT_EQ(inv.back().at(1).str(), "bottledfetus4");
    EXPECT_EQ(inv.back().at(0).as_int(), -1);
    for (const auto& r : inv) {
        if (r.at(1).str() != "regensteak") continue;
        EXPECT_EQ(r.at(2)["day"].as_int(), 0);
    }
    const Variant& index = p.other_data["foodindex"];
    bool ramen = false;
    for (const auto& c : index.arr()) ramen |= c.str() == "ramen";
    EXPECT_TRUE(ramen);
}

TEST_F(DayClockTest, BrokenInventoryRecordsAreLeftAlone) {
    Array& inv = record().edit("inventory").edit_arr();
    inv.push_back(Variant("junk"));
    inv.push_back(Variant(Array{200, "bottledfetus"}));
    inv.push_back(Variant(Array{200, "bottledfetus", Variant("no extras")}));
    next_day();
    // Two changes, because a whole bottledfetus record would reach its next stage on the second.
    next_day();
    EXPECT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[0], Variant("junk"));
}

TEST_F(DayClockTest, StaticTickCountsPlayTimeAndCloneJobs) {
    p.cloner_queue.set("job1",
                       Variant(Dictionary{{"item", Array{100, "ramen", Dictionary{}}}, {"maxval", 60}, {"val", 0}}));
    // Ten of 60 ticks leave the job unfinished, so its entry can still be read.
    h.seconds(10);
    EXPECT_EQ(p.other_data["playtime"].as_int(), 10);
    EXPECT_EQ(p.cloner_queue["job1"]["val"].as_int(), 10);
}

TEST_F(DayClockTest, UnlockNoticesComeTwoSecondsApart) {
    std::vector<std::pair<std::string, std::string>> shown;
    h.model.hooks.notif_popup = [&](const std::string& text, const std::string& kind) {
        shown.emplace_back(text, kind);
    };
    // This one key unlocks two things: the area notice shows at once, and the second waits for the
    // clock.
    p._notif_popup("youngboy");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"Busy Street", "area"}));
    h.seconds(1.9);
    EXPECT_EQ(shown.size(), 1u);
    h.seconds(0.2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, "Coin Merger");
    p._notif_popup("vampire");
    EXPECT_EQ(shown.back(), (std::pair<std::string, std::string>{"vampire", "form"}));
    // An unknown key shows nothing, so the count stays at 3.
    p._notif_popup("nobody");
    EXPECT_EQ(shown.size(), 3u);
}
