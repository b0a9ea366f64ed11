// The dialogue box driven headless: typing at the text speed, skipping, going
// back, keys and clicks, custom choices and their outcomes, bad talks.
#include "game/dialogue/dialogue_ui.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/dialogue/talk_text.hpp"
#include "model/content.hpp"
#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

// Builds the list of slides as a Variant array, the form in which init_talk takes them. The array
// is moved in, as it is not needed afterwards.
Variant slides(std::initializer_list<const char*> texts) {
    Array a;
    for (const char* t : texts) a.emplace_back(t);
    return Variant(std::move(a));
}

// A stage with one dialogue box that notes every answer of `finished` in `outcomes`, in order. The
// handler keeps `this`, so a Talk must stay where it was built. The speed of 0.05 s a character is
// set before a talk starts, and the times in the tests are reckoned from it.
struct Talk : NarrativeStage {
    DialogueUi* box = add<DialogueUi>("game/dialogue/dialogue_ui");
    std::vector<Variant> outcomes;
    Talk() {
        globals.text_speed = 0.05;
        box->finished.connect([this](Variant o) { outcomes.push_back(o); });
    }
    // The box has a tween only while a slide is typing, so its presence serves as the sign of it.
    bool typing() const { return box->current_tween() != nullptr; }
    // Counts the characters typed so far; -1 stands for the whole text.
    int64_t shown() const { return box->content()->visible_characters(); }
};

}  // namespace

