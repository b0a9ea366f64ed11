/*
 * Exercises the rules that put notes on the board, using plain dictionaries and no running game.
 * new_note writes a given text or copies a fixed note from a reference table, while
 * daily_hint_note builds a hint under "fday" plus the day from a list of coin amounts and marks
 * older hints as seen. HintFixture supplies the amounts, the routes and a seeded generator, so the
 * random draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/log.hpp"
#include "model/notes.hpp"

using namespace rudoz;
using namespace rudoz::notes;

namespace {

// The keys are those of a complete fixed note, since new_note copies an entry as it is, "locnode"
// included.
Dictionary fixed_notes() {
    Dictionary refs;
    for (const char* key : {"help1", "police1", "starve1"})
        refs.set(key, Dictionary{{"text", std::string("fixed ") + key},
                                 {"triggers", Dictionary{}},
                                 {"seen", false},
                                 {"locnode", Variant()}});
    return refs;
}

// A small coin-amount list: the "healthy" foods are the apple seeds.
struct HintFixture : ::testing::Test {
    Dictionary notes;
    HintSources src;
    Rng rng{7};
    HintFixture() {
        src.day = 3;
        src.routes = {"default", "healthy", "unhealthy"};
        src.amounts = {{131, "onehundappleseeds"}, {88, "barbecue"},          {240, "twohundappleseeds"},
                       {333, "threehundappleseeds"}, {41, "fiftyappleseeds"}, {460, "fourhundappleseeds"},
                       {555, "fivehundappleseeds"},  {97, "ratonstick"}};
        // Decides the route from the code's text: six of the eight amounts are "healthy", one more
        // than a hint may show, a single one is "unhealthy", and "default" matches none. The tests
        // for the limit, the short list and the empty route rest on these numbers.
        src.has_route = [](std::string_view code, std::string_view route) {
            const bool seeds = code.find("appleseeds") != std::string_view::npos;
            if (route == "healthy") return seeds;
            if (route == "unhealthy") return code == "ratonstick";
            return false;
        };
    }
    const std::string& text(const std::string& key) { return notes[key]["text"].str(); }
};

}  // namespace

TEST(Notes, NewNoteWithATextReplaces) {
    Dictionary notes;
    EXPECT_TRUE(new_note(notes, {}, "x", "first"));
    notes["x"].set("seen", true);
    EXPECT_TRUE(new_note(notes, {}, "x", "second"));
    // The whole note is replaced, so the "seen" mark set in between is gone and the new text
    // counts as unread.
    EXPECT_EQ(Variant(notes["x"]), Variant(make_note("second")));
    EXPECT_EQ(notes["x"].dict().keys().size(), 3u);
}

TEST(Notes, FixedNoteIsCopiedOnceAndKeptEvenWhenSeen) {
    const Dictionary refs = fixed_notes();
    Dictionary notes;
    EXPECT_TRUE(new_note(notes, refs, "help1"));
    EXPECT_EQ(notes["help1"], refs.get("help1", {}));
    notes["help1"].set("seen", true);
    // False means that the key is on the board already. Copying again would turn a note the player
    // has read back into an unread one.
    EXPECT_FALSE(new_note(notes, refs, "help1"));
    EXPECT_TRUE(notes["help1"]["seen"].as_bool());
    EXPECT_TRUE(refs.get("help1", {})["seen"] == Variant(false));  // the copy, not the table, changed
}

TEST(Notes, UnknownFixedNoteIsALoggedNoOp) {
    LogCapture log;
    Dictionary notes{{"help1", make_note("kept")}};
    EXPECT_FALSE(new_note(notes, fixed_notes(), "nosuchnote"));
    EXPECT_FALSE(new_note(notes, {}, "help1"));  // no table installed: nothing to copy
    EXPECT_EQ(notes.size(), 1u);
    // Both calls must leave a trace, also the second one, whose key is on the board but not in the
    // empty table.
    EXPECT_EQ(log.count("new_note"), 2u);
}

TEST(Notes, HintTextLayout) {
    const std::string t = hint_text(12, {131, 240}, "satisfying", nullptr);
    EXPECT_EQ(t,
              "Day 12\n\nHey! \n\nYou may try these coin combinations:\n"
              "[color=#6EFF11]131[/color]\n[color=#6EFF11]240[/color]\n"
              "\nI find these ones particularly satisfying!\n\n~Sophia");
    // Records what is sent for translation, and in which order.
    std::vector<std::string> asked;
    auto tr = [&](std::string_view s) {
        asked.emplace_back(s);
        return s == "Day %s" ? std::string("第%s天") : std::string(s);
    };
    // The pattern is translated before the number goes in: "Day %s" becomes "第%s天" and then "第6天".
    EXPECT_EQ(hint_text(6, {1}, "consuming", tr).rfind("第6天", 0), 0u);
    // The closing line is the opposite case: its word is already in place when it is sent for
    // translation, so a translation has to match the full sentence for each word.
    EXPECT_EQ(asked, (std::vector<std::string>{"Day %s", "\n\nHey! \n\nYou may try these coin combinations:\n",
                                               "\nI find these ones particularly consuming!\n\n~Sophia"}));
}

TEST_F(HintFixture, GivenRouteListsAtMostFiveOfItsAmounts) {
    ASSERT_TRUE(daily_hint_note(notes, src, rng, "healthy"));
    const std::string& t = text("fday3");
    EXPECT_FALSE(notes["fday3"]["seen"].as_bool());
    std::set<std::string> shown;
    const std::string open = "[color=#6EFF11]";
    // Collects the text between each opening tag and its closing tag. As a set drops repeats, a
    // size of five also proves that no amount is listed twice.
    for (size_t at = t.find(open); at != std::string::npos; at = t.find(open, at + 1)) {
        const size_t from = at + open.size();
        shown.insert(t.substr(from, t.find("[/color]", from) - from));
    }
    EXPECT_EQ(shown.size(), 5u);
    // 88 belongs to neither food route here and 97 is "unhealthy", so either one would mean that
    // the route filter failed.
    for (const auto& a : shown) EXPECT_TRUE(a != "88" && a != "97") << a;
    bool word_found = false;
    for (const char* w : HINT_WORDS)
        word_found |= t.find(std::string("particularly ") + w + "!") != std::string::npos;
    EXPECT_TRUE(word_found);
}

TEST_F(HintFixture, FewerAmountsThanFiveAreAllShown) {
    ASSERT_TRUE(daily_hint_note(notes, src, rng, "unhealthy"));
    // One amount is all this route has; the list stays short and is not filled up with amounts of
    // other routes.
    EXPECT_NE(text("fday3").find("[color=#6EFF11]97[/color]\n"), std::string::npos);
    EXPECT_EQ(text("fday3").find("[color=#6EFF11]131"), std::string::npos);
}

TEST_F(HintFixture, SecondCallTheSameDayChangesNothing) {
    ASSERT_TRUE(daily_hint_note(notes, src, rng, "healthy"));
    const Dictionary before = notes;
    // Asking for another route shows that the day's key alone blocks the second hint.
    EXPECT_FALSE(daily_hint_note(notes, src, rng, "unhealthy"));
    EXPECT_EQ(notes, before);
    EXPECT_EQ(text("fday3"), before.get("fday3", {})["text"].str());
}

TEST_F(HintFixture, RouteWithoutAmountsAddsNothingButOlderHintsStillLeave) {
    notes.set("fday0", make_note("old"));
    notes.set("help1", make_note("help"));
    // False says that no hint was added, not that the board is unchanged: "fday0" is marked as
    // seen all the same. "help1" is no daily hint and keeps its state.
    EXPECT_FALSE(daily_hint_note(notes, src, rng, "default"));
    EXPECT_FALSE(notes.has("fday3"));
    EXPECT_TRUE(notes["fday0"]["seen"].as_bool());
    EXPECT_FALSE(notes["help1"]["seen"].as_bool());
    src.amounts.clear();
    EXPECT_FALSE(daily_hint_note(notes, src, rng, "healthy"));
    EXPECT_FALSE(daily_hint_note(notes, src, rng, "no-such-route"));
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(HintFixture, TodaysHintStaysOnTheBoardAndTheRouteIsDrawnWhenNotGiven) {
    notes.set("fday3", make_note("today"));
    // Even without a new note, the marking of older hints must pass over the one for the current
    // day.
    EXPECT_FALSE(daily_hint_note(notes, src, rng));
    EXPECT_FALSE(notes["fday3"]["seen"].as_bool());
    // Drawn routes: over many days every route of the list comes up, and a day
    // drawing "default" (no amounts here) writes nothing.
    int written = 0;
    // Days 4 to 399 make 396 calls. Staying below 396 proves that some day drew "default", and
    // more than 150 written notes leave wide room around the two thirds, 264, that an even draw
    // among three routes would give.
    for (int day = 4; day < 400; ++day) {
        src.day = day;
        written += daily_hint_note(notes, src, rng);
    }
    EXPECT_GT(written, 150);
    EXPECT_LT(written, 396);
    EXPECT_TRUE(notes["fday3"]["seen"].as_bool());
    src.day = 400;
    // The route is given here so that day 400 is sure to write a hint, whatever the generator
    // would draw.
    ASSERT_TRUE(daily_hint_note(notes, src, rng, "healthy"));
    size_t unseen = 0;
    for (const auto& [k, n] : notes) unseen += !n["seen"].as_bool();
    EXPECT_EQ(unseen, 1u);  // only the latest hint is pinned
}
