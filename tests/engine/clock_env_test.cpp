/*
 * Checks the time sources, the environment access and the limits of the main loop, using fixed and
 * fake clocks so that results do not depend on when or how fast the tests run.
 */
#include <gtest/gtest.h>

#include "engine/environment.hpp"
#include "engine/log.hpp"
#include "engine/main_loop.hpp"
#include "engine/wall_clock.hpp"

using namespace rudoz;

TEST(WallClock, UtcParts) {
    struct Case { int64_t unix; DateTime want; };
    // The last field is the weekday counted from Sunday as 0, so 1 January 1970, a Thursday, gives
    // 4. The time -1 must round down to the day before, not towards zero.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4}},
        {951782400, {2000, 2, 29, 0, 0, 0, 2}},           // a leap day
        {1767225599, {2025, 12, 31, 23, 59, 59, 3}},
        {-1, {1969, 12, 31, 23, 59, 59, 3}},
        {4102444800, {2100, 1, 1, 0, 0, 0, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(utc_parts(c.unix), c.want) << c.unix;
    FixedWallClock fixed(1767225599);
    fixed.advance(1);
    EXPECT_EQ(fixed.utc_now().year, 2026);
    SystemWallClock real;
    EXPECT_GT(real.unix_time(), 1700000000);
    SceneTree tree;
    tree.set_wall_clock(std::make_shared<FixedWallClock>(86400));
    EXPECT_EQ(tree.wall_clock().utc_now().day, 2);
}

TEST(Environment, GetAndSet) {
    EXPECT_TRUE(env_set("RUDOZ_TEST_VAR", "480"));
    EXPECT_EQ(env_get("RUDOZ_TEST_VAR"), "480");
    EXPECT_FALSE(env_get("RUDOZ_SURELY_UNSET_VAR"));
    LogCapture logs;
    EXPECT_FALSE(env_set("A=B", "x"));
    EXPECT_FALSE(env_set("", "x"));
}

TEST(MainLoop, FakeClockStopsAtTheLimitOrOnQuit) {
    SceneTree tree;
    LoopSettings s;
    s.fake_clock = true;
    s.max_frames = 30;
    int drawn = 0;
    s.after_frame = [&] { ++drawn; };
    EXPECT_EQ(run_main_loop(tree, s), 0);
    EXPECT_EQ(tree.frame_count(), 30u);
    EXPECT_EQ(drawn, 30);
    s.max_frames = -1;
    s.max_seconds = 0.5;
    run_main_loop(tree, s);
    // The limit in seconds counts from the start of this run, while frame_count carries on: 30 +
    // 0.5 * 60 = 60.
    EXPECT_EQ(tree.frame_count(), 60u);
    tree.after(0.1, [&] { tree.quit(4); });
    s.max_seconds = -1;
    EXPECT_EQ(run_main_loop(tree, s), 4);
    EXPECT_EQ(tree.frame_count(), 66u);
}
