/*
 * Checks how Progression moves its disruption value through the tiers. add_value holds the value
 * within the current tier and may promote or demote, depending on the form the player wears.
 * update_disruption brings changes from passers-by and drift_step brings those of the current
 * place, run by a timer on the game clock. The value only has meaning together with the tier, so
 * the tests set both before a step.
 */
#include <gtest/gtest.h>

#include "headless.hpp"

using namespace rudoz;

namespace {

struct DisruptionTest : ::testing::Test {
    model_test::Headless h;
    Progression& p = h.progression;
    void SetUp() override { h.start_game(); }
    // Writes the form's name and nothing else, so a test can pair a form with a tier it does not
    // belong to.
    void form(const char* key) { h.transform.current_form = key; }
};

}  // namespace

TEST_F(DisruptionTest, TierTables) {
    EXPECT_EQ(Progression::tier_forms("tier1").size(), 62u);
    EXPECT_EQ(Progression::tier_forms("tier2").size(), 62u);
    EXPECT_EQ(Progression::tier_forms("tier3").size(), 45u);
    EXPECT_EQ(Progression::tier_forms("tier4").size(), 23u);
    EXPECT_EQ(Progression::tier_forms("tier5"), (Array{"default10", "healthy6", "anomaly3"}));
    EXPECT_TRUE(Progression::tier_forms("tier6").empty());
    EXPECT_EQ(Progression::max_values("tier4"), 790);
    EXPECT_EQ(Progression::tiers("tier2"), "assets/ui/new_ui/disruption/vlam_icon.png");
    EXPECT_EQ(p.get_form_tier("healthy0"), "tier1");
    EXPECT_EQ(p.get_form_tier("liquid1"), "tier2");
    EXPECT_EQ(p.get_form_tier("anomaly2"), "tier4");
    EXPECT_EQ(p.get_form_tier("default10"), "tier5");
    // An unknown form counts as tier1, while an unknown tier, like tier6 above, has an empty list
    // of forms.
    EXPECT_EQ(p.get_form_tier("nonsense"), "tier1");
    EXPECT_EQ(Progression::disrupt_ref("healthy6"), -1);
    EXPECT_EQ(Progression::disrupt_ref("anomaly3"), 2);
    EXPECT_EQ(Progression::disrupt_loc("mall"), 3.0);
    EXPECT_EQ(Progression::disrupt_loc("apartment"), 0.0);
    const Variant d = p.reset_darrays();
    // The first key of each tier's dictionary is its threshold in percent, so the order of keys
    // carries meaning here.
    EXPECT_EQ(d["tier1"].dict().keys().front().as_int(), 80);
    EXPECT_EQ(d["tier4"].dict().keys().front().as_int(), 40);
    EXPECT_EQ(d.size(), 6u);
}

TEST_F(DisruptionTest, TierOneStaysWithinItsRange) {
    p.add_value(-30);
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.tier, "tier1");
    p.add_value(400);
    EXPECT_EQ(p.value, 150);  // untransformed: never promotes
    EXPECT_EQ(p.tier, "tier1");
    form("liquid1");
    p.add_value(1);
    EXPECT_EQ(p.tier, "tier2");
    // Promotion starts the new tier at 0 and carries no surplus over. The value stood at the top,
    // 150, and adding 1 was enough once the form belonged to tier2.
    EXPECT_EQ(p.value, 0);
}

TEST_F(DisruptionTest, PromotionNeedsAFormOfTheNextTier) {
    p.tier = "tier4";
    p.value = 780;
    form("default6");
    // 780 + 30 passes the top of 790, but default6 is no tier5 form, so the value is held at the
    // top.
    p.add_value(30);
    EXPECT_EQ(p.tier, "tier4");
    EXPECT_EQ(p.value, 790);
    form("default10");
    p.add_value(0.5);  // below 1: no promotion
    EXPECT_EQ(p.tier, "tier4");
    p.add_value(1);
    EXPECT_EQ(p.tier, "tier5");
    p.add_value(2000);
    EXPECT_EQ(p.tier, "tier5");  // tier6 admits no form
    EXPECT_EQ(p.value, 950);
}

TEST_F(DisruptionTest, DemotionLandsAtTheLowerTiersTop) {
    p.tier = "tier2";
    p.value = 0.5;
    p.add_value(-1);
    EXPECT_EQ(p.tier, "tier1");
    EXPECT_EQ(p.value, 150);
    p.tier = "tier3";
    p.value = 2;
    p.add_value(-3);
    EXPECT_EQ(p.tier, "tier2");
    // The shortfall is dropped: 2 - 3 gives -1, yet the value lands on 320 and not on 319.
    EXPECT_EQ(p.value, 320);
}

// The pause blocks the gain but not the promotion of a tier that is already full. The second call
// adds nothing, because the new tier starts at 0 and the pause still holds.
TEST_F(DisruptionTest, PausedAdditionsStillPromoteAFullTier) {
    form("rot3");
    p.value = 150;
    h.digest.pause_dv = 10;
    p.add_value(25);
    EXPECT_EQ(p.tier, "tier2");
    EXPECT_EQ(p.value, 0);
    p.add_value(25);
    EXPECT_EQ(p.value, 0);
}

