/*
 * Tests the functions that put a loaded save record in order before the game uses it.
 * migrate_save_record fills in entries that older records lack, save_record_problem names what
 * makes a record unusable, and the screening functions correct entries in place and log what they
 * change or find odd. They work on plain Variants, so the tests build small records by hand and
 * compare them afterwards. timestamp_text and array_separator are tested here too.
 */
#include "model/save_record.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "model/wallet.hpp"
#include "model/world_tables.hpp"
#include "support/long_game_record.hpp"

using namespace rudoz;

// The parts are month, day, year, hour, minute and second in UTC; none is padded, so 14:07:09
// becomes 14-7-9.
TEST(SaveRecord, TimestampHasNoLeadingZeros) {
    EXPECT_EQ(timestamp_text(1772719629), "MAR-5-2026-14-7-9");    // 2026-03-05 14:07:09 UTC
    EXPECT_EQ(timestamp_text(1767258303), "JAN-1-2026-9-5-3");     // 2026-01-01 09:05:03 UTC
    EXPECT_EQ(timestamp_text(1798761599), "DEC-31-2026-23-59-59");
}

TEST(SaveRecord, MigrationCompletesOnlyWhatOlderBuildsLacked) {
    const std::vector<std::string> routes = {"healthy", "centipede", "rot", "vampire"};
    const Variant fresh = Dictionary{{"barbecue", Dictionary{{"count", 0}, {"max", 3}}}};
    // Routes missing from an old record start at 0; the others keep their values.
    Variant old = Dictionary{{"form_counter", Dictionary{{"healthy", 12}, {"vampire", 3}}},
                             {"main", Dictionary{{"wallet", Dictionary{}}}}};
    migrate_save_record(old, routes, fresh);
    EXPECT_EQ(old["form_counter"], (Variant(Dictionary{{"healthy", 12}, {"vampire", 3}, {"centipede", 0}, {"rot", 0}})));
    EXPECT_EQ(old["foodcount_perday"], fresh);
    EXPECT_EQ(old["main"]["begging_box_available"], Variant(false));
    // A current record keeps everything it has.
    Variant current = Dictionary{
        {"form_counter", Dictionary{{"healthy", 1}, {"centipede", 2}, {"rot", 3}, {"vampire", 4}}},
        {"foodcount_perday", Dictionary{{"barbecue", Dictionary{{"count", 2}, {"max", 3}}}}},
        {"main", Dictionary{{"begging_box_available", true}}}};
    // The copy is taken before migration: a record that lacks nothing must come out equal, with
    // barbecue's count still 2 and not the 0 of the fresh table.
    Variant before = current;
    migrate_save_record(current, routes, fresh);
    EXPECT_EQ(current, before);
    // Nothing else is added.
    EXPECT_FALSE(old.has("time"));
}

TEST(SaveRecord, ProblemNamesTheFirstUnfitSection) {
    Variant good = test_support::long_game_record(2, 1, 1);
    EXPECT_EQ(save_record_problem(good), "");
    struct Case { std::function<void(Variant&)> damage; std::string problem; };
    // Sections are checked for presence and for type; inside main, single entries such as
    // npc_hunger are required as well.
    const Case cases[] = {
        {[](Variant& r) { r.edit_dict().erase("progress"); }, "the section \"progress\" is missing"},
        {[](Variant& r) { r.set("queue_data", Array{}); }, "the section \"queue_data\" is an array"},
        {[](Variant& r) { r.set("main", "main"); }, "the section \"main\" is a string"},
        {[](Variant& r) { r.edit("main").edit_dict().erase("npc_hunger"); }, "the game record's \"npc_hunger\" is missing"},
        {[](Variant& r) { r = Array{}; }, "the save record is an array, not a dictionary"},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy, so one problem does not hide another and good stays
        // whole for the check after the loop.
        Variant r = good;
        c.damage(r);
        EXPECT_EQ(save_record_problem(r), c.problem);
    }
    Variant no_time = good;
    no_time.edit_dict().erase("time");  // never read back
    EXPECT_EQ(save_record_problem(no_time), "");
}

