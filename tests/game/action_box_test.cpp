// The confirm box driven headless: one answer per question whatever is clicked,
// the pause it takes and gives back, the countdown, replaced questions, and the
// translated captions.
#include "game/widgets/action_box.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "tests/game/narrative_stage.hpp"
#include "text/translate.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

// Each test builds its own stage with one box on it. `answers` keeps every emission of `done` in
// order, so a count of 1 proves both that the question was answered and that nothing answered it
// twice.
struct Asking : NarrativeStage {
    ActionBox* box = add<ActionBox>("game/widgets/action_box");
    std::vector<std::pair<Variant, bool>> answers;
    Asking() {
        // The handler holds `this`, so an Asking has to stay where it was built: the signal would
        // go on filling the first object's list, not a copy's.
        box->done.connect([this](Variant code, bool yes) { answers.emplace_back(code, yes); });
    }
    std::string countdown() const { return box->countdown_label()->text(); }
};

}  // namespace

TEST(ActionBox, ConfirmAnswersOnceAndGivesThePauseBack) {
    Asking a;
    EXPECT_TRUE(a.box->visible());
    // The box node is visible from the start; its panel is the part that opens and closes, so the
    // tests look at the panel to tell whether a question is up.
    EXPECT_FALSE(a.box->panel()->visible());
    // The third argument picks the layout: false gives the confirm and decline pair, true a notice
    // with the single Decline2 button. Without a sixth argument there is no countdown.
    a.box->show_action("sleep", "Sleep now?", false, "Yes", "No");
    EXPECT_TRUE(a.box->showing);
    EXPECT_TRUE(a.tree.paused());
    EXPECT_EQ(a.box->text_label()->text(), "Sleep now?");
    EXPECT_EQ(ActionBox::caption(a.box->confirm_button()), "Yes");
    EXPECT_EQ(ActionBox::caption(a.box->decline_button()), "No");
    EXPECT_FALSE(a.box->decline2_button()->visible());
    EXPECT_FALSE(a.box->countdown_label()->visible());

    // The box answers clicks while the tree is paused; a second click answers nothing.
    a.click(a.box->confirm_button());
    a.click(a.box->confirm_button());
    a.click(a.box->decline_button());
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("sleep"), true));
    EXPECT_FALSE(a.tree.paused());
    EXPECT_FALSE(a.box->panel()->visible());
    EXPECT_FALSE(a.box->showing);
}

TEST(ActionBox, NoticeHasOneButtonThatDeclines) {
    Asking a;
    // A confirm caption is passed here too, but its button stays hidden. The only way out of a
    // notice is Decline2, so its answer is false and hosts can't read it as consent.
    a.box->show_action("full", "Vending Machine is Full. Collect the foods first.", true, "Confirm", "Okay");
    EXPECT_FALSE(a.box->confirm_button()->visible());
    EXPECT_FALSE(a.box->decline_button()->visible());
    ASSERT_TRUE(a.box->decline2_button()->visible());
    EXPECT_EQ(ActionBox::caption(a.box->decline2_button()), "Okay");
    a.click(a.box->decline2_button());
    a.click(a.box->decline2_button());
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("full"), false));
}

TEST(ActionBox, CountdownShowsWholeSecondsAndDeclinesOnceWhilePaused) {
    Asking a;
    a.box->show_action("lvl2", "They are near.", false, "Wrap up now", "Stay a little more", 15.0);
    ASSERT_TRUE(a.box->countdown_label()->visible());
    EXPECT_EQ(a.countdown(), "Automatically selects \"Stay a little more\" in 15s");
    // 15 - 0.5 leaves 14.5 seconds, shown as 14: the label drops the fraction instead of rounding.
    // Time counts down here although the box has paused the tree.
    a.tree.advance(0.5);
    EXPECT_EQ(a.countdown(), "Automatically selects \"Stay a little more\" in 14s");
    // 14.5 - 14 leaves 0.5, so the label already reads 0s while the question is still open. The
    // answer comes when the time itself runs out, not when the label reaches zero.
    a.tree.advance(14.0);
    EXPECT_EQ(a.countdown(), "Automatically selects \"Stay a little more\" in 0s");
    EXPECT_TRUE(a.answers.empty());
    a.tree.advance(1.0);
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("lvl2"), false));
    EXPECT_FALSE(a.tree.paused());
    // Time far past the deadline shows that the spent countdown doesn't fire a second time.
    a.tree.advance(30);
    EXPECT_EQ(a.answers.size(), 1u);
}

