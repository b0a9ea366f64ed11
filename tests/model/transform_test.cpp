/*
 * Checks the rules that turn eaten foods into route counters and counters into a form. An update
 * first drains a competing route and only then raises its own, within a cap per route; the leading
 * counter and its thresholds then pick the form key. The tests set counters directly to reach a
 * state, run an update or a lookup, and compare the counters, the form or the log. Several checks
 * rest on the order of the counters, since that order settles ties.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "headless.hpp"
#include "model/form_tables.hpp"

using namespace rudoz;

namespace {

// The reference is bound to a member of h, so h must stay declared before it.
struct TransformTest : ::testing::Test {
    model_test::Headless h;
    Transform& t = h.transform;
    // Clears every route before writing the listed ones, so the rest are 0. It writes the counters
    // directly, without the draining and capping of an update.
    void set(std::initializer_list<std::pair<Route, int>> levels) {
        t.form_counter = t.reset_counters();
        for (auto [r, v] : levels) t.form_counter.set(r, v);
    }
    int at(Route r) const { return t.form_counter.get(r); }
};

}  // namespace

TEST_F(TransformTest, TablesHold62FormsAndTheMatrix) {
    size_t forms_total = 0;
    for (Route r : COUNTER_ORDER) forms_total += forms::thresholds(r).size();
    EXPECT_EQ(forms_total, forms::FORM_COUNT);
    EXPECT_EQ(forms::cap(Route::Default), 50);
    EXPECT_EQ(forms::cap(Route::Healthy), 27);
    EXPECT_EQ(forms::cap(Route::Anorexia), 37);
    EXPECT_EQ(forms::drain_weight(Route::Healthy, Route::Unhealthy), -3);
    EXPECT_EQ(forms::drain_weight(Route::Vampire, Route::Liquid), -3);
    EXPECT_EQ(forms::drain_weight(Route::Parasite, Route::Default), -3);
    EXPECT_EQ(forms::drain_weight(Route::Default, Route::Rot), -1);
    // Zero appears on the diagonal and nowhere else: a route never drains itself, and every pair
    // of different routes has a weight.
    for (Route a : COUNTER_ORDER)
        for (Route b : COUNTER_ORDER) EXPECT_EQ(forms::drain_weight(a, b) == 0, a == b);
    Variant counters = t.reset_counters().to_variant();
    std::vector<std::string> keys;
    for (const auto& [k, v] : counters.dict()) keys.push_back(k.to_string());
    // This order is part of the rules, because routes with equal counters are ranked by it.
    EXPECT_EQ(keys, (std::vector<std::string>{"default", "healthy", "unhealthy", "liquid", "parasite", "anomaly",
                                              "anorexia", "centipede", "leech", "fetus", "alien", "rot", "vampire"}));
}

TEST_F(TransformTest, AllZeroIsTheUntransformedForm) {
    // "default" leads only because it comes first among equal zeros; with no threshold reached,
    // the form is still "healthy0".
    EXPECT_EQ(t.get_top_result(), "default");
    EXPECT_EQ(t.get_active_form_key(), "healthy0");
    EXPECT_EQ(t.get_active_form_threshold(), 0);
}

TEST_F(TransformTest, WorkedExampleDrainsBeforeItGrows) {
    t.update_health_levels("kfgchickenbucket");
    EXPECT_EQ(at(Route::Unhealthy), 2);
    // The pack is spent on the 2 in "unhealthy" first, and only what is left raises "healthy" to
    // 1, which is too little for a form.
    t.update_health_levels("fivehundappleseeds");
    EXPECT_EQ(at(Route::Unhealthy), 0);
    EXPECT_EQ(at(Route::Healthy), 1);
    EXPECT_EQ(t.get_active_form_key(), "healthy0");
}

TEST_F(TransformTest, FoodsAndRouteKeys) {
    t.update_health_levels("barbecue");  // plain food
    EXPECT_EQ(t.form_counter, t.reset_counters());
    t.update_health_levels("centipede");  // item code and route key alike: one centipede unit
    EXPECT_EQ(at(Route::Centipede), 1);
    set({{Route::Healthy, 27}});
    t.update_health_levels("thousandappleseeds");
    EXPECT_EQ(at(Route::Healthy), 27);  // held at the cap
    set({{Route::Rot, 20}});
    // One update both clears the 20 in "rot" and fills "healthy" from 0 to its cap of 27.
    t.update_health_levels("hundredthousandappleseeds");
    EXPECT_EQ(at(Route::Healthy), 27);
    EXPECT_EQ(at(Route::Rot), 0);
    EXPECT_EQ(t.get_active_form_key(), "healthy6");
}

TEST_F(TransformTest, TheBiggestAppleSeedPackWinsFromAnyCounters) {
    // Every route at its cap at once (only possible when written from outside)
    // is the hardest start: the pack still drains them all and fills "healthy".
    t.form_counter = t.reset_counters();
    for (Route r : COUNTER_ORDER) t.form_counter.set(r, forms::cap(r));
    t.update_health_levels("hundredthousandappleseeds");
    for (Route r : COUNTER_ORDER) EXPECT_EQ(at(r), r == Route::Healthy ? 27 : 0) << route_name(r);
    EXPECT_EQ(t.get_active_form_key(), "healthy6");
}

TEST_F(TransformTest, UnknownIdsChangeNothingAndAreLogged) {
    set({{Route::Liquid, 4}});
    const RouteCounters before = t.form_counter;
    LogCapture log;
    t.update_health_levels("shoggoth");
    t.update_health_levels("");
    // Ids are case-sensitive, so the upper-case spelling of a real route key is as unknown as the
    // other two, and each is logged once.
    t.update_health_levels("HEALTHY");
    EXPECT_EQ(t.form_counter, before);
    EXPECT_EQ(log.count("neither an item code nor a route key"), 3u);
    // The lookups answer unknown routes with a neutral value: an empty string, 0 or no form.
    EXPECT_EQ(t._get_priority_reduction_target("necro", {}), "");
    EXPECT_EQ(t.get_total_of_form("outer"), 0);
    EXPECT_FALSE(t.get_first_form("outer"));
}

TEST_F(TransformTest, StarvationWearsOtherRoutesDownFirst) {
    set({{Route::Default, 4}});
    // One unit takes 3 from "default", so 4 becomes 1. The second removes the last 1 and its
    // unused part is lost, so "anorexia" grows only with the third.
    t.update_health_levels("anorexia");
    EXPECT_EQ(at(Route::Default), 1);
    t.update_health_levels("anorexia");
    EXPECT_EQ(at(Route::Default), 0);
    EXPECT_EQ(at(Route::Anorexia), 0);
    t.update_health_levels("anorexia");
    EXPECT_EQ(at(Route::Anorexia), 1);
    EXPECT_EQ(t.get_active_form_key(), "anorexia1");
    EXPECT_EQ(t.get_active_form_threshold(), 1);
}

TEST_F(TransformTest, DrainTiesGoToTheEarlierColumn) {
    set({{Route::Unhealthy, 2}, {Route::Rot, 2}});
    // The second argument lists the blocked routes. Both candidates hold 2, and "unhealthy" stands
    // before "rot" in the counter order.
    EXPECT_EQ(t._get_priority_reduction_target("healthy", {"healthy"}), "unhealthy");
    set({{Route::Default, 3}, {Route::Rot, 2}});
    EXPECT_EQ(t._get_priority_reduction_target("healthy", {"healthy"}), "default");
    // A single seed drains just the chosen route, here from 3 to 1, and leaves "rot" untouched.
    t.update_health_levels("singleappleseed");
    EXPECT_EQ(at(Route::Default), 1);
    EXPECT_EQ(at(Route::Rot), 2);
    // A blocked route is never drained.
    set({{Route::Unhealthy, 9}});
    EXPECT_EQ(t._get_priority_reduction_target("healthy", {"unhealthy"}), "");
}

TEST_F(TransformTest, LeadingRouteTiesGoToTheEarlierCounter) {
    set({{Route::Rot, 5}, {Route::Healthy, 5}});
    EXPECT_EQ(t.get_top_result(), "healthy");
    set({{Route::Default, 2}, {Route::Anorexia, 1}});  // only the leading route shows
    // "anorexia" at 1 would show "anorexia1" by itself, but "default" leads with 2 and has not
    // reached a form of its own.
    EXPECT_EQ(t.get_active_form_key(), "healthy0");
    // The order of a loaded counter dictionary decides, not the route's usual place.
    Dictionary loaded;
    // "rot" goes in first, and reading the counters has to keep that insertion order.
    loaded.set("rot", Variant(int64_t(5)));
    loaded.set("healthy", Variant(int64_t(5)));
    t.form_counter = RouteCounters::from_variant(Variant(loaded));
    EXPECT_EQ(t.get_top_result(), "rot");
}

TEST_F(TransformTest, FormIndexRecordsEachFormOnce) {
    // Asking for the active form also records it, so the list is removed to start the count from
    // nothing.
    h.progression.other_data.edit_dict().erase("formindex");
    t.get_active_form_key();
    set({{Route::Liquid, 3}});
    t.get_active_form_key();
    t.get_active_form_threshold();
    t.get_active_form_key();
    set({});
    t.get_active_form_key();
    // "healthy0" is shown first and again at the end, "liquid1" several times, yet each is listed
    // once, in the order first seen.
    const Variant& index = h.progression.other_data["formindex"];
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index.at(0).str(), "healthy0");
    EXPECT_EQ(index.at(1).str(), "liquid1");
}

TEST_F(TransformTest, Navigation) {
    // "default10" is the last form of its route, so there is no next form and the next value is 0.
    EXPECT_FALSE(t.get_next_form("default", "default10"));
    EXPECT_EQ(t.get_next_form_value("default", "default10"), 0);
    EXPECT_EQ(t.get_next_form_value("default", "default2"), 11);
    // The third argument changes the answer for "healthy0": with false the next form is
    // "healthy6", by default there is none.
    EXPECT_EQ(t.get_next_form("healthy", "healthy0", false), "healthy6");
    EXPECT_FALSE(t.get_next_form("healthy", "healthy0"));
    EXPECT_FALSE(t.get_next_form("healthy", "healthy1", false));
    EXPECT_EQ(t.get_next_form("rot", "rot2"), "rot3");
    EXPECT_EQ(t.get_first_form("vampire"), "vampire1");
    EXPECT_EQ(t.get_route("anorexia8"), "anorexia");
    // "healthy0" is the untransformed form and belongs to no route, despite its name.
    EXPECT_FALSE(t.get_route("healthy0"));
    EXPECT_FALSE(t.get_route("healthy7"));
    EXPECT_FALSE(t.get_route("banana"));
    EXPECT_EQ(t.get_phases()["alien"].size(), 3u);
}

TEST_F(TransformTest, CountersReachEveryFormAtItsThreshold) {
    for (Route r : COUNTER_ORDER) {
        auto th = forms::thresholds(r);
        for (size_t i = 0; i < th.size(); ++i) {
            set({{r, th[i]}});
            // Form numbers start at 1 while thresholds are indexed from 0. A counter equal to the
            // threshold already counts as reaching the form.
            EXPECT_EQ(t.get_active_form_key(), forms::form_key(r, i + 1));
            EXPECT_EQ(t.get_active_form_threshold(), th[i]);
        }
    }
}

TEST_F(TransformTest, SavedCountersRoundTrip) {
    set({{Route::Parasite, 12}});
    EXPECT_EQ(RouteCounters::from_variant(t.form_counter.to_variant()), t.form_counter);
    LogCapture log;
    Dictionary bad{{"parasite", Variant(int64_t(3))}, {"martian", Variant(int64_t(4))}};
    RouteCounters read = RouteCounters::from_variant(Variant(bad));
    // The unknown route is dropped and logged, and the missing ones are not filled in, so only
    // "parasite" remains.
    EXPECT_EQ(read.size(), 1u);
    EXPECT_TRUE(log.contains("martian"));
    // A route the counters lack is skipped by updates.
    t.form_counter = read;
    t.update_health_levels("moldyorange");
    EXPECT_FALSE(t.form_counter.has(Route::Rot));
}

TEST_F(TransformTest, CountersReadFromAnEditedSaveAtTheIntegerLimitsStillUpdate) {
    // Counters far beyond any cap, as only a hand-edited save holds them: the
    // drain score and the growth must not overflow, and the update clamps.
    struct Case {
        const char* route;
        int64_t saved;
        const char* food;
        Route checked;
        int after;
    };
    const Case cases[] = {
        {"healthy", INT64_MAX, "ratonstick", Route::Healthy, 27},          // drained, then clamped to its cap
        {"unhealthy", INT64_MAX, "ratonstick", Route::Unhealthy, 40},      // grows, then clamped to its cap
        {"unhealthy", int64_t(INT32_MAX), "ratonstick", Route::Unhealthy, 40},
        {"healthy", INT64_MIN, "singleappleseed", Route::Healthy, 0},     // grows by one, still below 0: clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.saved) + " " + c.food);
        LogCapture log;
        // Starting from a full set of counters changes one route only; the others stay present at
        // 0.
        Dictionary saved = t.reset_counters().to_variant().dict();
        saved.set(c.route, Variant(c.saved));
        t.form_counter = RouteCounters::from_variant(Variant(saved));
        // Only values that do not fit in 32 bits are reported; INT32_MAX itself fits and is read
        // without a message.
        EXPECT_EQ(log.contains("out of range"), c.saved > INT32_MAX || c.saved < INT32_MIN);
        t.update_health_levels(c.food);
        EXPECT_EQ(at(c.checked), c.after);
    }
}
