/*
 * Runs the Progression rules on a headless game: the difficulty curve, notes, the daily food hint
 * and the saved progress block. The curve turns a day and a route into a speed offset, which
 * update_progress passes on to the hunger and thirst meters. The hint reads coin amounts from the
 * vender's dynamiclist, stores one note per day and asks for a save through a hook. The fixture
 * counts those requests instead of writing files.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "headless.hpp"
#include "support/dict_keys.hpp"

using namespace rudoz;
using rudoz::test_support::keys_of;

namespace {

struct ProgressTest : ::testing::Test {
    model_test::Headless h;
    // This reference points into h, so h has to stay declared first: members are built in this
    // order.
    Progression& p = h.progression;
    int saves = 0;
    void SetUp() override {
        h.start_game();
        // Replaced after start_game, so only requests made by the test body are counted.
        h.model.hooks.update_save = [this] { ++saves; };
    }
};

}  // namespace

TEST_F(ProgressTest, DifficultyCurveReferenceValues) {
    struct Row {
        int64_t day;
        int64_t base, def, perfect, fast;
    };
    // Columns are day, BASE, DEFAULT, PERFECT and the call without a route. The curve is still 0
    // on day 6 and reaches -1 on day 7; a negative day also gives 0.
    const Row rows[] = {{6, 0, 0, 0, 0},       {7, -1, -1, -1, -1},      {20, -2, -3, -1, -5},
                        {50, -6, -6, -3, -21}, {100, -14, -19, -5, -88}, {150, -35, -48, -7, -148}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.day);
        EXPECT_EQ(Progression::custom_bucket_curve(r.day, Progression::BASE), r.base);
        EXPECT_EQ(Progression::custom_bucket_curve(r.day, Progression::DEFAULT), r.def);
        EXPECT_EQ(Progression::custom_bucket_curve(r.day, Progression::PERFECT), r.perfect);
        EXPECT_EQ(Progression::custom_bucket_curve(r.day), r.fast);
    }
    EXPECT_EQ(Progression::custom_bucket_curve(1), 0);
    EXPECT_EQ(Progression::custom_bucket_curve(-50), 0);
}

TEST_F(ProgressTest, CurveFeedsTheMeters) {
    p.DAY = 100;
    // The form picks the column of the curve for day 100: default4 takes DEFAULT (-19), healthy2
    // takes PERFECT (-5) and healthy0 takes BASE (-14).
    h.transform.current_form = "default4";
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -19);
    EXPECT_EQ(h.digest.data.thirst_rateplus, -19);
    EXPECT_EQ(h.digest.data.hunger_maxbaseplus, 880);
    // On this day the thirst maximum gets 0.8 of the hunger addition: 880 * 0.8 = 704.
    EXPECT_EQ(h.digest.data.thirst_maxbaseplus, 704);
    h.transform.current_form = "healthy2";
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -5);
    h.transform.current_form = "healthy0";  // no route: the base speed
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -14);
    p.DAY = 400;
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -64);     // held there
    EXPECT_GT(h.digest.data.hunger_maxbaseplus, 640);  // the maxima have no cap
}

TEST_F(ProgressTest, ProgressTimerRunsOnlyInAGame) {
    p.DAY = 20;
    // Two seconds outside a game leave the offset at 0; one second inside brings the base value of
    // day 20, which is -2.
    h.globals.active = false;
    h.seconds(2);
    EXPECT_EQ(h.digest.data.hunger_rateplus, 0);
    h.globals.active = true;
    h.seconds(1);
    EXPECT_EQ(h.digest.data.hunger_rateplus, -2);
}

TEST_F(ProgressTest, FixedNotes) {
    p.note_refs = Dictionary{
        {"help1",
         Dictionary{{"text", "Find food."}, {"seen", false}, {"locnode", Variant()}, {"triggers", Dictionary{}}}}};
    p.new_note("help1");
    EXPECT_EQ(p.notes["help1"]["text"].str(), "Find food.");
    // Marking the note as seen makes a rewrite visible: building it again from note_refs would
    // bring seen back to false.
    p.notes.edit("help1").set("seen", true);
    p.new_note("help1");
    EXPECT_TRUE(p.notes["help1"]["seen"].as_bool());  // the existing note is kept
    p.new_note("nosuchnote");
    EXPECT_FALSE(p.notes.has("nosuchnote"));
    p.new_note("mine", std::string("hello"));
    EXPECT_EQ(p.notes["mine"], Variant(Dictionary{{"text", "hello"}, {"seen", false}, {"locnode", Variant()}}));
}

TEST_F(ProgressTest, HintNoteNamesAmountsOfOneRoute) {
    p.DAY = 3;
    h.vender.create_dynamiclist();
    p.notes.set("fday0", Variant(Dictionary{{"text", "old"}, {"seen", false}, {"locnode", Variant()}}));
    p.get_daily_random_food_hint_note_from_route(std::string("centipede"));
    ASSERT_TRUE(p.notes.has("fday3"));
    EXPECT_TRUE(p.notes["fday0"]["seen"].as_bool());
    EXPECT_EQ(saves, 1);
    const std::string text = p.notes["fday3"]["text"].str();
    EXPECT_TRUE(text.starts_with("Day 3\n\nHey! \n\nYou may try these coin combinations:\n")) << text;
    EXPECT_NE(text.find("!\n\n~Sophia"), std::string::npos);
    // Every amount shown buys a centipede food.
    size_t at = 0, shown = 0;
    while ((at = text.find("[color=#6EFF11]", at)) != std::string::npos) {
        // Skips the 15 characters of the colour tag; stoll then reads the digits and stops at the
        // first other character.
        at += 15;
        const int64_t amount = std::stoll(text.substr(at));
        EXPECT_EQ(food_units(*h.vender.dynamiclist.at(amount)).route, Route::Centipede);
        ++shown;
    }
    EXPECT_EQ(shown, 4u);  // all four centipede foods carry an amount

    // Same day again: nothing changes.
    const Variant before = p.notes;
    p.get_daily_random_food_hint_note_from_route();
    EXPECT_EQ(p.notes, before);
    EXPECT_EQ(saves, 1);
}

TEST_F(ProgressTest, HintNoteWithoutAmountsAddsNothing) {
    p.DAY = 6;
    h.vender.dynamiclist.clear();
    p.get_daily_random_food_hint_note_from_route();
    EXPECT_FALSE(p.notes.has("fday6"));
    EXPECT_EQ(saves, 0);
    // An unknown route is logged and, like an empty list, adds no note.
    LogCapture log;
    p.get_daily_random_food_hint_note_from_route(std::string("martian"));
    EXPECT_FALSE(p.notes.has("fday6"));
    EXPECT_TRUE(log.contains("martian"));
}

TEST_F(ProgressTest, HintNoteTextGoesThroughTranslation) {
    h.model.hooks.translate_text = [](std::string_view s) { return "<" + std::string(s) + ">"; };
    p.DAY = 3;
    p.get_daily_random_food_hint_note_from_route(std::string("healthy"));
    const std::string text = p.notes["fday3"]["text"].str();
    // The heading is closed by its own bracket, so it is translated as a piece by itself and not
    // as part of the whole note.
    EXPECT_TRUE(text.starts_with("<Day 3>")) << text;
    EXPECT_NE(text.find("~Sophia>"), std::string::npos);
}

TEST_F(ProgressTest, CoinListRepeatsForASeedAndDayEvenAfterTheHint) {
    h.globals.game_data.set("seed", Variant(int64_t(31415926)));
    p.DAY = 3;
    h.vender.dynamiclist.clear();
    h.vender.create_dynamiclist();
    const CoinAmountList first = h.vender.dynamiclist;
    // The hint falls between two builds of the list; if it changed anything the draw depends on,
    // the second list would differ.
    p.get_daily_random_food_hint_note_from_route();
    h.vender.dynamiclist.clear();
    h.vender.create_dynamiclist();
    EXPECT_EQ(h.vender.dynamiclist, first);
}

TEST_F(ProgressTest, ProgressBlockShape) {
    // Both blocks hold the same eight keys, but in different orders.
    EXPECT_EQ(keys_of(p.get_data()), (std::vector<std::string>{"value", "tier", "notes", "day", "dayval", "darray",
                                                               "other_data", "cloner_queue"}));
    EXPECT_EQ(keys_of(p.reset_data()), (std::vector<std::string>{"day", "dayval", "value", "tier", "notes", "darray",
                                                                 "other_data", "cloner_queue"}));
    p.value = 42.5;
    p.tier = "tier2";
    p.DAY = 8;
    p.DAY_VAL = 100;
    p.new_note("mine", std::string("x"));
    const Variant saved = p.get_data();
    h.globals.reset_data();
    EXPECT_EQ(p.DAY, 1);
    p.sync_data(saved);
    EXPECT_EQ(p.get_data(), saved);
    LogCapture log;
    // Only day is given: it is taken over, tier goes back to tier1 instead of keeping tier2, and
    // the missing value is logged.
    p.sync_data(Variant(Dictionary{{"day", 4}}));
    EXPECT_EQ(p.DAY, 4);
    EXPECT_EQ(p.tier, "tier1");
    EXPECT_TRUE(log.contains("lacks 'value'"));
}