TEST(TalkText, TypingLengthLeavesOutOnlyTheTalkCodes) {
    struct Case {
        const char* text;
        int64_t length;
    } cases[] = {
        {"[center]ab", 2},
        {"[color=#fff125]ab[/color]", 2},
        {"[color=f0579c]ab", 16},  // an unlisted tag counts its 14 characters
        {"a\nb[animation]", 2},
        {"日本語", 3},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(typing_length(c.text), c.length) << c.text;
}

TEST(TalkText, PlaceholdersAndFilters) {
    Variant record = Dictionary{{"entrance_item", "750"}, {"manly_item", "omelette"}};
    // A value that is a number is read as a sum of money and gets "yen"; a value that is an item
    // code is replaced by the item's title, as the next lines show.
    EXPECT_EQ(fill_talk_text("Bring %%ITEM%%.", record, {}), "Bring 750 yen.");
    EXPECT_EQ(fill_talk_text("%%MANLY%%!", record, {}), Content::get_title("omelette") + "!");
    record.set("entrance_item", "omelette");
    // Every occurrence is replaced, not just the first, and the same holds for the names in the
    // filter dictionary.
    EXPECT_EQ(fill_talk_text("%%ITEM%% and %%ITEM%%", record, {}),
              Content::get_title("omelette") + " and " + Content::get_title("omelette"));
    EXPECT_EQ(fill_talk_text("Hi NAME, NAME.", record, Dictionary{{"NAME", "Rudoz"}}), "Hi Rudoz, Rudoz.");
    // Without a record the placeholder turns into question marks, so its raw code never reaches
    // the player.
    EXPECT_EQ(fill_talk_text("no %%ITEM%% here?", Variant(), {}), "no ?????? here?");
}

TEST(DialogueUi, ThreeSlideTalkTypedSkippedAndFinished) {
    Talk t;
    EXPECT_FALSE(t.box->visible());
    EXPECT_FALSE(t.globals.dialogue_active);

    t.box->init_talk(slides({"One two three.", "Second slide.", "Last."}), "landlord");
    EXPECT_TRUE(t.box->visible());
    EXPECT_TRUE(t.globals.dialogue_active);
    EXPECT_TRUE(t.box->blocker()->visible());
    EXPECT_TRUE(t.box->more()->visible());
    EXPECT_EQ(t.shown(), 0);
    EXPECT_TRUE(t.typing());

    // 14 characters at 0.05 s each: 0.3 s shows 6 of them.
    t.tree.advance(0.3);
    EXPECT_EQ(t.shown(), 6);
    // Next while typing shows the whole slide at once.
    t.box->next_slide();
    EXPECT_FALSE(t.typing());
    EXPECT_EQ(t.shown(), -1);
    EXPECT_EQ(t.box->index(), 0);

    // Next again: the second slide types out by itself.
    t.action("ui_right");
    EXPECT_EQ(t.box->index(), 1);
    EXPECT_TRUE(t.typing());
    // "Second slide." has 13 characters and takes 0.65 s, so the typing is over without a key. The
    // click that follows therefore moves on instead of completing the text.
    t.tree.advance(0.7);
    EXPECT_FALSE(t.typing());
    EXPECT_TRUE(t.box->more()->visible());

    // A click on the box moves to the last slide; "more" goes away.
    t.click(t.box->base_click());
    EXPECT_EQ(t.box->index(), 2);
    EXPECT_FALSE(t.box->more()->visible());
    EXPECT_EQ(t.box->content()->text(), "Last.");
    t.action("ui_accept");  // completes the typing
    EXPECT_TRUE(t.outcomes.empty());
    t.action("ui_accept");  // ends the talk
    ASSERT_EQ(t.outcomes.size(), 1u);
    EXPECT_EQ(t.outcomes[0], Variant("landlord"));

    // An ended talk takes no more keys or clicks; the host closes it.
    t.action("ui_accept");
    t.click(t.box->base_click());
    EXPECT_EQ(t.outcomes.size(), 1u);
    // The end of the talk is only reported. The box stays open and the flag stays set until
    // hide_dialogue, which lets the host do its part first.
    EXPECT_TRUE(t.globals.dialogue_active);
    t.box->hide_dialogue();
    EXPECT_FALSE(t.globals.dialogue_active);
    EXPECT_FALSE(t.box->visible());
    EXPECT_FALSE(t.box->blocker()->visible());
}

TEST(DialogueUi, TypingFollowsTheTextSpeed) {
    Talk t;
    // Replaces the speed set by the stage and has to come before init_talk, where the typing
    // begins.
    t.globals.text_speed = 0.1;
    t.box->init_talk(slides({"ten chars!"}), "k");
    // Ten characters at 0.1 s take 1.0 s: 0.9 s shows nine, and the further 0.15 s goes past the
    // end, where the count becomes -1.
    t.tree.advance(0.9);
    EXPECT_TRUE(t.typing());
    EXPECT_EQ(t.shown(), 9);
    t.tree.advance(0.15);
    EXPECT_FALSE(t.typing());
    EXPECT_EQ(t.shown(), -1);
}

TEST(DialogueUi, OneSlideTalkAndGoingBack) {
    Talk t;
    t.box->init_talk(slides({"Only this."}), "k");
    EXPECT_FALSE(t.box->more()->visible());
    t.action("ui_left");  // completes the typing, stays
    EXPECT_FALSE(t.typing());
    t.action("ui_left");  // the first slide: nothing
    EXPECT_EQ(t.box->index(), 0);
    EXPECT_TRUE(t.outcomes.empty());
    // The typing is already complete, so a single key goes past the only slide and ends the talk.
    t.action("ui_right");
    EXPECT_EQ(t.outcomes.size(), 1u);

    // The box takes a new talk after a finished one without being hidden in between.
    t.box->init_talk(slides({"a", "b"}), "k2");
    // One letter needs 0.05 s, so the next key changes the slide and is not used up by completing
    // the typing.
    t.tree.advance(0.2);
    t.action("ui_right");
    EXPECT_EQ(t.box->index(), 1);
    t.tree.advance(0.2);
    t.action("ui_left");
    EXPECT_EQ(t.box->index(), 0);
    EXPECT_TRUE(t.box->more()->visible());
}

TEST(DialogueUi, KeysDoNothingWithoutATalkOrWhenDisabled) {
    Talk t;
    t.action("ui_accept");
    t.action("ui_right");
    EXPECT_TRUE(t.outcomes.empty());
    t.box->init_talk(slides({"x"}), "k");
    // The text has to be complete here. Otherwise the first key would merely finish the typing,
    // and no outcome would come even with the keyboard enabled.
    t.tree.advance(0.2);
    t.box->disabled_keyboard = true;
    t.action("ui_accept");
    EXPECT_TRUE(t.outcomes.empty());
    t.box->disabled_keyboard = false;
    t.action("ui_accept");
    EXPECT_EQ(t.outcomes.size(), 1u);
}

TEST(DialogueUi, EachCustomChoiceAnswersItsOutcome) {
    for (int n = 1; n <= DialogueUi::CHOICE_COUNT; ++n) {
        // A new stage for each choice, as a talk accepts one answer only.
        Talk t;
        t.globals.queue_change = 0;
        Dictionary choices;
        // Choices are keyed from choice1, not choice0, and the same numbers are used by
        // box->choice().
        for (int i = 1; i <= DialogueUi::CHOICE_COUNT; ++i)
            choices["choice" + std::to_string(i)] =
                Dictionary{{"text", "Answer " + std::to_string(i)}, {"outcome", "out" + std::to_string(i)}};
        t.box->init_talk(slides({"Pick one."}), "asked", {}, choices);
        // "Pick one." has nine characters and is typed after 0.45 s, so the next call already goes
        // past the slide.
        t.tree.advance(0.5);
        // Next on the last slide only shows the buttons.
        t.box->next_slide();
        EXPECT_TRUE(t.outcomes.empty());
        for (int i = 1; i <= DialogueUi::CHOICE_COUNT; ++i) {
            ASSERT_TRUE(t.box->choice(i)->visible()) << i;
            EXPECT_EQ(t.box->choice(i)->text(), "Answer " + std::to_string(i));
        }
        t.click(t.box->choice(n));
        ASSERT_EQ(t.outcomes.size(), 1u) << n;
        EXPECT_EQ(t.outcomes[0], Variant("out" + std::to_string(n)));
        // The raven's change amounts follow the button's name, whoever asked.
        const int64_t change[] = {1000, 5000, 10000, 50000, 0};
        EXPECT_EQ(t.globals.queue_change, change[n - 1]) << n;
        // The buttons stay until the host closes; a second press answers nothing.
        EXPECT_TRUE(t.box->choice(n)->visible());
        t.click(t.box->choice(1));
        EXPECT_EQ(t.outcomes.size(), 1u);
        t.box->hide_dialogue();
        EXPECT_FALSE(t.box->choice(n)->visible());
    }
}

TEST(DialogueUi, ChoicesShowOnlyTheirButtonsAndComeBackAfterGoingBack) {
    Talk t;
    t.box->init_talk(slides({"a", "b"}), "asked", {},
                     Dictionary{{"choice2", Dictionary{{"text", "Yes"}, {"outcome", "yes"}}}});
    // Two slides take four calls: complete "a", go to "b", complete "b", show the buttons. No time
    // passes, so none of the slides is typed out by itself.
    t.box->next_slide();
    t.box->next_slide();
    t.box->next_slide();
    t.box->next_slide();
    // A button without an entry stays hidden, and the numbering is kept: a lone choice2 appears on
    // the second button, not on the first.
    EXPECT_FALSE(t.box->choice(1)->visible());
    EXPECT_TRUE(t.box->choice(2)->visible());
    t.box->prev_slide();  // hides the buttons and goes back a slide
    EXPECT_FALSE(t.box->choice(2)->visible());
    EXPECT_EQ(t.box->index(), 0);
    t.box->next_slide();
    t.box->next_slide();
    t.box->next_slide();
    t.box->next_slide();
    EXPECT_TRUE(t.box->choice(2)->visible());
    EXPECT_TRUE(t.outcomes.empty());
}

TEST(DialogueUi, BadTalksShowNothingOrLeaveOutTheBadChoice) {
    Talk t;
    LogCapture log;
    // An empty list and a null value are treated alike: one log line each, and neither the flag
    // nor the blocker is switched on, so the game is not held up by a talk nobody can see.
    t.box->init_talk(Variant(Array{}), "empty");
    t.box->init_talk(Variant(), "missing");  // a talk table without the key
    EXPECT_FALSE(t.box->visible());
    EXPECT_FALSE(t.globals.dialogue_active);
    EXPECT_FALSE(t.box->blocker()->visible());
    EXPECT_EQ(log.count("has no slides"), 2u);

    // A choice without an outcome is left out; with none left the talk ends on its key.
    log.clear();
    t.box->init_talk(slides({"x"}), "plain", {}, Dictionary{{"choice1", Dictionary{{"text", "Broken"}}}});
    EXPECT_EQ(log.count("has no outcome"), 1u);
    // The first call completes the typing. The second finds no usable choice and ends the talk as
    // if none had been given.
    t.box->next_slide();
    t.box->next_slide();
    EXPECT_FALSE(t.box->choice(1)->visible());
    ASSERT_EQ(t.outcomes.size(), 1u);
    EXPECT_EQ(t.outcomes[0], Variant("plain"));
}

TEST(DialogueUi, BlockerKeepsClicksFromTheSceneBehind) {
    Talk t;
    auto* behind = t.scene->make_child<Button>("Behind");
    // Children are drawn in order and the later ones lie on top, so index 0 puts the button
    // beneath the box and its blocker.
    t.scene->move_child(behind, 0);  // drawn under the box
    behind->set_position({400, 300});
    int presses = 0;
    behind->pressed.connect([&] { ++presses; });
    t.box->init_talk(slides({"x"}), "k");
    // Aimed at the button but taken by the blocker lying over it. The same click after
    // hide_dialogue gets through, which shows that the button itself can be reached at that place.
    t.click(behind);
    EXPECT_EQ(presses, 0);
    t.box->hide_dialogue();
    t.click(behind);
    EXPECT_EQ(presses, 1);
}

TEST(DialogueUi, ANewTalkFromTheFinishedHandlerRuns) {
    Talk t;
    // A second handler beside the one of the stage; it starts a talk while `finished` is still
    // being emitted. State that the box cleared only after the emission would wipe out the new
    // talk, so active() and the text are checked once the call has returned.
    t.box->finished.connect([&](Variant o) {
        if (o == Variant("first")) t.box->init_talk(slides({"again"}), "second");
    });
    t.box->init_talk(slides({"x"}), "first");
    t.box->next_slide();
    t.box->next_slide();
    EXPECT_TRUE(t.box->active());
    EXPECT_EQ(t.box->content()->text(), "again");
    t.box->next_slide();
    t.box->next_slide();
    ASSERT_EQ(t.outcomes.size(), 2u);
    EXPECT_EQ(t.outcomes[1], Variant("second"));
}

TEST(DialogueUi, PlaysAStoryThroughItsChoicesAndResponses) {
    Talk t;
    // A story is arc, then node, then content. The outcome of a choice is looked up as a node of
    // the arc: "inside" is one, so the story goes on there, while "Fled" and "Swallowed" are not
    // and so end the talk and are reported as they stand.
    const Variant story = Dictionary{
        {"arc",
         Dictionary{{"door", Dictionary{{"content", Array{Variant("A door."), Variant("It breathes.")}},
                                        {"choice1", Dictionary{{"choice", "Knock"},
                                                               {"response", Array{Variant("[i]You knock.[/i]")}},
                                                               {"outcome", "inside"}}},
                                        {"choice2",
                                         Dictionary{{"choice", "Run"}, {"response", Array{}}, {"outcome", "Fled"}}}}},
                    {"inside", Dictionary{{"content", Array{Variant("Warm dark.")}}, {"outcome", "Swallowed"}}}}}};
    t.box->initialize(story);
    // Starts at the node "door" of "arc" and types its first slide. The story has to be handed
    // over by initialize before this.
    t.box->init_start("arc", "door");
    EXPECT_TRUE(t.globals.dialogue_active);
    EXPECT_EQ(t.box->content()->text(), "A door.");
    EXPECT_TRUE(t.box->more()->visible());
    t.box->next_slide();  // completes the typing
    t.box->next_slide();
    EXPECT_EQ(t.box->content()->text(), "It breathes.");
    // "More" goes away on the last slide of a node even though choices still follow.
    EXPECT_FALSE(t.box->more()->visible());
    t.tree.advance(1.0);
    t.box->next_slide();  // the node's choices
    ASSERT_TRUE(t.box->choice(1)->visible());
    EXPECT_EQ(t.box->choice(1)->text(), "Knock");
    EXPECT_EQ(t.box->choice(2)->text(), "Run");
    EXPECT_FALSE(t.box->choice(3)->visible());
    EXPECT_TRUE(t.outcomes.empty());

    // The response plays first, then the next node; its outcome names no node: the end.
    t.click(t.box->choice(1));
    EXPECT_FALSE(t.box->choice(1)->visible());
    EXPECT_EQ(t.box->content()->text(), "[i]You knock.[/i]");
    t.tree.advance(2.0);
    // The response was the last slide before the move, so this key leads straight into the first
    // slide of "inside".
    t.action("ui_accept");
    EXPECT_EQ(t.box->content()->text(), "Warm dark.");
    t.tree.advance(1.0);
    // "inside" has an outcome of its own and no choices, so going past its slide ends the story.
    t.action("ui_accept");
    ASSERT_EQ(t.outcomes.size(), 1u);
    EXPECT_EQ(t.outcomes[0], Variant("Swallowed"));
    t.action("ui_accept");
    EXPECT_EQ(t.outcomes.size(), 1u);
    t.box->hide_dialogue();
    EXPECT_FALSE(t.globals.dialogue_active);

    // Node by node under the host: each move ends in `finished` with the next key.
    t.box->set_auto(false);
    // The story given earlier is still held, so it can be started again from its first node
    // without another initialize.
    t.box->init_start("arc", "door");
    t.tree.advance(1.0);
    t.box->next_slide();
    t.tree.advance(1.0);
    t.box->next_slide();
    // This choice has an empty response, so nothing is played in between and the answer comes at
    // once.
    t.click(t.box->choice(2));
    ASSERT_EQ(t.outcomes.size(), 2u);
    EXPECT_EQ(t.outcomes[1], Variant("Fled"));
}

TEST(DialogueUi, ALongSlideShrinksToFitTheFrame) {
    Talk t;
    std::string paragraph;
    while (paragraph.size() < 500) paragraph += "The dark waits to see which I will do. ";
    t.box->init_talk(Variant(Array{Variant(paragraph), Variant("Short.")}), "k");
    RichTextLabel* c = t.box->content();
    EXPECT_LT(c->font_size(), 28);
    // The text is shrunk until its laid out height fits the height of the control; the width is
    // not what limits it here.
    EXPECT_LE(c->layout().size.y, c->size().y);
    t.box->next_slide();
    t.box->next_slide();
    // The size is worked out for each slide, so a long slide does not leave the following ones
    // small.
    EXPECT_EQ(c->font_size(), 28);
}

TEST(DialogueUi, ABoxLeavingWithItsSceneLetsTheMetersRunAgain) {
    Talk t;
    t.box->init_talk(slides({"x"}), "k");
    EXPECT_TRUE(t.globals.dialogue_active);
    t.box->queue_free();
    // queue_free only marks the box; it is removed as the frame is processed. The flag must fall
    // without hide_dialogue, or the meters would stand still in the next scene. `t.box` must not
    // be used from here on.
    t.tree.step_frames(1);
    EXPECT_FALSE(t.globals.dialogue_active);
}

TEST(DialogueUi, ClickingTheTextWhileChoicesShowKeepsTheChoices) {
    Talk t;
    t.box->init_talk(slides({"Pick one."}), "asked", {},
                     Dictionary{{"choice1", Dictionary{{"text", "Yes"}, {"outcome", "yes"}}}});
    auto* base = t.box->get_node_as<Control>("Frame/BaseClick");
    ASSERT_NE(base, nullptr);
    // Lets the nine characters finish, so that one click is enough to reach the choices.
    t.tree.advance(1.0);
    t.click(base);  // past the last slide: the choices
    ASSERT_TRUE(t.box->choice(1)->visible());
    for (int i = 0; i < 3; ++i) {
        t.click(base);
        // Time passes after each click, so that a slide that began to type again or buttons that
        // went away during a later frame would be noticed as well.
        t.tree.advance(0.5);
        EXPECT_TRUE(t.box->choice(1)->visible()) << "click " << i;
    }
    // The clicks on the text have not used up the talk: the button still answers, and exactly
    // once.
    t.click(t.box->choice(1));
    ASSERT_EQ(t.outcomes.size(), 1u);

    // The same in a story node with choices.
    Talk s;
    // A story takes its choices from the node and not from init_talk, so the clicks are tried on
    // that kind of talk too.
    s.box->initialize(Dictionary{{"arc", Dictionary{{"door", Dictionary{{"content", Array{Variant("A door.")}},
                                                                        {"choice1", Dictionary{{"choice", "Knock"},
                                                                                               {"response", Array{}},
                                                                                               {"outcome", "Knocked"}}}}}}}});
    s.box->init_start("arc", "door");
    auto* story_base = s.box->get_node_as<Control>("Frame/BaseClick");
    s.tree.advance(1.0);
    s.click(story_base);
    ASSERT_TRUE(s.box->choice(1)->visible());
    for (int i = 0; i < 3; ++i) {
        s.click(story_base);
        s.tree.advance(0.5);
        EXPECT_TRUE(s.box->choice(1)->visible()) << "story click " << i;
    }
}
