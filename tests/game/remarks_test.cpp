// Passer-by remarks driven headless: the lines of the current form, at most
// four at once, written out, held and faded away.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.hpp"
#include "engine/ui/label.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "model/form_tables.hpp"
#include "model/transform.hpp"
#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

struct Street : NarrativeStage {
    BgDialogues* remarks = nullptr;
    Street() {
        // The record is reset before the node is added, so the remarks start from an untransformed
        // girl.
        globals.reset_data();
        remarks = add<BgDialogues>("game/narrative/bg_dialogues");
    }
    // A set merges repeated lines, so comparing its size with the pool's works only while each
    // line of the form occurs once.
    std::set<std::string> lines_of(const std::string& form) const {
        std::set<std::string> out;
        for (const Variant& l : remarks->remarks[form].arr()) out.insert(l.str());
        return out;
    }
    // New remarks are added at the end of the column, so the last child is the newest. At least
    // one must be showing.
    std::string last_shown() const {
        Node* column = remarks->get_node("Column");
        Node* last = column->child(column->child_count() - 1);
        return last->get_node_as<RichTextLabel>("Text")->text();
    }
};

}  // namespace

TEST(Remarks, TheUntransformedGirlHearsTheHealthyLines) {
    Street s;
    EXPECT_EQ(s.remarks->curr_form, "healthy0");
    EXPECT_EQ(s.remarks->pool().size(), s.lines_of("healthy0").size());
    s.remarks->add_comment();
    EXPECT_TRUE(s.lines_of("healthy0").count(s.last_shown()));
    EXPECT_EQ(s.remarks->showing(), 1u);
}

TEST(Remarks, AtMostFourShowAndEachLeavesAfterItsTime) {
    Street s;
    for (int i = 0; i < 4; ++i) s.remarks->add_comment();
    // Four remarks have used up four lines. The fifth call must leave this number alone.
    const size_t left = s.remarks->pool().size();
    s.remarks->add_comment();  // skipped, not queued, nothing lost from the pool
    EXPECT_EQ(s.remarks->showing(), 4u);
    EXPECT_EQ(s.remarks->pool().size(), left);

    // Written out over a second.
    auto* text = s.remarks->get_node("Column")->child(0)->get_node_as<RichTextLabel>("Text");
    EXPECT_LT(text->visible_ratio(), 0.1);
    s.tree.advance(1.0);
    EXPECT_DOUBLE_EQ(text->visible_ratio(), 1.0);
    // Held, then faded over 2.5 s and gone at 8.5 s.
    s.tree.advance(6.0);
    // At 7 seconds the fade, which starts at 8.5 − 2.5 = 6, is already running, but a fading
    // remark still takes one of the four places. It does so at 8 seconds too, and is gone at 8.6.
    EXPECT_EQ(s.remarks->showing(), 4u);
    s.tree.advance(1.0);
    EXPECT_EQ(s.remarks->showing(), 4u);
    s.tree.advance(0.6);
    EXPECT_EQ(s.remarks->showing(), 0u);
    s.remarks->add_comment();
    EXPECT_EQ(s.remarks->showing(), 1u);
}

TEST(Remarks, ANewFormBringsItsOwnLinesAndAFormWithoutLinesUsesHealthy) {
    Street s;
    Transform& tr = s.model.transform();
    // Thresholds are indexed from 0 and stages are named from 1, so entry 0 gives "liquid1" and
    // entry 3 gives "parasite4".
    tr.form_counter.set(Route::Liquid, forms::thresholds(Route::Liquid)[0]);
    ASSERT_EQ(tr.get_active_form_key(), "liquid1");
    s.remarks->add_comment();
    EXPECT_EQ(s.remarks->curr_form, "liquid1");
    EXPECT_TRUE(s.lines_of("liquid1").count(s.last_shown()));

    // The first route goes back to 0 so that the second alone decides the active form.
    tr.form_counter.set(Route::Liquid, 0);
    tr.form_counter.set(Route::Parasite, forms::thresholds(Route::Parasite)[3]);
    ASSERT_EQ(tr.get_active_form_key(), "parasite4");
    s.remarks->add_comment();
    // curr_form keeps the real form's name even though the lines are borrowed from "healthy0".
    EXPECT_EQ(s.remarks->curr_form, "parasite4");
    EXPECT_TRUE(s.lines_of("healthy0").count(s.last_shown()));
}

TEST(Remarks, AUsedUpPoolRefillsWithTheSameLines) {
    Street s;
    s.remarks->remarks = Dictionary{{"healthy0", Array{Variant("Go home."), Variant("Poor thing.")}}};
    s.remarks->curr_form = "";  // the next remark selects the form afresh, in table order
    std::multiset<std::string> seen;
    // Six remarks from two lines drain the pool three times, so each line is seen three times.
    // Advancing 9 seconds outlasts the 8.5 of a remark, so the column is empty before the next
    // one.
    for (int i = 0; i < 6; ++i) {
        s.remarks->add_comment();
        seen.insert(s.last_shown());
        s.tree.advance(9.0);
    }
    EXPECT_EQ(seen.count("Go home."), 3u);
    EXPECT_EQ(seen.count("Poor thing."), 3u);
}

TEST(Remarks, NoLinesAtAllShowNothing) {
    Street s;
    s.remarks->remarks = Dictionary{};
    s.remarks->curr_form = "";
    LogCapture log;
    for (int i = 0; i < 5; ++i) s.remarks->add_comment();
    EXPECT_EQ(s.remarks->showing(), 0u);
    // Five attempts, one log entry: the lack of lines is reported once and not for every remark.
    EXPECT_EQ(log.count("no lines for the form"), 1u);
    // A warning brings its own text, so it shows even with no lines to draw from.
    s.remarks->add_warning("The police are near.");
    EXPECT_EQ(s.remarks->showing(), 1u);
}