TEST(ActionBox, ConfirmingStopsTheCountdown) {
    Asking a;
    a.box->show_action("lvl0", "Someone reported you.", false, "Wrap up now", "Stay a little more", 15.0);
    a.tree.advance(3);
    a.click(a.box->confirm_button());
    // 12 of the 15 seconds were left at the click, so 30 more would bring a late decline if
    // confirming didn't stop the countdown.
    a.tree.advance(30);
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("lvl0"), true));
}

TEST(ActionBox, AHostsOwnPauseOutlivesTheAnswer) {
    Asking a;
    // The host pauses before asking. The box notes in `pause_override` that the tree was already
    // paused, and its answer then leaves that pause alone.
    a.tree.set_paused(true);
    a.box->show_action("menu", "Back to the menu?", false, "Yes", "No");
    EXPECT_TRUE(a.box->pause_override);
    a.click(a.box->decline_button());
    EXPECT_EQ(a.answers.size(), 1u);
    EXPECT_TRUE(a.tree.paused());
}

TEST(ActionBox, ANewQuestionReplacesTheOpenOneAndItsCountdown) {
    Asking a;
    a.box->show_action("lvl1", "On alert.", false, "Wrap up now", "Stay a little more", 15.0);
    a.tree.advance(5);
    // Asked over the open question: the old countdown must not answer the new one,
    // and the tree must not stay paused after the answer.
    a.box->show_action("fail", "They failed.", true, "Confirm", "Okay");
    EXPECT_FALSE(a.box->countdown_label()->visible());
    // The first question had 10 seconds left when it was replaced; 30 would have run it out and
    // answered "fail" in its place.
    a.tree.advance(30);
    EXPECT_TRUE(a.answers.empty());
    EXPECT_TRUE(a.tree.paused());
    a.click(a.box->decline2_button());
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("fail"), false));
    // The second question was asked while the tree was paused by the box itself. Had that been
    // taken for a host's pause, as in the test above, the tree would stay paused here.
    EXPECT_FALSE(a.tree.paused());
}

TEST(ActionBox, AnEmptyTextOrNoCountdownIsStillAQuestion) {
    Asking a;
    // A countdown of -3 counts as none: the label stays hidden and the question waits for a
    // button.
    a.box->show_action("item", "", false, "Confirm", "Decline", -3);
    EXPECT_TRUE(a.box->panel()->visible());
    EXPECT_FALSE(a.box->countdown_label()->visible());
    a.box->_on_decline_3_pressed();
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers[0], std::make_pair(Variant("item"), false));
}

