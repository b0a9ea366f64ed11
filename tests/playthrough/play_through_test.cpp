// The whole game played through its real scenes for many days, its invariants
// checked after every step, and the same seed played twice to the same end.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/save.hpp"
#include "support/temp_dir.hpp"
#include "tests/playthrough/driver.hpp"
#include "tests/playthrough/options.hpp"

namespace rudoz::playthrough {
namespace {

// The save file of a finished play-through, with the times and dates that a
// replay cannot share taken out.
Variant final_save(Driver& d) {
    // The save is written and then loaded back by its name, so what gets compared is what a load
    // returns, not the state still held in the running game.
    Save* save = Save::of(d.tree());
    save->update_save();
    Variant v = save->_game_load(save->save_name);
    // A load that gives no dictionary is returned as it is; the replay test stops on it before it
    // looks at any key.
    if (v.is_dict()) v.edit_dict().erase("time");
    return v;
}

// The casts to long long are needed because int64_t is plain long on some platforms, which %lld
// does not match. A play that took no measurable wall time reports a speed of 0.0 instead of
// dividing by zero.
void report(const Figures& f) {
    std::printf(
        "play-through: %lld days, %zu places, %lld foods eaten (%lld bought), %zu forms, %lld game overs, "
        "%lld Continues, %lld yen begged; %.1f s of play in %.1f s (%.0f times real time); peak RSS %lld kB at day "
        "100, %lld kB at the end; %lld nodes at the map on day 10, %lld at most after\n",
        (long long)f.days, f.places.size(), (long long)f.foods_eaten, (long long)f.foods_bought, f.forms.size(),
        (long long)f.game_overs, (long long)f.continues, (long long)f.yen_begged, f.fake_seconds, f.wall_seconds,
        f.wall_seconds > 0 ? f.fake_seconds / f.wall_seconds : 0.0, (long long)f.rss_kb_day100, (long long)f.rss_kb_end,
        (long long)f.nodes_day10, (long long)f.nodes_most);
    std::string places;
    for (const std::string& p : f.places) places += " " + p;
    std::printf("places:%s\n", places.c_str());
    std::printf(
        "%lld gifts, %lld trades, %lld thefts, %lld rents, %lld nights, %lld exchanges, %lld raven orders and %lld "
        "changes, %lld "
        "drinks poured; game overs: %lld captures, %lld starvations\n",
        (long long)f.gifts, (long long)f.trades, (long long)f.thefts, (long long)f.rents, (long long)f.nights,
        (long long)f.exchanges, (long long)f.raven_orders, (long long)f.raven_changes, (long long)f.drinks_poured,
        (long long)f.captures, (long long)f.starvations);
    std::printf(
        "the gatekeeper's wishes: %lld paid in yen, %lld in food, %lld declined, %lld refused; %lld clones collected, "
        "%lld gifts from "
        "Manly, %lld foods stored and %lld retrieved\n",
        (long long)f.wishes_paid, (long long)f.wishes_fed, (long long)f.wishes_declined, (long long)f.wishes_refused,
        (long long)f.clones, (long long)f.manly_gifts, (long long)f.stored, (long long)f.retrieved);
    // Passing this seed back with --seed, along with the same --days, repeats the run.
    std::printf("seed %llu, the game's seed %s\n", (unsigned long long)options().seed, f.game_seed.c_str());
}

TEST(PlayThrough, DaysOfPlayHoldTheInvariants) {
    test_support::TempDir data = test_support::TempDir::in_memory();
    Driver d(data.path(), options().seed);
    d.play(options().days);
    // Printed before the expectations, so the figures are there to read when one of them fails.
    report(d.figures);
    EXPECT_EQ(d.figures.days, options().days);
    EXPECT_GT(d.figures.foods_eaten, 0);
}

TEST(PlayThrough, OneSeedPlaysOneGame) {
    constexpr int64_t DAYS = 2;
    Variant first, again, other;
    // With the default seed the three games run on 1, 1 and 2. Only the first pair spells out its
    // type; the braced ones after it are converted to it.
    for (auto [seed, out] :
         {std::pair{options().seed, &first}, {options().seed, &again}, {options().seed + 1, &other}}) {
        // Each game gets its own data folder and driver, so no save carries over into the next
        // one.
        test_support::TempDir data = test_support::TempDir::in_memory();
        Driver d(data.path(), seed);
        d.play(DAYS);
        ASSERT_FALSE(d.failed());
        *out = final_save(d);
    }
    ASSERT_TRUE(first.is_dict());
    // Going key by key names what differs. It visits only the first save's keys, so the whole
    // comparison below is what catches a key that only the replay has.
    for (const auto& [key, value] : first.dict())
        EXPECT_EQ(again[key], value) << key.to_string() << " differs in the replay";
    EXPECT_EQ(first, again);
    // Without this, a driver that ignored its seed would pass the replay check.
    EXPECT_NE(first, other) << "another seed plays the same game";
}

}  // namespace
}  // namespace rudoz::playthrough
