/*
 * Drives the developer scenes about the girl's forms without a window. A test opens a scene
 * through MenuRun, works it by clicks or by calling its timer handler, and then compares labels,
 * lists and log lines with the model. Scene and test share one Transform, the one `t` refers to,
 * so what a click feeds can be read back from its counters. Time passes only when a test steps or
 * advances the tree, which is why frames are stepped before some labels and pictures are read.
 */
#include <gtest/gtest.h>

#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/devtools/form_tools.hpp"
#include "model/form_tables.hpp"
#include "model/transform.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// Members are built in the order written and destroyed in reverse. The folder has to come before
// `run`, which takes its path, and `t` has to come after it, as it refers into the model that
// `run` holds.
struct FormTools : ::testing::Test {
    TempDir data;
    MenuRun run{data.path()};
    Transform& t = run.model.transform();

    // Opens a list by a click and clicks the row showing `item`.
    void pick(Node* scene, const std::string& list_name, const std::string& item) {
        SCOPED_TRACE(list_name);
        run.pick(scene->get_node_as<OptionButton>(list_name), item);
    }
    // A missing row yields "(no row)" instead of a null dereference, so the comparison in the test
    // fails with a readable value.
    std::string row_text(Node* feeder, const std::string& route) const {
        auto* l = feeder->get_node_as<Label>("ScrollBox/ColumnBox/" + route + "/Label2");
        return l ? l->text() : std::string("(no row)");
    }
};

}  // namespace

TEST_F(FormTools, TheFormFeederFeedsTheGirlAndShowsHerNextForm) {
    auto* feeder = dynamic_cast<FormHelper*>(run.open(FormHelper::SCENE));
    ASSERT_NE(feeder, nullptr);
    EXPECT_EQ(feeder->picture_scene(), FormHelper::BASE_PICTURE);
    EXPECT_EQ(feeder->get_node_as<OptionButton>("FOODS")->item_count(), 30) << "none: the foods without a route";
    // A plain food changes no counter and the picture stays.
    run.click(feeder->get_node_as<Control>("ADD FORM"));
    EXPECT_EQ(t.form_counter.get(Route::Healthy), 0);
    EXPECT_EQ(feeder->picture_scene(), FormHelper::BASE_PICTURE);
    pick(feeder, "FORMS", "healthy");
    pick(feeder, "FOODS", "singleappleseed");
    for (int i = 0; i < 3; ++i) run.click(feeder->get_node_as<Control>("ADD FORM"));
    run.tree.step_frames(1);
    EXPECT_EQ(row_text(feeder, "healthy"), "3/" + std::to_string(t.get_total_of_form("healthy")));
    EXPECT_EQ(t.get_total_of_form("healthy"), 27);
    EXPECT_EQ(feeder->get_node_as<Label>("Label")->text(), "Form: healthy Phase: healthy1");
    EXPECT_EQ(feeder->picture_scene(), "game/character/front/healthy1");
    // The bar counts from the form already reached: 3 points less the 3 of healthy1 is 0, and the
    // span up to healthy2 is 6 - 3 = 3.
    EXPECT_EQ(feeder->get_node_as<Label>("Label3")->text(), "0/3") << "healthy1 at 3, healthy2 at 6";
}

TEST_F(FormTools, TheFormFeederFeedsAnNpcWithoutTouchingTheGirl) {
    auto* feeder = dynamic_cast<FormHelper*>(run.open(FormHelper::SCENE));
    ASSERT_NE(feeder, nullptr);
    pick(feeder, "NPC", "crippled");
    pick(feeder, "FORMS", "anorexia");
    // Picture and bar are noted after both picks, so a change made by picking is not mistaken for
    // an effect of the feeding.
    const std::string picture = feeder->picture_scene();
    const std::string bar = feeder->get_node_as<Label>("Label3")->text();
    run.click(feeder->get_node_as<Control>("ADD FORM"));
    run.click(feeder->get_node_as<Control>("ADD FORM"));
    run.tree.step_frames(1);
    EXPECT_EQ(row_text(feeder, "anorexia"), "2/10");
    EXPECT_EQ(feeder->picture_scene(), picture);
    EXPECT_EQ(feeder->get_node_as<Label>("Label3")->text(), bar);
    EXPECT_EQ(t.form_counter.get(Route::Anorexia), 0);
}

TEST_F(FormTools, TheGalleryFormTesterStaysWithoutItsPanel) {
    // Capturing starts before the scene opens, because the line about the panel is expected before
    // the first click.
    LogCapture log;
    auto* tester = dynamic_cast<GalleryFormTester*>(run.open(GalleryFormTester::SCENE));
    ASSERT_NE(tester, nullptr);
    ASSERT_NE(tester->get_node("form_helper"), nullptr);
    if (tester->evo_gallery()) GTEST_SKIP() << "the evolution panel exists now";
    EXPECT_TRUE(log.contains("no evolution panel"));
    run.click(tester->get_node_as<Control>("Test"));
    run.click(tester->get_node_as<Control>("form_helper/ADD FORM"));
    EXPECT_EQ(run.tree.current_scene(), tester) << "it logs and stays";
}

