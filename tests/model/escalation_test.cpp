// The pursuit on the begging streets: the gate of every tier's threshold, the
// warnings by risk level, the exact capture odds and the answers.
#include <gtest/gtest.h>

#include "model/escalation.hpp"
#include "support/draw_tree.hpp"
#include "headless.hpp"

namespace rudoz {
namespace {

using begging::Draws;
using test::enumerate_odds;
using test::Fraction;
using test::ScriptedDraws;

// Holds a street on which the checks can run: the player is not leaving and the guide has been
// shown, so only tests that clear guide_done see the guide. The form and its own tier are set by
// hand, apart from the tier held by Progression.
struct EscalationTest : ::testing::Test {
    model_test::Headless h;
    Progression& p = h.progression;
    escalation::Street street{"main", false, true, "healthy0", "tier1"};

    // Puts the tier's percent at `percent` and the street's counter at `visits`.
    void stand(const std::string& tier, int64_t percent, int64_t visits) {
        p.tier = tier;
        // The percent is cut toward zero, so a product that comes out a hair too low would read
        // one percent less. The tiny addition prevents that, and the assertion below confirms it.
        p.value = Progression::max_values(tier) * double(percent) / 100.0 + 1e-9;
        ASSERT_EQ(p.get_tier_percent(), percent);
        // Visits can only be added to, so the difference is added: to get from 31 to 200 it adds
        // 169, and a negative difference lowers the counter.
        escalation::add_visits(p.darray, tier, street.key, visits - escalation::visits(p.darray, tier, street.key));
    }
};

TEST_F(EscalationTest, StartRecordThresholdsAreTheFirstKeys) {
    const std::vector<std::pair<const char*, int64_t>> table = {{"tier1", 80}, {"tier2", 50}, {"tier3", 70},
                                                                {"tier4", 40}, {"tier5", 60}, {"tier6", 70}};
    for (const auto& [tier, threshold] : table) {
        // The street counters live in the same dictionary as the threshold, which is found by its
        // place as the first key. A counter added later must therefore stay behind it.
        escalation::add_visits(p.darray, tier, "mall", 99);  // a counter is never read as the threshold
        EXPECT_EQ(escalation::tier_state(p.darray, tier).threshold, threshold) << tier;
        EXPECT_EQ(escalation::tier_state(p.darray, tier).risk, 0) << tier;
    }
}

TEST_F(EscalationTest, GateNeedsPercentAboveThresholdCounterAbove60AndNoCooldown) {
    const std::vector<std::pair<const char*, int64_t>> thresholds = {{"tier1", 80}, {"tier2", 50}, {"tier3", 70},
                                                                     {"tier4", 40}, {"tier5", 60}, {"tier6", 70}};
    for (const auto& [tier, t] : thresholds) {
        // The scripted 30 is the amount by which the counter falls when a prompt is shown. A check
        // counts its own visit before comparing: from 59 the first one reaches 60 and fails, the
        // next reaches 61 and passes, and 61 - 30 leaves 31.
        ScriptedDraws d({30});
        // At the threshold exactly: nothing, however many visits.
        stand(tier, t, 100);
        EXPECT_FALSE(escalation::disruption_check(p, street, d).gate_passed) << tier;
        // Above it with the counter reaching only 60 on this tick: nothing.
        stand(tier, t + 1, 59);
        EXPECT_FALSE(escalation::disruption_check(p, street, d).gate_passed) << tier;
        // The 61st tick passes: the first notice, the counter lowered, the cooldown set.
        const auto c = escalation::disruption_check(p, street, d);
        EXPECT_TRUE(c.gate_passed) << tier;
        EXPECT_EQ(c.prompt, "lvl0") << tier;
        EXPECT_EQ(escalation::visits(p.darray, tier, "main"), 61 - 30) << tier;
        EXPECT_EQ(p.disruption_popup, escalation::PROMPT_COOLDOWN);
        // While the cooldown runs down no prompt comes, even with the counter high again.
        stand(tier, t + 1, 200);
        // Fourteen ticks stay silent and the fifteenth passes, with the percent and the counter
        // high enough all the while, so the cooldown alone holds the prompts back.
        for (int i = 0; i < 14; ++i) EXPECT_FALSE(escalation::disrupt_tick(p, street, d).gate_passed) << tier;
        EXPECT_TRUE(escalation::disrupt_tick(p, street, d).gate_passed) << tier;
        // The cooldown belongs to Progression and not to a tier, so it would carry over into the
        // next row of the table.
        p.disruption_popup = 0;
    }
}

TEST_F(EscalationTest, LeavingStopsEveryCheck) {
    stand("tier1", 95, 100);
    street.leaving = true;
    // The script is empty because a player who is leaving should cause no draw. The counter stays
    // at 100 as well, so such a check does not even count as a visit.
    ScriptedDraws d({});
    const auto c = escalation::disruption_check(p, street, d);
    EXPECT_FALSE(c.gate_passed);
    EXPECT_EQ(escalation::visits(p.darray, "tier1", "main"), 100);
}

TEST_F(EscalationTest, GuideFromTwentyPercentOncePerGameAndBesideAWarning) {
    street.guide_done = false;
    ScriptedDraws d({35});
    stand("tier1", 19, 0);
    EXPECT_FALSE(escalation::disruption_check(p, street, d).guide);
    stand("tier1", 20, 0);
    auto c = escalation::disruption_check(p, street, d);
    EXPECT_TRUE(c.guide);
    EXPECT_EQ(c.percent, 20);
    EXPECT_EQ(c.threshold, 80);
    // Both fall due in one check: the guide and the notice, the guide first.
    stand("tier1", 90, 70);
    c = escalation::disruption_check(p, street, d);
    // The guide is reported a second time because the check does not set guide_done; the caller
    // has to do so once the guide has been shown.
    EXPECT_TRUE(c.guide);
    EXPECT_EQ(c.prompt, "lvl0");
    EXPECT_NE(escalation::guide_text(20, 80).find("[color=#6EFF11]80%[/color]"), std::string::npos);
}

// The first draw has one special outcome that leads to a chance of 1 in 4; otherwise a range that
// depends on the risk decides. For risk 3 that makes 1/40 + 3/10 = 13/40, for risk 4 it is 15/32
// and for risk 5 it is 7/8. Beyond 5 the chance falls again, to 7/16 at risk 6 and 17/80 at risk
// 9, so a higher risk does not always mean more captures.
TEST_F(EscalationTest, CaptureOddsByRiskLevel) {
    const std::vector<std::pair<int64_t, Fraction>> table = {
        {0, {0, 1}},
        {1, {0, 1}},
        {2, {1, 4}},
        {3, Fraction(1, 10) * Fraction(1, 4) + Fraction(9, 10) * Fraction(1, 3)},
        {4, Fraction(1, 8) * Fraction(1, 4) + Fraction(7, 8) * Fraction(1, 2)},
        {5, Fraction(1, 6) * Fraction(1, 4) + Fraction(5, 6)},
        {6, Fraction(1, 4) * Fraction(1, 4) + Fraction(3, 4) * Fraction(1, 2)},  // both ranges run upward to 0
        {9, Fraction(1, 4) * Fraction(1, 4) + Fraction(3, 4) * Fraction(1, 5)},
    };
    for (const auto& [risk, chance] : table) {
        const auto odds = enumerate_odds<bool>([&](Draws& d) { return escalation::pursuers_come(d, risk); });
        // An outcome that no sequence of draws reaches has no entry in the map, and at() would
        // throw for it, so a missing one is read as 0.
        EXPECT_EQ(odds.count(true) ? odds.at(true) : Fraction(0, 1), chance) << "risk " << risk;
    }
}

TEST_F(EscalationTest, PromptsPerGatedCheckByRiskLevel) {
    // The whole check, enumerated: which prompt a gated check shows at each risk level.
    auto prompts = [&](int64_t risk) {
        // The body runs once for every possible sequence of draws, so it has to rebuild the
        // record, the cooldown, the risk and the counter each time. Anything left from an earlier
        // run would distort the fractions.
        return enumerate_odds<std::string>([&](Draws& d) {
            p.darray = p.reset_darrays();
            p.disruption_popup = 0;
            escalation::set_risk(p.darray, "tier1", risk);
            escalation::add_visits(p.darray, "tier1", "main", 100);
            return escalation::disruption_check(p, street, d).prompt;
        });
    };
    p.tier = "tier1";
    // 90 percent lies above tier1's threshold of 80, so with 100 visits the gate passes in every
    // run and only the draws decide the prompt.
    p.value = Progression::max_values("tier1") * 0.9;
    EXPECT_EQ(prompts(0).at("lvl0"), Fraction(1, 1));
    const auto r1 = prompts(1);
    EXPECT_EQ(r1.at("lvl1"), Fraction(1, 5));
    EXPECT_FALSE(r1.count("lvl4"));
    const auto r2 = prompts(2);
    EXPECT_EQ(r2.at("lvl4"), Fraction(1, 4));
    // The capture is drawn first, and a warning is possible only in the remaining 3/4, where it
    // comes once in five: 3/20 in all.
    EXPECT_EQ(r2.at("lvl2"), Fraction(3, 4) * Fraction(1, 5));
    const auto r4 = prompts(4);
    EXPECT_FALSE(r4.count("lvl1") || r4.count("lvl2") || r4.count("lvl3") || r4.count("lvl0"));
    // Computes 1 minus the chance of capture. At risk 4 there is no warning left to show, so a
    // gated check ends in a capture or in nothing.
    EXPECT_EQ(r4.at(""), Fraction(1, 1) + Fraction(-1, 1) * r4.at("lvl4"));
}

TEST_F(EscalationTest, CaptureOrFailByTheFormsOwnTier) {
    p.tier = "tier1";
    p.value = Progression::max_values("tier1") * 0.9;
    escalation::set_risk(p.darray, "tier1", 2);
    escalation::add_visits(p.darray, "tier1", "main", 100);
    // At risk 2 these two draws bring the pursuers. A script is used up as it is read, so each
    // check below starts with a fresh one.
    auto come = [] { return ScriptedDraws({1, 0}); };  // x 1, then the second draw 0
    auto d = come();
    EXPECT_EQ(escalation::disruption_check(p, street, d).prompt, "lvl4");  // base form at tier1: captured
    p.disruption_popup = 0;
    street.form = "anomaly1";
    street.own_tier = "tier2";
    d = come();
    auto c = escalation::disruption_check(p, street, d);
    // The form's own tier is tier2 while the current tier is tier1, so the capture fails and the
    // check asks for the timer to stop. anorexia1 keeps the same own tier and is captured all the
    // same, so the form's name outweighs the comparison.
    EXPECT_EQ(c.prompt, "fail");
    EXPECT_TRUE(c.stop_timer);
    p.disruption_popup = 0;
    street.form = "anorexia1";
    d = come();
    EXPECT_EQ(escalation::disruption_check(p, street, d).prompt, "lvl4");  // always captured
}

// The risk is stored under the current tier and no street is passed in, so every street shares it
// while other tiers keep theirs. lvl4 is the capture prompt and does not count as a warning.
TEST_F(EscalationTest, RiskRisesPerTierForEveryStreet) {
    p.tier = "tier2";
    escalation::raise_risk(p);
    escalation::raise_risk(p);
    EXPECT_EQ(escalation::tier_state(p.darray, "tier2").risk, 2);
    EXPECT_EQ(escalation::tier_state(p.darray, "tier1").risk, 0);
    EXPECT_TRUE(escalation::is_warning("lvl3"));
    EXPECT_FALSE(escalation::is_warning("lvl4"));
}

TEST_F(EscalationTest, RiskCheckNeedsTheCounterAbove60) {
    ScriptedDraws d({40});
    escalation::add_visits(p.darray, "tier1", "dark", 60);
    EXPECT_EQ(escalation::risk_check(p.darray, "tier1", "dark", 3, d), "");
    escalation::add_visits(p.darray, "tier1", "dark", 1);
    EXPECT_EQ(escalation::risk_check(p.darray, "tier1", "dark", 3, d), "lvl3");
    // Unlike disruption_check, risk_check does not count a visit of its own: 61 - 40 is exactly
    // 21, and the refused call at 60 left the counter as it was.
    EXPECT_EQ(escalation::visits(p.darray, "tier1", "dark"), 21);
    EXPECT_EQ(escalation::risk_check(p.darray, "tier1", "dark", 4, d), "");
}

TEST_F(EscalationTest, DamagedTierEntryStartsOverAlone) {
    escalation::set_risk(p.darray, "tier1", 3);
    p.darray.set("tier2", Variant("junk"));
    p.tier = "tier2";
    ScriptedDraws d({});
    // The check replaces the damaged entry with tier2's start values and then counts its visit,
    // hence the threshold of 50 and the counter of 1. Rebuilding the whole record instead would
    // also wipe the risk of 3 at tier1.
    escalation::disruption_check(p, street, d);
    EXPECT_EQ(escalation::tier_state(p.darray, "tier2").threshold, 50);
    EXPECT_EQ(escalation::visits(p.darray, "tier2", "main"), 1);
    EXPECT_EQ(escalation::tier_state(p.darray, "tier1").risk, 3);
}

}  // namespace
}  // namespace rudoz