TEST(ActionBox, CaptionsQuestionAndCountdownAreTranslated) {
    namespace fs = std::filesystem;
    // Declared outside the inner block, so the folder outlives the stage that reads its texts.
    const test_support::TempDir tmp;
    const fs::path& root = tmp.path();
    fs::create_directories(root / "chi");
    // The English tables are linked in beside the made-up Chinese one, so the replaced root still
    // has both languages.
    fs::create_directory_symlink(fs::path(text_data_root()) / "eng", root / "eng");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the root is switched. The keys of the countdown's pieces keep their outer spaces, as
    // in " in ", and must match to the letter.
    std::ofstream(root / "chi" / "ui_refs.json")
        << R"({"Wrap up now": "现在收工", "Stay a little more": "再待一会儿", "They are near.": "他们就在附近。",
              "Automatically selects ": "自动选择", " in ": "，剩余"})";
    Translate::set_data_root(root.string());
    {
        Asking a;
        // Set before the question is asked, so that its texts are looked up in Chinese.
        a.globals.language = "chi";
        a.box->show_action("lvl3", "They are near.", false, "Wrap up now", "Stay a little more", 15.0);
        EXPECT_EQ(a.box->text_label()->text(), "他们就在附近。");
        EXPECT_EQ(ActionBox::caption(a.box->confirm_button()), "现在收工");
        EXPECT_EQ(ActionBox::caption(a.box->decline_button()), "再待一会儿");
        // The line is joined from translated pieces around the quoted decline caption and the
        // seconds. This table's values have no spaces, so none appear around the quotes.
        EXPECT_EQ(a.countdown(), "自动选择\"再待一会儿\"，剩余15s");
    }
    // The data root is shared by the whole process and has to be put back for later tests. The
    // block above uses only EXPECT checks, which don't return early, so a failed one still gets
    // here.
    Translate::set_data_root(text_data_root());
}

TEST(ActionBox, ABoxTakenAwayMidQuestionGivesThePauseBack) {
    Asking a;
    a.box->show_action("npc", "Do you like to move to another area?", false, "Wrap up & leave", "Stay a little more");
    EXPECT_TRUE(a.tree.paused());
    a.box->queue_free();
    // `queue_free` only marks the box; the frame step lets the removal happen.
    a.tree.step_frames(1);
    EXPECT_FALSE(a.tree.paused());
    EXPECT_TRUE(a.answers.empty());
}

// Every caption the game's questions use, and the countdown line around them,
// reads in Chinese in a Chinese game.
TEST(ActionBox, TheGamesCaptionsAndCountdownReadInChinese) {
    const std::vector<std::string> captions = {"Confirm",
                                               "Decline",
                                               "Okay",
                                               "Download",
                                               "Continue",
                                               "Back",
                                               "Yes",
                                               "No",
                                               "Take it",
                                               "Leave it",
                                               "Give up",
                                               "Wrap up & leave",
                                               "Wrap up now",
                                               "Stay a little more"};
    for (const std::string& caption : captions) {
        // A fresh stage for each caption, so no open question carries over to the next.
        Asking a;
        a.globals.language = "chi";
        a.box->show_action("t", "", false, caption, caption);
        const std::string shown = ActionBox::caption(a.box->confirm_button());
        // The two checks work together: the second alone would also pass if a caption came back in
        // English from both sides.
        EXPECT_NE(shown, caption);
        EXPECT_EQ(shown, Translate::translate_text("chi", caption));
    }
    Asking a;
    a.globals.language = "chi";
    a.box->show_action("lvl0", "", false, "Wrap up now", "Stay a little more", 15.0);
    EXPECT_EQ(a.countdown(), "自动选择 \"再待一会儿\" 倒计时 15s");
}

// The longest questions, a path of the data folder among them, stay inside the
// text's box above the buttons; a short one keeps the scene's size.
TEST(ActionBox, ALongQuestionShrinksToStayAboveTheButtons) {
    Asking a;
    std::string question = "Your save could not be read. It was kept aside as\nwdata.dat.damaged-20261231T163402Z\nin ";
    question += "/home/somebody/with/a/rather/long/home/folder/.local/share/rudoz";
    a.box->show_action("damaged_save", question, true, "Confirm", "Okay");
    // The same label serves both questions below, so the pointer stays good across them.
    RichTextLabel* text = a.box->text_label();
    EXPECT_LT(text->font_size(), 28);
    EXPECT_LE(text->layout().size.y, text->size().y);
    a.box->_on_decline_2_pressed();
    // Asked on the same box right after the shrunken text, to show that the font size is worked
    // out anew for each question and returns to 28.
    a.box->show_action("npc", "Do you like to move to another area?", false, "Wrap up & leave", "Stay a little more");
    EXPECT_EQ(text->font_size(), 28);
}
