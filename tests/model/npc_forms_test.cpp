/*
 * Tests how NPCs change form through what they eat or go without. A food or a starvation step
 * moves one route counter, or drains a competing one instead; the leading counter and the
 * thresholds of its route then give the form, and looking that up also records it in the progress
 * data. Hunger and thirst are separate stores, and an NPC left long enough at zero hunger gets a
 * step along "anorexia". Each test has its own model, so counters set in one do not reach another.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "model/headless.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/npc_forms.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"

using namespace rudoz;

namespace {

struct NpcFixture : ::testing::Test {
    model_test::Headless headless;
    Model& model = headless.model;
    Transform& tf = model.transform();

    int level(const char* npc, const char* route) { return int(tf.npc_counter[npc][route].as_int()); }
    void set(const char* npc, const char* route, int v) { tf.npc_counter[npc].set(route, v); }
    std::string form(const char* npc) { return tf.get_npc_active_form_key(npc).value_or("<none>"); }
    // Index entries join the NPC and the form with an underscore, as in "crippled_healthy0".
    bool recorded(const std::string& entry) {
        for (const auto& e : model.progression().other_data["formindex"].arr())
            if (e.str() == entry) return true;
        return false;
    }
};

}  // namespace

TEST(NpcFormsTable, RoutesThresholdsAndCaps) {
    const Dictionary& t = Transform::npc_forms();
    std::vector<std::string> routes;
    for (const auto& k : t.keys()) routes.push_back(k.as_string());
    // Comparing vectors checks the order of the routes as well as their names.
    EXPECT_EQ(routes, (std::vector<std::string>{"default", "anorexia", "healthy", "unhealthy", "parasite", "alien",
                                                "anomaly"}));
    // The keys are the counter values at which a form begins, so a "healthy" counter of 10 to 17
    // means "healthy2".
    EXPECT_EQ(t.get("healthy", {}), Variant(Dictionary{{5, "healthy1"}, {10, "healthy2"}, {18, "healthy3"}}));
    EXPECT_EQ(t.get("unhealthy", {}).dict().keys().back().as_int(), 20);
    struct Cap { const char* route; int cap; };
    model_test::Headless h;
    // Each route has its own cap. For "healthy" and "unhealthy" it equals the last threshold
    // checked above, 18 and 20, so a counter stops where the last form begins.
    for (const auto& c : {Cap{"default", 15}, Cap{"anorexia", 10}, Cap{"healthy", 18}, Cap{"unhealthy", 20},
                          Cap{"parasite", 20}, Cap{"alien", 19}, Cap{"anomaly", 19}})
        EXPECT_EQ(h.transform.get_npc_total_of_form(c.route), c.cap) << c.route;
}

TEST_F(NpcFixture, UntouchedNpcIsBaseAndIsRecorded) {
    EXPECT_EQ(form("crippled"), Transform::BASE);
    // With all counters at zero the leading route is still "default", yet the form is the base one
    // and its threshold 0.
    EXPECT_EQ(tf.get_npc_top_result("crippled"), std::optional<std::string>("default"));
    EXPECT_EQ(tf.get_npc_active_form_threshold("crippled"), 0);
    EXPECT_TRUE(recorded("crippled_healthy0"));
    EXPECT_FALSE(recorded("youngboy_healthy0"));
    // A second lookup of the same form must not add a second entry, hence the count of one below.
    form("crippled");
    size_t n = 0;
    for (const auto& e : model.progression().other_data["formindex"].arr()) n += e.str() == "crippled_healthy0";
    EXPECT_EQ(n, 1u);
}

TEST_F(NpcFixture, OneStepPerFoodWhateverItsUnits) {
    struct Case { const char* code; const char* route; };
    // Every food with units gives one step: along its route when NPCs count
    // it, else along "default"; plain foods give none.
    for (const auto& c : {Case{"singleappleseed", "healthy"}, Case{"fivethousandappleseeds", "healthy"},
                          Case{"hundredthousandappleseeds", "healthy"}, Case{"bottledfetus4", "default"},
                          Case{"antarticwater", "default"}, Case{"bottledblood", "default"},
                          Case{"centipede", "default"}, Case{"kfgchickenbucket", "unhealthy"},
                          Case{"alieninsect7", "alien"}, Case{"xocaloatl", "anomaly"}}) {
        // A fresh model for each food keeps an earlier step from being drained by the next one.
        model_test::Headless m;
        m.transform.npc_update_health_lvls(c.code, "pregnant");
        const Variant& counters = m.transform.npc_counter["pregnant"];
        // Goes through all the counters, so a step that also moved another route would fail as
        // well.
        for (const auto& [route, v] : counters.dict())
            EXPECT_EQ(v.as_int(), route.as_string() == c.route ? 1 : 0) << c.code << " " << route.to_string();
    }
    const Dictionary before = tf.npc_counter;
    tf.npc_update_health_lvls("barbecue", "starving");
    tf.npc_update_health_lvls("crumpledpaper", "starving");
    // Comparing the whole table shows that a food without units moves no counter of any NPC.
    EXPECT_EQ(tf.npc_counter, before);
}

TEST_F(NpcFixture, WorkedExamples) {
    set("youngboy", "unhealthy", 5);
    EXPECT_EQ(form("youngboy"), "unhealthy1");
    tf.npc_update_health_lvls("singleappleseed", "youngboy");  // drains unhealthy by 3
    EXPECT_EQ(level("youngboy", "unhealthy"), 2);
    // The step was used up by the drain, so "healthy" gains nothing. With "unhealthy" at 5 - 3 =
    // 2, below the 5 that gave "unhealthy1", the form falls back to the base.
    EXPECT_EQ(level("youngboy", "healthy"), 0);
    EXPECT_EQ(form("youngboy"), "healthy0");

    set("oldwoman", "healthy", 6);
    tf.npc_update_health_lvls("antarticwater", "oldwoman");  // a "default" step drains healthy by 1
    EXPECT_EQ(level("oldwoman", "healthy"), 5);
    EXPECT_EQ(level("oldwoman", "default"), 0);
    // 6 - 1 = 5 is exactly the first "healthy" threshold, and a counter equal to a threshold
    // already has that form.
    EXPECT_EQ(form("oldwoman"), "healthy1");
    EXPECT_TRUE(recorded("oldwoman_healthy1"));
}

TEST_F(NpcFixture, StarvationStepsAndTheAnorexiaCap) {
    set("starving", "default", 4);
    // The route name takes the place of a food code here, which is how a starvation step is given.
    tf.npc_update_health_lvls("anorexia", "starving");
    EXPECT_EQ(level("starving", "default"), 1);
    tf.npc_update_health_lvls("anorexia", "starving");
    // The drain takes up to 3 but stops at zero, and the unused part does not become growth: the
    // "anorexia" counter first reaches 1 with the next call.
    EXPECT_EQ(level("starving", "default"), 0);
    tf.npc_update_health_lvls("anorexia", "starving");
    EXPECT_EQ(level("starving", "anorexia"), 1);
    EXPECT_EQ(form("starving"), "healthy0");
    tf.npc_update_health_lvls("anorexia", "starving");
    // The counter is now 2, which is enough for the first form of this route; at 1 the NPC was
    // still in the base form.
    EXPECT_EQ(form("starving"), "anorexia1");
    // Twenty more steps would lead to 22, so the level of 10 below comes from the cap.
    for (int i = 0; i < 20; ++i) tf.npc_update_health_lvls("anorexia", "starving");
    EXPECT_EQ(level("starving", "anorexia"), 10);
    EXPECT_EQ(form("starving"), "anorexia3");
    EXPECT_EQ(tf.get_npc_active_form_threshold("starving"), 10);
}

TEST_F(NpcFixture, CountersStayWithinTheirCaps) {
    for (int i = 0; i < 40; ++i) tf.npc_update_health_lvls("fiftyappleseeds", "crippled");
    EXPECT_EQ(level("crippled", "healthy"), 18);
    EXPECT_EQ(form("crippled"), "healthy3");
    set("crippled", "parasite", 99);  // written from outside: the next step clamps it
    // This food moves no counter of its own, so the fall from 99 to 20 shows that the clamp also
    // covers counters the food does not touch.
    tf.npc_update_health_lvls("barbecue", "crippled");
    EXPECT_EQ(level("crippled", "parasite"), 20);
}

TEST_F(NpcFixture, CountersAtTheIntegerLimitsStepWithoutOverflow) {
    // An edited save can hold any whole number; a step drains or grows it and clamps.
    struct Case {
        const char* route;
        // INT32_MAX is 2147483647, so adding even 1 to it in a 32-bit int would overflow. The step
        // has to clamp the value first or count in a wider type.
        int64_t saved;
        const char* food;
        int after;
    };
    const Case cases[] = {
        {"healthy", int64_t(INT32_MAX), "ratonstick", 18},     // drained by an "unhealthy" step, clamped
        {"unhealthy", int64_t(INT32_MAX), "ratonstick", 20},   // grows at the top of int, clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Both cases use the same NPC. Without the reset, the 18 left in "healthy" by the first
        // case would take the step meant for "unhealthy" in the second.
        tf.npc_counter = tf.reset_npc_counters();
        tf.npc_counter["oldwoman"].set(c.route, Variant(c.saved));
        tf.npc_update_health_lvls(c.food, "oldwoman");
        EXPECT_EQ(level("oldwoman", c.route), c.after);
    }
}

TEST_F(NpcFixture, TiesGoToTheEarlierRoute) {
    // Leading route: NPC counter order puts "anorexia" before "healthy".
    set("pregnant", "healthy", 5);
    set("pregnant", "anorexia", 5);
    EXPECT_EQ(tf.get_npc_top_result("pregnant"), std::optional<std::string>("anorexia"));
    // At level 5 the two routes give different forms, "anorexia2" and "healthy1", so a wrong
    // winner would show here too.
    EXPECT_EQ(form("pregnant"), "anorexia2");
    // Drain target: equal scores (3 x 2 and 2 x 3) go to the earlier drain column.
    set("youngboy", "unhealthy", 2);
    set("youngboy", "default", 3);
    tf.npc_update_health_lvls("healthy", "youngboy");
    // One step drains one counter: "unhealthy" goes from 2 to 0, and the leftover does not pass on
    // to "default", which keeps its 3.
    EXPECT_EQ(level("youngboy", "unhealthy"), 0);
    EXPECT_EQ(level("youngboy", "default"), 3);
}

TEST_F(NpcFixture, FormNavigation) {
    EXPECT_EQ(tf.get_npc_form_key("healthy3"), std::optional<std::string>("healthy"));
    // A form name must exist in the table to give a route; a known route with an unknown number is
    // not enough. The base form belongs to no route, although its key "healthy0" looks like one of
    // "healthy".
    EXPECT_EQ(tf.get_npc_form_key("default10"), std::nullopt);
    EXPECT_EQ(tf.get_npc_form_key("healthy4"), std::nullopt);
    EXPECT_EQ(tf.get_npc_form_key("liquid1"), std::nullopt);
    EXPECT_EQ(tf.get_npc_form_key(Transform::BASE), std::nullopt);
    EXPECT_EQ(tf.get_npc_next_form_value("healthy", "healthy2"), 18);
    EXPECT_EQ(tf.get_npc_next_form("anorexia", "anorexia3"), std::nullopt);
    // After the last form there is no next threshold, and 0 reports that.
    EXPECT_EQ(tf.get_npc_next_form_value("anorexia", "anorexia3"), 0);
    EXPECT_EQ(tf.get_npc_next_form("alien", "alien2", false), std::optional<std::string>("alien1"));
    EXPECT_EQ(tf.get_npc_next_form("alien", "alien1", false), std::nullopt);
    // With false the search runs backwards. From a form outside the route it starts at the end, so
    // "alien3" comes first, while the forward search below finds nothing.
    EXPECT_EQ(tf.get_npc_next_form("alien", "healthy0", false), std::optional<std::string>("alien3"));
    EXPECT_EQ(tf.get_npc_next_form("alien", "healthy0"), std::nullopt);
}

TEST_F(NpcFixture, BadKeysAreLoggedNoOps) {
    LogCapture log;
    const Dictionary before = tf.npc_counter;
    tf.npc_update_health_lvls("singleappleseed", "eve");
    tf.npc_update_health_lvls("no-such-food", "youngboy");
    tf.npc_update_health_lvls("liquid", "youngboy");  // a route NPCs do not count
    EXPECT_EQ(tf.npc_counter, before);
    EXPECT_EQ(tf.get_npc_active_form_key("landlord"), std::nullopt);
    EXPECT_EQ(tf.get_npc_top_result(""), std::nullopt);
    EXPECT_EQ(tf.get_npc_total_of_form("liquid"), 0);
    EXPECT_EQ(tf.get_npc_next_form("rot", "rot1"), std::nullopt);
    EXPECT_EQ(tf.feed_npc("dog", "barbecue"), std::nullopt);
    EXPECT_EQ(tf.feed_npc("youngboy", "no-such-food"), std::nullopt);
    // The failed lookup must not create an entry for the unknown NPC.
    EXPECT_FALSE(tf.npc_curr_form.has("landlord"));
    // Nine calls above carry a bad key: three steps, four lookups and two feedings. The bound is a
    // minimum, as one call may log more than one line.
    EXPECT_GE(log.lines().size(), 9u);
}

TEST_F(NpcFixture, FeedingFillsTheStoresUpToTheirLimits) {
    model.globals().reset = true;
    model.globals().reset_data();  // the stores are now the game record's own
    EXPECT_EQ(tf.feed_npc("pregnant", "gummyfetus"), std::optional<std::string>("healthy0"));
    EXPECT_EQ(tf.npc_hunger()["pregnant"], Variant(100));
    // Reads the value through the game record as well, to show that npc_hunger() is that same
    // store and not a copy that a save would miss.
    EXPECT_EQ(model.globals().game_data["npc_hunger"]["pregnant"], Variant(100));
    EXPECT_EQ(level("pregnant", "default"), 1);  // four fetus units: one default step
    tf.feed_npc("pregnant", "antarticwater");
    EXPECT_EQ(model.globals().game_data["npc_thirst"]["pregnant"], Variant(100));
    tf.npc_thirst()["oldwoman"] = 10;
    tf.feed_npc("oldwoman", "alieninsectegg");
    // The exact effect of this food is left open; what counts is that thirst does not fall below
    // zero and hunger does not pass the limit.
    EXPECT_GE(tf.npc_thirst()["oldwoman"].as_int(), 0);
    EXPECT_LE(tf.npc_hunger()["oldwoman"].as_int(), Transform::npc_satiation);
}

TEST_F(NpcFixture, HungerTickDrainsAndStarves) {
    Dictionary& hunger = tf.npc_hunger();
    Dictionary& thirst = tf.npc_thirst();
    hunger["crippled"] = 2;
    thirst["crippled"] = 0;  // parched: two a tick
    hunger["youngboy"] = 1;
    hunger["oldwoman"] = 0;
    // The result lists the NPCs that starved in this tick; reaching zero alone does not put one on
    // it.
    EXPECT_TRUE(tf.npc_hunger_tick().empty());
    EXPECT_EQ(hunger["crippled"], Variant(0));
    EXPECT_EQ(hunger["youngboy"], Variant(0));
    // An NPC that is not parched loses one a tick, here from 70 to 69.
    EXPECT_EQ(hunger["pregnant"], Variant(69));
    EXPECT_EQ(tf.npc_anorexia["oldwoman"], Variant(1));
    // The drain comes before the count: hunger fell from 1 to 0 in this very tick, and the tick
    // already counts as one at zero.
    EXPECT_EQ(tf.npc_anorexia["youngboy"], Variant(1));
    EXPECT_EQ(tf.npc_anorexia["pregnant"], Variant(0));
    std::vector<std::string> starved;
    // 1 + 28 = 29 ticks at zero, one short of the limit, so nobody may starve yet.
    for (int i = 0; i < 28; ++i) EXPECT_TRUE(tf.npc_hunger_tick().empty());
    starved = tf.npc_hunger_tick();  // the 30th tick at 0 for three of them
    EXPECT_EQ(starved, (std::vector<std::string>{"crippled", "oldwoman", "youngboy"}));
    // Starving sets the tick count back to zero and gives one "anorexia" step, so the next step
    // needs a full new run of ticks.
    EXPECT_EQ(tf.npc_anorexia["oldwoman"], Variant(0));
    EXPECT_EQ(level("oldwoman", "anorexia"), 1);
    // After 30 ticks this NPC still has 70 - 30 = 40 hunger left, so no tick has counted against
    // it.
    EXPECT_EQ(level("pregnant", "anorexia"), 0);
    EXPECT_EQ(thirst["youngboy"], Variant(80));  // nothing here lowers thirst
}
