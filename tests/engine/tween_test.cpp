/*
 * Checks the easing curves as plain functions, then runs tweens against a Node2D in a live
 * SceneTree. The tests never wait for real time: they build a tween with create_tween, queue
 * tweeners on it, push the tree forward with advance or step_frames, and read the node's
 * properties back. Tweeners are queued before the time step that should run them, and the checks
 * depend on how the steps add up. Completion is seen through the finished signal, through
 * is_running and through counters or logs filled by callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

using namespace rudoz;

namespace {
// GoogleTest builds a new fixture for each test, so no tween, pause or time scale leaks from one
// test into the next.
struct TweenFixture : ::testing::Test {
    SceneTree tree;
    // The initializer calls tree.root(), so tree has to stay declared above coin.
    Node2D* coin = tree.root()->make_child<Node2D>("coin");
};
}  // namespace

TEST(Easing, EndsAndShapes) {
    const Trans all[] = {Trans::Linear, Trans::Sine,    Trans::Quad,  Trans::Cubic,
                         Trans::Quart,  Trans::Back,    Trans::Elastic, Trans::Spring, Trans::Bounce};
    // Nine curves times three eases: whatever the shape between, a curve has to start at 0 and end
    // at 1, or a tween would jump at its ends.
    for (Trans t : all)
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut}) {
            EXPECT_NEAR(ease_value(t, e, 0), 0, 1e-9);
            EXPECT_NEAR(ease_value(t, e, 1), 1, 1e-9);
        }
    // Quad at the halfway point is 0.5 * 0.5 = 0.25 easing in and 1 - 0.25 = 0.75 easing out, so
    // the two fall on opposite sides of the linear 0.5.
    EXPECT_LT(ease_value(Trans::Quad, Ease::In, 0.5), 0.5);
    EXPECT_GT(ease_value(Trans::Quad, Ease::Out, 0.5), 0.5);
    EXPECT_NEAR(ease_value(Trans::Cubic, Ease::InOut, 0.5), 0.5, 1e-9);
    EXPECT_LT(ease_value(Trans::Back, Ease::In, 0.2), 0);  // winds up first
    double peak = 0;
    // The overshoot is short, so the curve is sampled at 101 points and the highest value kept.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease_value(Trans::Spring, Ease::Out, i / 100.0));
    EXPECT_GT(peak, 1.05);  // springs past the target and settles
    // A bounce touches its end early, falls back and never passes it.
    EXPECT_NEAR(ease_value(Trans::Bounce, Ease::Out, 1 / 2.75), 1, 1e-9);
    // The first rebound lies between 1 / 2.75 = 0.364 and 2 / 2.75 = 0.727, so 0.55 is close to
    // its middle, where the value dips furthest.
    EXPECT_LT(ease_value(Trans::Bounce, Ease::Out, 0.55), 0.8);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(ease_value(Trans::Bounce, Ease::Out, i / 100.0), 1 + 1e-9);
    EXPECT_EQ(parse_trans("bounce"), Trans::Bounce);
    EXPECT_EQ(parse_trans("elastic"), Trans::Elastic);
    EXPECT_EQ(parse_ease("in_out"), Ease::InOut);
    // An unknown name gives an empty result and not some default curve, so a caller can tell a
    // misspelling from a real choice.
    EXPECT_FALSE(parse_trans("bouncy"));
}

TEST_F(TweenFixture, PropertyTweenReachesItsTargetAndSignalsFinished) {
    coin->set_scale({2, 2});
    auto tw = coin->create_tween();
    int finished = 0;
    tw->finished.connect([&] { ++finished; });
    tw->tween_property(coin, "scale", to_variant(Vector2{1, 1}), 0.3);
    tree.advance(0.15);
    // No start value was given, so the tween runs from the coin's own scale: halfway from 2 to 1
    // is 1.5.
    EXPECT_NEAR(coin->scale().x, 1.5, 1e-6);
    EXPECT_TRUE(tw->is_running());
    tree.advance(0.15);
    // Compared exactly: the last step has to land on the target itself, not on a sum of rounded
    // steps.
    EXPECT_EQ(coin->scale(), (Vector2{1, 1}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->is_running());
    EXPECT_EQ(tree.running_tween_count(), 0u);
    // More time after the end must not emit finished a second time.
    tree.advance(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, SequenceParallelDelaysAndCallbacks) {
    std::vector<std::string> log;
    auto tw = coin->create_tween();
    tw->tween_property(coin, "position:x", 100, 0.5);
    // parallel() ties this tweener to the one before. Its delay and length add up to 0.2 + 0.3 =
    // 0.5 s, the same as the move, so both end together and the callback follows.
    tw->parallel().tween_property(coin, "modulate:a", 0.0, 0.3).delay(0.2);
    tw->tween_callback([&] { log.push_back("after both " + std::to_string(int(coin->position().x))); });
    tw->tween_interval(0.5);
    tw->tween_callback([&] { log.push_back("end"); });
    tree.advance(0.2);
    // 0.2 s of 0.5 s is 40% of the way to 100.
    EXPECT_NEAR(coin->position().x, 40, 1e-6);
    EXPECT_NEAR(coin->modulate().a, 1.0, 1e-9);  // its delay just ran out
    tree.advance(0.15);
    // At 0.35 s the fade is 0.15 s into its 0.3 s, hence half gone.
    EXPECT_NEAR(coin->modulate().a, 0.5, 1e-6);
    tree.advance(0.15);
    // The callback runs within the step that completes the pair, and it already sees the final
    // position of 100.
    EXPECT_EQ(log, (std::vector<std::string>{"after both 100"}));
    tree.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"after both 100", "end"}));
}

TEST_F(TweenFixture, SetParallelChainFromAndEasing) {
    auto tw = coin->create_tween();
    // From here on tweeners start together, until chain() opens a step that waits for them.
    tw->set_parallel();
    tw->tween_property(coin, "position", Variant::array({10, 20}), 1.0).from(Variant::array({0, 0}));
    tw->tween_property(coin, "rotation", 1.0, 1.0).trans(Trans::Quad).ease(Ease::In);
    tw->chain().tween_property(coin, "visible", false, 0.5);
    tree.advance(0.5);
    EXPECT_NEAR(coin->position().x, 5, 1e-6);
    // Quad easing in at half time gives 0.5 * 0.5 = 0.25, while the linear position beside it is
    // at 5 of 10.
    EXPECT_NEAR(coin->rotation(), 0.25, 1e-6);
    tree.advance(0.5);
    EXPECT_TRUE(coin->visible());  // a bool changes at the end of its tweener
    tree.advance(0.5);
    EXPECT_FALSE(coin->visible());
}

TEST_F(TweenFixture, FollowsPauseAndTimeScaleAndDiesWithItsNode) {
    auto tw = coin->create_tween();
    tw->tween_property(coin, "position:x", 100, 1.0);
    tree.set_paused(true);
    // A paused tree swallows this whole second: the tween stays alive but does not move.
    tree.advance(1);
    EXPECT_EQ(coin->position().x, 0);
    EXPECT_TRUE(tw->is_running());
    tree.set_paused(false);
    tree.set_time_scale(2.5);
    tree.advance(0.2);  // 0.5 s scaled
    EXPECT_NEAR(coin->position().x, 50, 1e-6);

    // The tween is created by one node and animates another, so removing its creator shows which
    // of the two it is bound to.
    auto* other = tree.root()->make_child<Node2D>("other");
    auto bound = other->create_tween();
    int finished = 0;
    bound->finished.connect([&] { ++finished; });
    bound->tween_property(coin, "position:y", 10, 1.0);
    tree.root()->remove_child(other);
    tree.advance(1);
    EXPECT_FALSE(bound->is_running());
    // Dying with its node is not completion, so finished stays silent and the coin keeps its
    // place.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(coin->position().y, 0);
}

TEST_F(TweenFixture, KillStopsAtOnceEvenFromACallback) {
    auto tw = coin->create_tween();
    int after = 0, finished = 0;
    tw->finished.connect([&] { ++finished; });
    // The tween is killed while it is running this very callback; the next one is already queued
    // and still must not run.
    tw->tween_callback([&] { tw->kill(); });
    tw->tween_callback([&] { ++after; });
    tree.step_frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(tw->is_running());

    auto tw2 = coin->create_tween();
    tw2->tween_property(coin, "position:x", 100, 1.0);
    tree.advance(0.5);
    tw2->kill();
    tree.advance(1);
    // A kill leaves the property where the last step put it, neither at the target nor back at the
    // start.
    EXPECT_NEAR(coin->position().x, 50, 1e-6);
}

TEST_F(TweenFixture, BadPropertyIsLoggedAndSkipped) {
    // The capture has to exist before advance, since the messages are looked for after the
    // tweeners have had their turn.
    LogCapture logs;
    auto tw = coin->create_tween();
    int done = 0;
    tw->tween_property(coin, "wobble", 1, 0.1);
    // The property exists here but the value is of the wrong kind, a different failure from the
    // unknown name above. Neither may hold up the callback queued behind them.
    tw->tween_property(coin, "position", "far", 0.1);
    tw->tween_callback([&] { ++done; });
    tree.advance(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logs.contains("unknown property 'wobble'"));
    EXPECT_TRUE(logs.contains("cannot take"));
}

TEST_F(TweenFixture, ColorTweenFromAHexString) {
    coin->set_modulate({1, 1, 1, 1});
    auto tw = coin->create_tween();
    tw->tween_property(coin, "modulate", "#000000", 1.0);
    tree.advance(0.5);
    EXPECT_NEAR(coin->modulate().r, 0.5, 1e-6);
    // The hex string has no alpha digits and counts as opaque, so alpha stays at 1 while red falls
    // to half.
    EXPECT_NEAR(coin->modulate().a, 1.0, 1e-6);
}
