/*
 * Walks the story logic without any interface. The fixture loads the tale into a StoryPath and
 * gathers what finished reports; a test then alternates read_through(), which plays slides up to
 * the next choice or the end, with press_choice(). shortest_route() works out the choice numbers
 * from the raw story data, so the endings can be reached without written-out routes. The remaining
 * tests feed a small inline story to DialogueReader and to a StoryPath with auto_play off, and
 * load a missing file.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "engine/json.hpp"
#include "game/story/dscript.hpp"
#include "game/story/story_path.hpp"

using namespace rudoz;

namespace {

Variant parse(const char* text) { return *parse_json_variant(text); }

// Plays slides to the end of the node (or response) showing now.
void read_through(StoryPath& path) {
    // The cap of 50 stops a path that never reaches a choice; callers then fail on their own
    // checks.
    for (int guard = 0; guard < 50 && path.active() && !path.choosing(); ++guard) path.next_slide();
}

// The choice numbers that lead from "prologue" to `target` by the fewest choices.
std::vector<int> shortest_route(const Variant& arc, const std::string& target) {
    // Breadth-first search: came_from maps a node to the node and choice that first reached it,
    // and doubles as the visited set, so loops in the tale do not run forever and the first way
    // found is the shortest.
    std::map<std::string, std::pair<std::string, int>> came_from;
    std::deque<std::string> todo{"prologue"};
    came_from["prologue"] = {"", 0};
    while (!todo.empty()) {
        const std::string at = todo.front();
        todo.pop_front();
        if (at == target) break;
        for (int n = 1; n <= 5; ++n) {
            const Variant& c = arc[Key(at)][Key("choice" + std::to_string(n))];
            if (!c.is_dict()) continue;
            const std::string next = c["outcome"].str();
            if (came_from.count(next)) continue;
            came_from[next] = {at, n};
            // An outcome that is no node of the arc is not searched further: it can be a target
            // but has no choices to follow.
            if (arc.has(Key(next))) todo.push_back(next);
        }
    }
    std::vector<int> route;
    // Walks back from the target, putting each choice in front: a node reached by choice 2 and
    // then choice 1 gives {1}, then {2, 1}. at() throws if the target was never reached.
    for (std::string at = target; at != "prologue"; at = came_from.at(at).first)
        route.insert(route.begin(), came_from.at(at).second);
    return route;
}

struct StoryFixture : ::testing::Test {
    StoryFixture() {
        path.initialize(script.story);
        path.finished.connect([this](const Variant& v) { outcomes.push_back(v); });
    }
    DScript script;
    StoryPath path;
    std::vector<Variant> outcomes;
};

}  // namespace

TEST_F(StoryFixture, TheForestTaleHasItsNodesAndEveryEndingIsReached) {
    const Variant& arc = script.story[DScript::ARC];
    ASSERT_EQ(arc.size(), 39u);
    const std::map<std::string, std::pair<std::string, std::string>> endings = {
        {"endingRedemption", {"EndRedemption", "PERFECT ENDING"}},
        {"endingSacrifice", {"EndSacrifice", "GOOD ENDING"}},
        {"endingEscape", {"EndEscape", "TRUE ENDING!"}},
        {"endingCorruption", {"EndCorrupt", "BAD ENDING"}},
        {"endingDespair", {"EndDespair", "WORST ENDING"}}};
    for (const auto& [node, end] : endings) {
        SCOPED_TRACE(node);
        outcomes.clear();
        const std::vector<int> route = shortest_route(arc, node);
        EXPECT_EQ(route.size(), 27u) << "the shortest way to an ending node";
        path.init_start(DScript::ARC, DScript::START);
        for (int n : route) {
            read_through(path);
            ASSERT_TRUE(path.choosing()) << path.curr_key;
            path.press_choice(n);
        }
        read_through(path);
        ASSERT_EQ(path.curr_key, node);
        // An ending node offers one choice, whose response is three slides with the rating at
        // index 1. The outcome is reported only after the last of them, hence the check for empty
        // outcomes before read_through().
        ASSERT_EQ(path.shown_choices().size(), 1u);
        path.press_choice(1);
        ASSERT_EQ(path.slides().size(), 3u);
        EXPECT_EQ(path.slides()[1].str(), "[b]" + end.second + "[/b]");
        EXPECT_EQ(path.slides()[2].str(), "[i]To be continued...[/i]");
        EXPECT_TRUE(outcomes.empty()) << "the rating plays before the story ends";
        read_through(path);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].str(), end.first);
        EXPECT_FALSE(path.active());
    }
}

TEST_F(StoryFixture, ShortEndingsLoopsAndOneStepBack) {
    path.init_start(DScript::ARC, DScript::START);
    read_through(path);
    path.press_choice(2);  // prologue -> confusedCall
    read_through(path);
    EXPECT_EQ(path.curr_key, "confusedCall");
    ASSERT_EQ(path.shown_choices().size(), 1u);
    path.press_choice(1);
    read_through(path);
    EXPECT_EQ(path.curr_key, "rising");
    path.press_choice(1);
    read_through(path);
    EXPECT_EQ(path.curr_key, "followTrail");

    // Back from the first slide goes to the node that was left, at its last slide;
    // going back again returns to where we were: only one step is remembered.
    path.press_choice(1);
    ASSERT_EQ(path.slides().size(), 1u) << "a one-line response";
    path.next_slide();
    ASSERT_EQ(path.curr_key, "murmurWind");
    EXPECT_EQ(path.index(), 0);
    path.prev_slide();
    EXPECT_EQ(path.curr_key, "followTrail");
    EXPECT_EQ(path.index(), 4);
    // Index 4 down to 0 takes four steps; the fifth step back, from the first slide, is the one
    // that changes node.
    for (int i = 0; i < 4; ++i) path.prev_slide();
    path.prev_slide();
    EXPECT_EQ(path.curr_key, "murmurWind");

    path.init_next("followTrail");
    read_through(path);
    path.press_choice(2);
    read_through(path);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].str(), "smallPath");
}

TEST(StoryReaderTest, VariantsEmptyChoicesAndOutcomes) {
    const Variant story = parse(R"({"a": {
        "start||v1": {"content": ["one"], "outcome": "mid"},
        "start||v2": {"content": ["two"], "outcome": "mid"},
        "mid": {"content": ["m1", "m2"], "outcome": "ignored",
                "choice1": {"choice": "", "response": [], "outcome": "hidden"},
                "choice2": {"choice": "Go", "response": [], "outcome": "last"}},
        "last": {"content": ["end"]}}})");
    DialogueReader reader;
    reader.init_pre(story);
    // init_pre() gives a key without a variant the suffix ||v1, yet the reader is still asked for
    // it by its bare name.
    EXPECT_TRUE(reader.story()["a"].has("mid||v1"));
    EXPECT_FALSE(reader.story()["a"].has("mid"));
    EXPECT_FALSE(reader.is_end("a", "mid"));
    EXPECT_TRUE(reader.is_end("a", "nowhere"));

    std::set<std::string> seen;
    // With two variants and even draws, 64 readings all alike have odds of 1 in 2^63.
    for (int i = 0; i < 64; ++i) {
        reader.init_read("a", "start");
        seen.insert(reader.get_story_content().at(0).str());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two"}));
    // Passing false turns the draw off and takes v1.
    reader.init_read("a", "start", false);
    EXPECT_EQ(reader.curr_full_key, "start||v1");

    reader.init_read("a", "mid");
    EXPECT_EQ(reader.get_outcome().str(), "$choices") << "choices win over the node's outcome";
    const Array choices = reader.get_choices();
    // choice1 has empty text and is left out, so only choice2 counts.
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]["title"].str(), "choice2");
    EXPECT_TRUE(reader.get_choice_content(3).is_null());
    reader.init_read("a", "last");
    EXPECT_TRUE(reader.get_outcome().is_null());

    // With auto_play off every move is the host's: finished carries the next key.
    StoryPath path;
    path.auto_play = false;
    path.initialize(story);
    std::vector<Variant> out;
    path.finished.connect([&](const Variant& v) { out.push_back(v); });
    path.init_start("a", "start");
    path.next_slide();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].str(), "mid");
    path.init_next("mid");
    // Two slides need two steps: the first shows m2, the second opens the choices.
    path.next_slide();
    path.next_slide();
    ASSERT_TRUE(path.choosing());
    path.press_choice(1);  // no text: not a choice
    EXPECT_TRUE(path.choosing());
    // The response is empty, so the outcome is reported by the press itself.
    path.press_choice(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].str(), "last");
    path.init_next("last");
    path.next_slide();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(out[2].is_null());
}

TEST(StoryReaderTest, AMissingTableLeavesAnEmptyStory) {
    DScript broken("/nonexistent/story.json");
    EXPECT_TRUE(broken.story.is_dict());
    EXPECT_EQ(broken.story.size(), 0u);
}
