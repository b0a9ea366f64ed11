// The forest tale read through the real dialogue box: typed slides, choice
// buttons clicked, responses, down to an ending.
#include <gtest/gtest.h>

#include <set>

#include "engine/json.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/story/dscript.hpp"
#include "game/story/story_path.hpp"
#include "tests/game/narrative_stage.hpp"

using namespace rudoz;

namespace {

// A narrative stage holding one dialogue box. Whatever the box reports through finished lands in
// outcomes, so a non-empty outcomes means the story is over. The connected lambda keeps this, so
// the object must stay in place.
struct StoryBox : test::NarrativeStage {
    DialogueUi* box = add<DialogueUi>("game/dialogue/dialogue_ui");
    std::vector<Variant> outcomes;
    StoryBox() {
        box->finished.connect([this](Variant v) { outcomes.push_back(v); });
        globals.text_speed = 0.01;
    }
    // Clicks through typed slides until choices show or the story ends.
    void read_on() {
        // The cap of 40 rounds turns a stuck box into a failed assertion in the caller instead of
        // an endless loop.
        for (int guard = 0; guard < 40 && outcomes.empty() && !box->choice(1)->visible(); ++guard) {
            tree.advance(6.0);  // the slide is typed out
            action("ui_accept");
        }
    }
};

}  // namespace

TEST(StoryThroughTheBox, TheTaleRunsToItsTrueEnding) {
    StoryBox t;
    DScript script;
    t.box->initialize(script.story);
    t.box->init_start(DScript::ARC, DScript::START);
    EXPECT_EQ(t.box->content()->text(), script.story[DScript::ARC]["prologue"]["content"].at(0).str());

    // The way through the flight: first choices everywhere, the third at the monster.
    int choices = 0;
    while (t.outcomes.empty()) {
        t.read_on();
        // Reading the last response can end the story, and then no choice buttons are left to
        // assert on.
        if (!t.outcomes.empty()) break;
        ASSERT_LT(choices, 40);
        const bool monster = t.box->story()->curr_key == "finalMonsterEncounter";
        ASSERT_TRUE(t.box->choice(monster ? 3 : 1)->visible());
        if (t.box->story()->curr_key == "endingEscape") {
            EXPECT_FALSE(t.box->choice(2)->visible());
        }
        t.click(t.box->choice(monster ? 3 : 1));
        ++choices;
        // curr_key stays on the ending node while the response to its choice plays, so the rating
        // slide is found here at index 1.
        if (t.box->story()->curr_key == "endingEscape" && t.box->story()->response_playing) {
            EXPECT_EQ(t.box->story()->slides().at(1).str(), "[b]TRUE ENDING![/b]");
        }
    }
    EXPECT_EQ(t.outcomes, std::vector<Variant>{Variant("EndEscape")});
    EXPECT_GE(choices, 29) << "at least 28 choices to an ending node, then its one choice";
}

TEST(StoryThroughTheBox, EachReadingDrawsOneOfTheNodesVariants) {
    StoryBox t;
    const Variant story = *parse_json_variant(R"({"alley": {
        "bin||v1": {"content": ["The bin smells of oranges."], "outcome": "Out"},
        "bin||v2": {"content": ["The bin smells of somebody's birthday."], "outcome": "Out"},
        "bin||v3": {"content": ["The bin is warm, as if it had eaten."], "outcome": "Out"}}})");
    t.box->initialize(story);
    std::set<std::string> lines;
    // If the draw is even, 40 readings miss a given variant with odds of (2/3)^40, about 1 in 11
    // million, so a chance failure is negligible.
    for (int i = 0; i < 40; ++i) {
        // read_on() stops at once while outcomes holds anything, so the previous reading's result
        // must go first.
        t.outcomes.clear();
        t.box->init_start("alley", "bin");
        lines.insert(t.box->story()->current_text());
        t.read_on();
        ASSERT_EQ(t.outcomes, std::vector<Variant>{Variant("Out")});
        t.box->hide_dialogue();
    }
    EXPECT_EQ(lines.size(), 3u);
}