TEST_F(DisruptionTest, PassersByAddByFormAndTier) {
    form("healthy0");
    int plus = 0;
    for (int i = 0; i < 6000; ++i) {
        // Tier and value are put back before each pass, so every pass is an independent draw. With
        // 6000 passes the standard deviation is about 0.005, which makes the tolerance of 0.02
        // roughly four of them.
        p.tier = "tier1";
        p.value = 10;
        p.update_disruption();
        if (p.value == 11)
            ++plus;
        else
            EXPECT_EQ(p.value, 10);
    }
    EXPECT_NEAR(plus / 6000.0, 1.0 / 6, 0.02);
    // The multiplier comes from the form's own tier and not from the current one: 2 x 5 = 10
    // although the tier is set to tier3. With the bonus at 1 in 11, about 18 of 200 passes should
    // show it. healthy6 has rate -1 and so takes 5.
    form("anomaly3");  // rate 2 at tier 5: 10, or 15 once in 11
    int bonuses = 0;
    for (int i = 0; i < 200; ++i) {
        p.tier = "tier3";
        p.value = 100;
        p.update_disruption();
        EXPECT_TRUE(p.value == 110 || p.value == 115) << p.value;
        bonuses += p.value == 115;
    }
    EXPECT_GT(bonuses, 0);  // the bonus does happen,
    EXPECT_LT(bonuses, 50);  // and only now and then
    form("healthy6");  // a negative rate never gets the bonus
    p.tier = "tier3";
    p.value = 100;
    p.update_disruption();
    EXPECT_EQ(p.value, 95);
}

TEST_F(DisruptionTest, PercentCutsTowardZero) {
    p.value = 149.9;
    // 149.9 of 150 is 99.93 percent, and rounding would report a full tier too early.
    EXPECT_EQ(p.get_tier_percent(), 99);
    p.tier = "tier2";
    p.value = 160;
    EXPECT_EQ(p.get_tier_percent(), 50);
}

TEST_F(DisruptionTest, DriftByPlace) {
    p.tier = "tier3";
    form("rot3");
    h.enter("main");
    p.value = 100;
    for (int i = 0; i < 20; ++i) p.drift_step();
    EXPECT_EQ(p.value, 100);  // -1 + 1

    h.enter("mall");
    h.tree.step_frames(1);
    int steps = 0;
    for (int i = 0; i < 400; ++i) {
        const double before = p.value;
        EXPECT_EQ(p.drift_step(), 3.0);
        if (p.value != before) {
            // The tier's pull of -1 and the mall's 3 make a step of 2, taken in about half of the
            // calls.
            EXPECT_EQ(p.value - before, 2.0);
            ++steps;
        }
    }
    EXPECT_NEAR(steps / 400.0, 0.5, 0.1);

    h.enter("mainscene");
    h.tree.step_frames(1);
    p.value = 300;
    // The return value is the wait until the next step, not the change in value; the timer test
    // below finds the same 1.3 as its wait time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.drift_step(), 1.3);
    EXPECT_LT(p.value, 300);
    EXPECT_EQ(std::fmod(300 - p.value, 3.0), 0.0);
}

TEST_F(DisruptionTest, DriftTimerRunsOnTheClock) {
    h.enter("mainscene");
    h.tree.step_frames(1);
    p.tier = "tier3";
    form("rot3");
    p.value = 300;
    EXPECT_DOUBLE_EQ(p.anti_disrupt().wait_time(), 3.0);
    h.seconds(4.9);
    EXPECT_EQ(p.value, 300);
    h.seconds(60);
    EXPECT_LT(p.value, 300);
    EXPECT_DOUBLE_EQ(p.anti_disrupt().wait_time(), 1.3);
    h.globals.active = false;
    const double held = p.value;
    h.seconds(30);
    EXPECT_EQ(p.value, held);
}

// With no current scene there is no place to look up, and the step has to leave the value alone.
TEST_F(DisruptionTest, NoSceneMeansNoDrift) {
    p.value = 100;
    p.tier = "tier3";
    ASSERT_EQ(h.tree.current_scene(), nullptr);
    for (int i = 0; i < 50; ++i) p.drift_step();
    EXPECT_EQ(p.value, 100);
}

// The tutorial stops the drift but a dialogue does not, unlike the meters of Digest, which stand
// still for both.
TEST_F(DisruptionTest, DriftHoldsForTheTutorialButNotForATalk) {
    h.enter("mainscene");
    h.tree.step_frames(1);
    p.tier = "tier3";
    form("rot3");
    p.value = 300;
    h.globals.new_game = true;
    h.seconds(60);
    EXPECT_EQ(p.value, 300);
    h.globals.new_game = false;
    h.globals.dialogue_active = true;
    h.seconds(60);
    EXPECT_LT(p.value, 300);
}
