/*
 * Drives Timer nodes by advancing a SceneTree and counts their timeout signals. The fixture makes
 * the tree, one timer and a counter; tests add more timers where pause modes or speeds are
 * compared. The cases cover repeating and one-shot runs, a wait changed in mid-cycle, pausing,
 * time scale, freeing a timer from its own handler, and limits on very short waits.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

using namespace rudoz;

namespace {
struct TimerFixture : ::testing::Test {
    SceneTree tree;
    // Needs the tree, so it must stay declared after it.
    Timer* timer = tree.root()->make_child<Timer>("T");
    int timeouts = 0;
    void SetUp() override { timer->timeout.connect([this] { ++timeouts; }); }
};
}  // namespace

TEST_F(TimerFixture, RepeatingTimerKeepsCyclingWithAHandlerThatDoesNothing) {
    timer->start(1.0);
    // Timeouts fall at 1, 2 and 3 s, and the half second left over counts towards the fourth
    // cycle.
    tree.advance(3.5);
    EXPECT_EQ(timeouts, 3);
    EXPECT_FALSE(timer->is_stopped());
    EXPECT_NEAR(timer->time_left(), 0.5, 1e-6);
}

TEST_F(TimerFixture, OneShotStopsAfterItsTimeout) {
    timer->set_one_shot(true);
    timer->start(0.5);
    tree.advance(2);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(timer->time_left(), 0);
    timer->start();  // restarts with the same wait
    tree.advance(0.5);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(TimerFixture, WaitChangeWhileRunningAppliesFromTheNextCycle) {
    timer->start(1.0);
    tree.advance(0.5);
    timer->set_wait_time(3.0);
    EXPECT_NEAR(timer->time_left(), 0.5, 1e-6);
    tree.advance(0.5);
    EXPECT_EQ(timeouts, 1);  // the running cycle kept its 1 s
    // The new 3 s wait began at the timeout, so 2.9 s is still short of it and the next 0.1 s
    // completes it.
    tree.advance(2.9);
    EXPECT_EQ(timeouts, 1);
    tree.advance(0.1);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(TimerFixture, StopsWhilePausedUnlessItsNodeRunsDuringPause) {
    timer->start(1.0);
    auto* always = tree.root()->make_child<Node>("overlay");
    always->set_process_mode(ProcessMode::Always);
    auto* countdown = always->make_child<Timer>("Countdown");  // inherits Always
    int countdown_timeouts = 0;
    countdown->timeout.connect([&] { ++countdown_timeouts; });
    countdown->start(1.0);
    auto* only_paused = tree.root()->make_child<Timer>("OnlyPaused");
    only_paused->set_process_mode(ProcessMode::WhenPaused);
    only_paused->start(1.0);
    int only_paused_timeouts = 0;
    only_paused->timeout.connect([&] { ++only_paused_timeouts; });

    tree.set_paused(true);
    tree.advance(2.0);
    EXPECT_EQ(timeouts, 0);
    EXPECT_NEAR(timer->time_left(), 1.0, 1e-9);
    EXPECT_EQ(countdown_timeouts, 2);
    EXPECT_EQ(only_paused_timeouts, 2);
    tree.set_paused(false);
    // Once the tree runs again the plain timer uses its untouched full second, the Always timer
    // goes on to 3, and the WhenPaused timer stays at 2.
    tree.advance(1.0);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(countdown_timeouts, 3);
    EXPECT_EQ(only_paused_timeouts, 2);
}

TEST_F(TimerFixture, FollowsTheTimeScale) {
    timer->start(1.0);
    tree.set_time_scale(2.5);
    // 2 s at a scale of 2.5 is 5 s for the timer, hence five timeouts.
    tree.advance(2.0);
    EXPECT_EQ(timeouts, 5);
    // Even a wait shorter than one scaled frame times out once per cycle.
    auto* fast = tree.root()->make_child<Timer>("Fast");
    int fast_timeouts = 0;
    fast->timeout.connect([&] { ++fast_timeouts; });
    fast->start(0.03);
    tree.advance(0.6);  // 1.5 s scaled
    // 1.5 s / 0.03 s = 50. Time beyond a timeout must carry into the next cycle, or the count
    // would fall short.
    EXPECT_EQ(fast_timeouts, 50);
}

TEST_F(TimerFixture, OwnPauseFlagAutostartAndBadWait) {
    timer->start(1.0);
    timer->set_paused(true);
    tree.advance(2);
    EXPECT_EQ(timeouts, 0);
    timer->set_paused(false);
    tree.advance(1);
    EXPECT_EQ(timeouts, 1);

    auto t = std::make_unique<Timer>();
    // Set before the timer joins the tree, which is the moment it starts by itself.
    t->set_autostart(true);
    t->set_wait_time(0.25);
    Timer* auto_timer = tree.root()->add_child(std::move(t));
    EXPECT_FALSE(auto_timer->is_stopped());

    LogCapture logs;
    // A wait of zero is refused and logged, and the earlier 1 s remains in force.
    timer->set_wait_time(0);
    EXPECT_DOUBLE_EQ(timer->wait_time(), 1.0);
    EXPECT_TRUE(logs.contains("wait time must be above zero"));
}

TEST_F(TimerFixture, HandlerMayFreeItsOwnTimer) {
    NodeRef<Timer> ref(timer);
    // Runs after the fixture's counting handler, which was connected first, so the one timeout is
    // counted before the timer is freed. The cycles still due in that frame must be dropped.
    timer->timeout.connect([&] { tree.root()->remove_child(ref.get()); });
    timer->start(0.01);
    tree.set_time_scale(10);  // several cycles end in one frame
    tree.step_frames(1);
    EXPECT_FALSE(ref.valid());
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerFixture, TinyWaitsFromDataAreHeldAndOneFrameRunsABoundedNumberOfCycles) {
    LogCapture cap;
    timer->set_wait_time(1e-7);
    // A wait that is positive but too small is raised to MIN_STEP with one log line, unlike zero,
    // which is refused.
    EXPECT_DOUBLE_EQ(timer->wait_time(), MIN_STEP);
    EXPECT_EQ(cap.lines().size(), 1u);
    timer->start();
    tree.advance(1.0 / 60);
    EXPECT_EQ(timeouts, 16);  // 1/60 s of 1 ms cycles
    tree.frame(10.0);  // a frame after a long stall
    // The long frame holds about 10000 cycles of 1 ms, but no more than MAX_CATCH_UP are run; the
    // timer keeps going afterwards.
    EXPECT_EQ(timeouts, 16 + MAX_CATCH_UP);
    EXPECT_FALSE(timer->is_stopped());
}