TEST_F(FormTools, TheRouteTesterRunsEveryRouteToItsEndAndGivesTheGirlBack) {
    t.form_counter.set(Route::Leech, 5);
    // Called before the two copies below, so that whatever it settles in `t` is already part of
    // the state to be given back.
    t.get_active_form_key();
    const RouteCounters before = t.form_counter;
    const std::string form = t.current_form;
    auto* tester = dynamic_cast<RouteTester*>(run.open(RouteTester::SCENE));
    ASSERT_NE(tester, nullptr);
    int steps = 0;
    // A route takes as many steps as its cap plus five more: a cap of 10 would give 15 entries in
    // `shown`.
    for (Route r : COUNTER_ORDER) steps += forms::cap(r) + 5;
    run.tree.advance(steps * SceneTree::FIXED_STEP * 2 + 2.0);  // one step a frame at most
    ASSERT_TRUE(tester->done);
    EXPECT_EQ(tester->shown.size(), size_t(steps));
    // Each route ends at its last form.
    size_t at = 0;
    for (Route r : COUNTER_ORDER) {
        // `at` is the running end of the routes so far, so `at - 1` is the last entry of this one.
        // Forms are numbered from 1, which makes the number of thresholds the number of the last
        // form.
        at += size_t(forms::cap(r) + 5);
        EXPECT_EQ(tester->shown[at - 1], forms::form_key(r, forms::thresholds(r).size())) << route_name(r);
    }
    EXPECT_EQ(tester->get_node("char/back")->child_count(), 1u);
    // Opening another scene makes the tester leave; only then are the counters and the form
    // compared with the copies.
    run.open("game/credits");
    run.tree.step_frames(2);
    EXPECT_EQ(t.form_counter, before);
    EXPECT_EQ(t.current_form, form);
}

TEST_F(FormTools, TheHungerDemoFeedsTheChosenFoodAndListsTheLevels) {
    auto* demo = dynamic_cast<HungerDemo*>(run.open(HungerDemo::SCENE));
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->get_node_as<OptionButton>("Foods")->item_count(), 168);
    pick(demo, "Foods", "bagofleeches");
    run.click(demo->get_node_as<Control>("Add"));
    // The line break in the pattern keeps "leech: 1" from matching a level such as 10.
    EXPECT_NE(demo->get_node_as<Label>("Levels")->text().find("leech: 1\n"), std::string::npos);
    EXPECT_EQ(demo->get_node_as<Label>("Form")->text(), t.current_form);
}

TEST_F(FormTools, TheFormCheckerStepsThroughEveryRouteAndBackToTheHealthyOne) {
    auto* checker = dynamic_cast<FormChecker*>(run.open(FormChecker::SCENE));
    ASSERT_NE(checker, nullptr);
    auto* label = checker->get_node_as<Label>("Route");
    EXPECT_EQ(label->text(), "Healthy route");
    std::vector<std::string> routes{label->text()};
    size_t total = 0;
    for (Route r : COUNTER_ORDER) total += forms::thresholds(r).size();
    // One tick per form of all routes makes exactly one full round, so the last tick lands on the
    // first form again. The handler is called directly, without waiting for the timer.
    for (size_t i = 0; i < total; ++i) {
        checker->_on_Timer_timeout();
        // Only a change of the label is noted, so a route with many forms still gives one entry.
        // Healthy appears twice, at the start and after the round.
        if (label->text() != routes.back()) routes.push_back(label->text());
    }
    ASSERT_EQ(routes.size(), 14u) << "the thirteen routes, then the healthy one again";
    EXPECT_EQ(routes[1], "Default route");
    EXPECT_EQ(routes.back(), "Healthy route");
    EXPECT_EQ(checker->form_idx, 0);
    EXPECT_EQ(checker->get_node_as<TextureRect>("FormTexture")->texture(), "character_selection/healthy1");
}

TEST_F(FormTools, TheFormGridPrintsTheClickedForm) {
    LogCapture log;
    auto* grid = dynamic_cast<FormGrid*>(run.open(FormGrid::SCENE));
    ASSERT_NE(grid, nullptr);
    Node* row = grid->get_node("Scroll/VBox/default/HBox");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->child_count(), 10u);
    run.click(grid->get_node_as<Control>("Scroll/VBox/default/HBox/default3/Button"));
    EXPECT_EQ(grid->printed, std::vector<std::string>{"default3"});
    EXPECT_TRUE(log.contains("default3"));
}