TEST(SaveRecord, UnknownItemsAreKeptAndMalformedOnesDroppedWithALogLine) {
    // Only barbecue and apple are known here, so the path and grenade count as unknown although
    // their records are well formed.
    auto known = [](std::string_view code) { return code == "barbecue" || code == "apple"; };
    Variant main = Dictionary{
        {"inventory", Variant::array({Variant::array({100, "barbecue", Dictionary{}}),
                                      Variant::array({100, "../../etc/passwd", Dictionary{}}),
                                      Variant::array({5, "apple", Dictionary{}}), "not a record",
                                      Variant::array({5})})},
        {"vending_queue", Variant::array({Variant::array({1, "grenade", Dictionary{}})})},
        {"box_storage", Dictionary{{"busy", Variant::array({Variant::array({1, "apple", Dictionary{}}),
                                                            Variant::array({1, 42, Dictionary{}})})},
                                   {"mall", Array{}}}}};
    LogCapture log;
    // The result counts dropped entries only: the string and [5] in inventory, and the numeric
    // code 42 in busy. The log has two lines more, for the passwd path and grenade, which are
    // unknown but stay.
    EXPECT_EQ(screen_items(main, known), 3u);
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.contains("etc/passwd"));
    EXPECT_EQ(main["inventory"], Variant::array({Variant::array({100, "barbecue", Dictionary{}}),
                                                 Variant::array({100, "../../etc/passwd", Dictionary{}}),
                                                 Variant::array({5, "apple", Dictionary{}})}));
    EXPECT_EQ(main["vending_queue"].size(), 1u);
    EXPECT_EQ(main["box_storage"]["busy"].size(), 1u);

    Variant queue = Dictionary{{"42s1s2", Dictionary{{"itemcode", "apple"}}}, {"43s1s2", Dictionary{{"itemcode", "grenade"}}},
                               {"44s", 7}, {"../timer", Dictionary{{"itemcode", "apple"}}}, {5, Dictionary{{"itemcode", "apple"}}}};
    // Only 42s1s2 survives. grenade is unknown, 7 is no dictionary, and the keys "../timer" and
    // integer 5 are refused although their food, apple, is known.
    EXPECT_EQ(drop_unknown_digestion(queue, known), 4u);
    EXPECT_EQ(queue, (Variant(Dictionary{{"42s1s2", Dictionary{{"itemcode", "apple"}}}})));
}

TEST(SaveRecord, AWalletThatIsNoTableOfCoinsBecomesAnEmptyWalletWithALogLine) {
    struct Case {
        Variant main;
        bool replaced;
    };
    const Dictionary coins = wallet::get_coin_list();
    // The full coin list with two 50s in it; a fit wallet has to come through with these counts
    // unchanged.
    Dictionary some = coins;
    some[Key(int64_t(50))] = Variant(int64_t(2));
    const Case cases[] = {
        {Dictionary{{"wallet", "x"}}, true},
        {Dictionary{{"wallet", Variant::array({1, 2})}}, true},
        {Dictionary{{"inventory", Array{}}}, true},  // no wallet at all
        {Dictionary{{"wallet", some}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main.to_string());
        Variant main = c.main;
        LogCapture log;
        EXPECT_EQ(screen_wallet(main), c.replaced);
        EXPECT_EQ(log.lines().size(), c.replaced ? 1u : 0u);
        // The replacement is the list from get_coin_list with its denominations, not a bare empty
        // dictionary.
        EXPECT_EQ(main["wallet"], c.replaced ? Variant(coins) : Variant(some));
    }
}

TEST(SaveRecord, ContinueLocationGoesOnlyThroughTheSceneTable) {
    struct Case { Variant saved; std::string target; bool reported; };
    const Case cases[] = {
        {world::path_machine, world::path_machine, false},
        {world::path_menu, world::path_map, false},       // the menu opens the map, quietly
        {"/etc/passwd", world::path_map, true},           // never used as a path
        {"game/locations/old_street", world::path_map, true},
        {Variant(), world::path_map, true},
        {12, world::path_map, true},
    };
    for (const auto& c : cases) {
        Variant main = Dictionary{{"curr_loc", c.saved}};
        LogCapture log;
        EXPECT_EQ(continue_location(main), c.target) << c.saved.to_string();
        // The answer is written back to curr_loc too, so a refused path does not remain in the
        // record for the next save.
        EXPECT_EQ(main["curr_loc"].str(), c.target);
        EXPECT_EQ(log.lines().size(), c.reported ? 1u : 0u) << c.saved.to_string();
    }
}

TEST(SaveRecord, ArraySeparatorFlattensDepthFirstWithoutRepeats) {
    Variant into = Array{};
    // Visited as a, b, a, c, b, d; the second a and the second b are already in the result and are
    // skipped.
    array_separator(Variant::array({"a", Variant::array({"b", Variant::array({"a", "c"})}), "b", "d"}), into);
    EXPECT_EQ(into, Variant::array({"a", "b", "c", "d"}));
}
