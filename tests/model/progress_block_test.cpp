/*
 * Tests the progress block, which holds the day, tier, value, notes, facts and cloner queue of a
 * game: how it is reset, written out and read back, also from damaged data. Further tests follow
 * the day into the difficulty numbers and the daily hint notes. ProgressFixture puts its own lore
 * lines and fixed notes into a headless model and counts requests to save. Where a test needs a
 * game in progress it calls start_game first; the others work on the model as built.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/log.hpp"
#include "model/headless.hpp"
#include "model/notes.hpp"
#include "support/dict_keys.hpp"

using namespace rudoz;
using rudoz::test_support::keys_of;

namespace {

struct ProgressFixture : ::testing::Test {
    model_test::Headless h;
    Progression& p = h.progression;
    int saves = 0;
    ProgressFixture() {
        // Counting the requests lets a test tell a call that saved from one that had nothing to
        // write.
        h.model.hooks.update_save = [this] { ++saves; };
        Dictionary lore;
        for (int i = 1; i <= 30; ++i) lore.set(Key(i), "line " + std::to_string(i));
        p.default_notes = Dictionary{{"notes", lore}};
        for (const char* key : {"help1", "police1", "starve1"})
            p.note_refs.set(key, Dictionary{{"text", std::string("fixed ") + key},
                                            {"triggers", Dictionary{}},
                                            {"seen", false},
                                            {"locnode", Variant()}});
    }
    void new_game() {
        h.globals.reset = true;
        h.globals.reset_data();
    }
};

}  // namespace

TEST_F(ProgressFixture, BlocksKeepTheirKeyOrder) {
    EXPECT_EQ(keys_of(p.get_data()), (std::vector<std::string>{"value", "tier", "notes", "day", "dayval", "darray",
                                                               "other_data", "cloner_queue"}));
    // A saved block and a fresh one hold the same eight keys in different orders. The comparison
    // is on lists, so moving a key in either block fails.
    EXPECT_EQ(keys_of(p.reset_data()), (std::vector<std::string>{"day", "dayval", "value", "tier", "notes", "darray",
                                                                 "other_data", "cloner_queue"}));
}

TEST_F(ProgressFixture, NewGameAfterAnotherStartsWithOnlyTheLoreLines) {
    new_game();
    // Leaves traces in the facts, notes, day, tier, value and cloner queue, so that a field the
    // second reset skipped would still show them.
    p.other_data.set("playtime", 99);
    p.other_data.set("formindex", Variant::array({"healthy0"}));
    p.new_note("help1");
    p.DAY = 12;
    p.tier = "tier3";
    p.value = 44.5;
    p.cloner_queue.set("7", Dictionary{{"val", 1}});
    new_game();
    // The reset records the recomputed form before it loads the fresh block,
    // so nothing of the last game stays.
    EXPECT_EQ(keys_of(p.other_data), (std::vector<std::string>{"notes"}));
    EXPECT_EQ(p.other_data["notes"], p.default_notes.get("notes", {}));
    EXPECT_EQ(p.other_data["notes"][30], Variant("line 30"));
    EXPECT_EQ(p.notes, Variant(Dictionary{}));
    EXPECT_EQ(p.DAY, h.globals.STARTER_DAY);
    EXPECT_EQ(p.DAY_VAL, 0);
    EXPECT_EQ(p.tier, "tier1");
    EXPECT_DOUBLE_EQ(p.value, 0);
    EXPECT_EQ(p.cloner_queue, Variant(Dictionary{}));
    EXPECT_EQ(p.darray, p.reset_darrays());
    // A fresh copy: writing the facts leaves the installed lore lines alone.
    p.other_data.edit("notes").set(1, "scribbled");
    EXPECT_EQ(p.default_notes.get("notes", {})[1], Variant("line 1"));
}

TEST_F(ProgressFixture, SyncDataRoundTripsTheBlock) {
    p.DAY = 9;
    p.DAY_VAL = 233;
    p.tier = "tier2";
    p.value = 12.25;
    p.new_note("police1");
    p.other_data.set("death_starve", 2);
    p.darray.edit("tier2").set(50, 3);
    // One table mixes a number and a text as keys; both have to survive the round trip, in this
    // order.
    p.darray.edit("tier2").set("mall", 4);
    p.cloner_queue.set("12", Dictionary{{"item", Variant::array({100, "barbecue", Dictionary{}})}, {"maxval", 60},
                                        {"val", 5}});
    const Variant saved = p.get_data();
    new_game();
    // Makes sure the new game really changed the block. Otherwise the comparison below would pass
    // even if sync_data did nothing.
    ASSERT_NE(p.get_data(), saved);
    p.sync_data(saved);
    EXPECT_EQ(p.get_data(), saved);
    EXPECT_EQ(keys_of(p.darray["tier2"]), (std::vector<std::string>{"50", "mall"}));
}

TEST_F(ProgressFixture, SyncDataOfADamagedBlockFallsBackPerKey) {
    LogCapture log;
    // The day is good, "notes" and "other_data" have the wrong type, and the other keys are
    // absent. Each key is judged alone, so the 5 is kept while the rest fall back to usable
    // values.
    p.sync_data(Variant(Dictionary{{"day", 5}, {"notes", "garbage"}, {"other_data", 3}}));
    EXPECT_EQ(p.DAY, 5);
    EXPECT_EQ(p.tier, "tier1");
    EXPECT_TRUE(p.notes.is_dict());
    EXPECT_TRUE(p.other_data.is_dict());
    EXPECT_TRUE(p.cloner_queue.is_dict());
    EXPECT_TRUE(log.contains("progress block lacks 'tier'"));
    p.sync_data(Variant("not a block"));
    // With no dictionary at all, the day goes back to the starter day and the 5 loaded before does
    // not linger.
    EXPECT_EQ(p.DAY, h.globals.STARTER_DAY);
    p.new_note("help1");  // still usable
    EXPECT_TRUE(p.notes.has("help1"));
}

TEST_F(ProgressFixture, SyncDataHoldsAnEditedDayWhereTheClockCanCount) {
    LogCapture log;
    h.start_game();
    // INT64_MAX leaves no room to count one day further, so both numbers are pulled down to their
    // limits and the change is logged.
    p.sync_data(Variant(Dictionary{{"day", INT64_MAX}, {"dayval", INT64_MAX}}));
    EXPECT_EQ(p.DAY, Progression::MAX_SAVED_DAY);
    EXPECT_EQ(p.DAY_VAL, Progression::DAY_MAX);
    EXPECT_TRUE(log.contains("out of range"));
    h.seconds(2);  // the day ends at once, as it would for any day at its last second
    // The limit applies to loading, not to the running clock, so the day moves on by one past it
    // without overflow.
    EXPECT_EQ(p.DAY, Progression::MAX_SAVED_DAY + 1);
    p.sync_data(Variant(Dictionary{{"day", 12}, {"dayval", -5}}));
    EXPECT_EQ(p.DAY, 12);
    // A negative time of day becomes 0, while the valid day beside it is kept.
    EXPECT_EQ(p.DAY_VAL, 0);
}

TEST_F(ProgressFixture, DifficultyFollowsTheDayAndTheRoute) {
    p.DAY = 20;
    // The route comes from the current form. On the same day 20 the hunger rate is -3 for this
    // form, -1 for a "healthy" one and -2 for the base form.
    h.transform.current_form = "default2";
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -3);
    EXPECT_EQ(h.digest.data.thirst_rateplus, -3);
    EXPECT_EQ(h.digest.data.hunger_maxbaseplus, 50);
    EXPECT_EQ(h.digest.data.thirst_maxbaseplus, 40);
    h.transform.current_form = "healthy4";
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -1);
    // The base form must not pass for a form of the "healthy" route, though its key begins with
    // that word: the rate is -2 here and not -1.
    h.transform.current_form = Transform::BASE;
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -2);
    p.DAY = 600;
    p.update_progress();
    EXPECT_EQ(h.digest.data.hunger_rateplus, -64);
    // This value is computed from the curve, minus eight times its result, and so follows a change
    // of the curve; the plain numbers above do not.
    EXPECT_EQ(h.digest.data.thirst_maxbaseplus, -Progression::custom_bucket_curve(600) * 8);
}

TEST_F(ProgressFixture, TheProgressTimerRunsTheCurveOnlyInAGame) {
    p.DAY = 50;
    // Three seconds without a game leave the rate at 0 although the day is 50, so the timer may
    // run but must not apply the curve yet.
    h.seconds(3);
    EXPECT_EQ(h.digest.data.hunger_rateplus, 0);
    h.start_game();
    // One and a half seconds of play are enough for the timer to apply day 50.
    h.seconds(1.5);
    EXPECT_EQ(h.digest.data.hunger_rateplus, -6);
    EXPECT_EQ(h.digest.data.hunger_maxbaseplus, 210);
}

TEST_F(ProgressFixture, FixedNotesAndUnknownKeys) {
    p.new_note("help1");
    p.notes.edit("help1").set("seen", true);
    // The key is there already, so the second call must leave the note alone and keep it marked as
    // seen.
    p.new_note("help1");
    EXPECT_TRUE(p.notes["help1"]["seen"].as_bool());
    EXPECT_EQ(p.notes["help1"]["triggers"], Variant(Dictionary{}));
    LogCapture log;
    // "help2" is not among the fixed notes installed by the fixture, so there is nothing to copy,
    // and the log names the key.
    p.new_note("help2");
    EXPECT_FALSE(p.notes.has("help2"));
    EXPECT_TRUE(log.contains("help2"));
    // A note that brings its own text needs no entry in the table.
    p.new_note("fday1", std::string("a text of its own"));
    EXPECT_EQ(p.notes["fday1"], Variant(notes::make_note("a text of its own")));
}

TEST_F(ProgressFixture, HintNoteSavesOnceAndOnlyWhenWritten) {
    h.start_game();
    p.DAY = 3;
    // With no amounts to offer, no hint can be written, and a call that writes nothing must not
    // ask for a save either.
    h.vender.dynamiclist.clear();
    p.get_daily_random_food_hint_note_from_route("healthy");  // no amount of any route
    EXPECT_FALSE(p.notes.has("fday3"));
    EXPECT_EQ(saves, 0);
    h.vender.create_dynamiclist();
    p.get_daily_random_food_hint_note_from_route("healthy");
    ASSERT_TRUE(p.notes.has("fday3"));
    EXPECT_EQ(saves, 1);
    const std::string& text = p.notes["fday3"]["text"].str();
    EXPECT_EQ(text.rfind("Day 3\n\nHey! \n\nYou may try these coin combinations:\n", 0), 0u);
    EXPECT_NE(text.find("[color=#6EFF11]"), std::string::npos);
    // Every amount shown buys a "healthy" food.
    const std::string open = "[color=#6EFF11]";
    int shown = 0;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1), ++shown) {
        // The number parser stops at the bracket of the closing tag, so the amount need not be cut
        // out first.
        const int64_t amount = std::stoll(text.substr(at + open.size()));
        auto id = h.vender.dynamiclist.at(amount);
        ASSERT_TRUE(id.has_value()) << amount;
        EXPECT_EQ(food_units(*id).route, Route::Healthy) << amount;
    }
    EXPECT_EQ(shown, 5);
    // A hint for day 3 exists, so this call writes nothing and the save count stays at 1.
    p.get_daily_random_food_hint_note_from_route();
    EXPECT_EQ(saves, 1);
    p.DAY = 6;
    p.get_daily_random_food_hint_note_from_route("alien");
    // The new day's hint marks the old one as seen, and both changes go out with a single save.
    EXPECT_TRUE(p.notes["fday3"]["seen"].as_bool());
    EXPECT_FALSE(p.notes["fday6"]["seen"].as_bool());
    EXPECT_EQ(saves, 2);
}

TEST_F(ProgressFixture, HintNoteLeavesTheDaysSeededDrawsAlone) {
    h.start_game();
    h.vender.create_dynamiclist();
    p.DAY = 3;
    h.globals.rng.set_seed(4821337700012);
    const uint64_t expected = h.globals.rng.next_u64();
    h.globals.rng.set_seed(4821337700012);
    // No route is given, so the hint has to draw one as well as its amounts. None of these draws
    // may come from the shared generator: with the same seed, its next number must be the one read
    // before.
    p.get_daily_random_food_hint_note_from_route();
    EXPECT_EQ(h.globals.rng.next_u64(), expected);
}

TEST_F(ProgressFixture, TranslatedHintPieces) {
    h.start_game();
    h.vender.create_dynamiclist();
    p.DAY = 9;
    h.model.hooks.translate_text = [](std::string_view s) {
        if (s == "Day %s") return std::string("第%s天");
        // Matches the beginning only, because the word that ends the sentence is drawn and already
        // in place.
        if (s.rfind("\nI find these ones particularly ", 0) == 0) return std::string("\n~索菲亚");
        return std::string(s);
    };
    p.get_daily_random_food_hint_note_from_route("unhealthy");
    const std::string& text = p.notes["fday9"]["text"].str();
    EXPECT_EQ(text.rfind("第9天", 0), 0u);
    // The amounts end with a line break and the translated ending begins with one, which makes the
    // two before the signature. The greeting has no translation here and passes through unchanged.
    EXPECT_TRUE(text.ends_with("[/color]\n\n~索菲亚")) << text;
}

TEST_F(ProgressFixture, DebugLines) {
    p.add_line("one");
    // An empty line still adds its line break, so it shows as a blank row.
    p.add_line("");
    EXPECT_EQ(p.debug_text, "one\n\n");
}
