// The visual effects on the fake clock: the wind trails' per-frame flow, the
// stomach effects following their cut-scene's loop, the explosion's shake.
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/particles.hpp"
#include "game/effects/effect_types.hpp"
#include "game/effects/explosion.hpp"
#include "game/effects/stomach_effects.hpp"
#include "game/effects/wind/wind_trail.hpp"
#include "game/effects/wind/wind_trails.hpp"
#include "game/shell/shell_types.hpp"

using namespace rudoz;

namespace {

// Gives the effect tests a bare SceneTree with one Node2D as its scene, and helpers that build
// nodes from JSON scene text under it. Effects run only while a test calls step_frames, for exact
// frame counts, or advance, for seconds. Several effects remove themselves or follow their parent,
// so the tests watch them through NodeRef, signals and the parent's position.
struct EffectStage {
    SceneTree tree;
    Node* host = nullptr;
    EffectStage() {
        // Types are registered before any scene is built, because scene text names them as
        // strings, such as "WindTrail".
        register_shell_types();
        register_effect_types();
        auto h = std::make_unique<Node2D>("street");
        // The raw pointer is taken before the move, which hands ownership to the tree and leaves h
        // empty.
        host = h.get();
        tree.change_scene_to(std::move(h));
        tree.step_frames(1);
    }
    template <class T>
    T* add_text(const std::string& text, const std::string& name) {
        auto n = tree.scenes().instance_from_text(text, name);
        // The cast comes before the move for the same reason. A node of another type still joins
        // the host but gives null here, so callers check the result.
        T* typed = dynamic_cast<T*>(n.get());
        if (n) host->add_child_node(std::move(n));
        return typed;
    }
    // A straight trail 1000 units long with the given settings.
    WindTrail* trail(const std::string& props) {
        // props is pasted inside the braces of a JSON object, so it must be bare "key": value
        // pairs separated by commas. With the curve running from x = 0 to 1000, a ratio of 0.25 is
        // x = 250.
        return add_text<WindTrail>(R"({"root": {"type": "Line2D", "name": "t", "script": "WindTrail", "props": {)" +
                                       props +
                                       R"(}, "children": [{"type": "Path2D", "name": "TrailCurve",
                                     "props": {"curve": [[0, 0], [1000, 0]]}}]}})",
                                   "test/trail");
    }
};

// Frames until the follower's ratio first reaches 1.
int frames_until_end(SceneTree& tree, const NodeRef<TrailFollow>& f, int limit) {
    for (int n = 1; n <= limit; ++n) {
        tree.step_frames(1);
        // A follower that has already been freed counts as arrived, since the trail may remove it
        // in the same frame. The count starts at 1, and -1 means the limit ran out.
        if (!f || f->progress_ratio() >= 1.0) return n;
    }
    return -1;
}

TEST(WindTrail, DefaultsCrossIn1000FramesAndTheTailFollows1000Later) {
    EffectStage s;
    WindTrail* t = s.trail(R"("trail_speed": 0.001)");
    ASSERT_NE(t, nullptr);
    s.tree.step_frames(1);
    // Followers are one more than the line's segments, and run from the tail at the front to the
    // head at the back.
    ASSERT_EQ(t->followers().size(), 21u);
    EXPECT_DOUBLE_EQ(t->followers().front()->trail_offset, -1.0);
    EXPECT_DOUBLE_EQ(t->followers().back()->trail_offset, 0.0);
    // The trail deletes itself at the end, so t must not be used after that; the references can
    // still be asked.
    NodeRef<WindTrail> ref(t);
    NodeRef<TrailFollow> head(t->followers().back()), tail(t->followers().front());
    t->trail_delay(0.0);
    s.tree.step_frames(1);  // the wait runs out
    const int head_frames = frames_until_end(s.tree, head, 3000);
    EXPECT_NEAR(head_frames, 1000, 2);
    EXPECT_EQ(t->points().size(), 21u);
    EXPECT_NEAR(t->points().back().x, 1000, 1e-6);
    // The tail starts a whole curve behind, at offset -1. At 0.001 a frame it needs 2000 frames in
    // all, and the head's run has used the first 1000.
    const int tail_frames = frames_until_end(s.tree, tail, 3000);
    EXPECT_NEAR(tail_frames, 1000, 2);
    s.tree.step_frames(2);
    EXPECT_FALSE(ref.valid());  // the trail removed itself
}

TEST(WindTrail, HalfLengthTrailEnds500FramesAfterItsHead) {
    EffectStage s;
    WindTrail* t = s.trail(R"("trail_length": 0.5)");
    s.tree.step_frames(1);
    EXPECT_DOUBLE_EQ(t->followers().front()->trail_offset, -0.5);
    NodeRef<TrailFollow> head(t->followers().back());
    NodeRef<WindTrail> ref(t);
    t->trail_delay(0.0);
    s.tree.step_frames(1);
    frames_until_end(s.tree, head, 3000);
    int n = 0;
    while (ref.valid() && n < 2000) {
        s.tree.step_frames(1);
        ++n;
    }
    // The tail is half a curve behind the head: 0.5 / 0.001 = 500 frames.
    EXPECT_NEAR(n, 500, 3);
}

TEST(WindTrail, ReversedTrailRunsTheCurveBackwards) {
    EffectStage s;
    WindTrail* t = s.trail(R"("reverse_direction": true, "line_segments": 4)");
    s.tree.step_frames(1);
    ASSERT_EQ(t->followers().size(), 5u);
    t->trail_delay(0.0);
    // About 200 frames at 0.001 cover a fifth of the curve, so the head is near x = 800, inside
    // the bounds below.
    s.tree.step_frames(200);
    const double x = t->followers().back()->position().x;
    EXPECT_LT(x, 1000);
    EXPECT_GT(x, 700);  // the head left from 1000 and moves toward 0
    s.tree.step_frames(100);
    EXPECT_LT(t->followers().back()->position().x, x);
}

TEST(WindTrail, NothingFlowsBeforeTheDelayAndTheGradientFadesTheLine) {
    EffectStage s;
    WindTrail* t = s.trail(R"("trail_color_gradient": [[0, "#ff000000"], [0.5, "#ff0000ff"], [1, "#ff000000"]])");
    s.tree.step_frames(1);
    t->trail_delay(1.0);
    s.tree.advance(0.9);
    EXPECT_FALSE(t->flowing());
    // Together with the 0.9 s above this makes 1.1 s, just past the delay of 1.0.
    s.tree.advance(0.2);
    EXPECT_TRUE(t->flowing());
    s.tree.step_frames(500);  // the head is half way: its colour is the opaque middle
    EXPECT_NEAR(t->gradient().back().r, 1.0, 1e-9);
    // Half way between a black and a white stop, green is 0 + 0.5 * (1 - 0) = 0.5.
    EXPECT_NEAR(WindTrail::sample_gradient(Variant::array({Variant::array({0, "#000000"}), Variant::array({1, "#ffffff"})}), 0.5).g,
                0.5, 1e-9);
}

TEST(WindTrails, BurstsFreeThemselvesSoTheyNeverPileUp) {
    EffectStage s;
    auto n = s.tree.scenes().instance("game/effects/wind_trails");
    ASSERT_NE(n, nullptr);
    Node* spawner = s.host->add_child_node(std::move(n));
    s.tree.step_frames(1);
    // One frame after the spawner is added, its children are the first burst alone.
    const size_t first = spawner->get_node("trails")->child_count();
    EXPECT_GE(first, 4u);
    EXPECT_LE(first, 6u);
    size_t most = 0;
    for (int i = 0; i < 45; ++i) {  // longer than any trail lives
        s.tree.advance(1.0);
        most = std::max(most, spawner->get_node("trails")->child_count());
    }
    // Each trail lives under a minute at 60 frames a second, and a burst comes every 3 to 4 s.
    EXPECT_LE(most, 6u * 20u);
}

TEST(StomachEffects, RestartAtEveryPassOfALoopingCutScene) {
    // Both cases use the same cut-scene and a fresh stage, so the loop flag alone accounts for the
    // difference.
    for (bool loop : {true, false}) {
        EffectStage s;
        auto* cut = s.add_text<Node>(
            std::string(R"({"root": {"type": "ScenePlayer", "name": "cut", "props": {"animation": "idle", "loop": )") +
                (loop ? "true" : "false") +
                R"(, "skeleton": {"animations": {"idle": {"length": 4, "tracks": []}}}},
               "children": [{"instance": "game/effects/stomach_lightning_vfx", "name": "fx"}]}})",
            "test/cut");
        ASSERT_NE(cut, nullptr);
        auto* anim = cut->get_node_as<AnimationPlayer>("fx/Anim");
        ASSERT_NE(anim, nullptr);
        int intros = 0;
        // The comparison adds 1 for "intro" and 0 for other animations, so this counts finished
        // intros.
        anim->animation_finished.connect([&](const std::string& name) { intros += name == "intro"; });
        s.tree.advance(13.0);
        // Passes of 4 s end at 4, 8 and 12 s, and each restarts the intro; the last second lets
        // the third one finish. Without looping there is no new pass and no intro.
        EXPECT_EQ(intros, loop ? 3 : 0);
    }
}

TEST(StomachEffects, WithoutACutSceneOwnerTheyConnectToNothing) {
    EffectStage s;
    auto n = s.tree.scenes().instance("game/effects/stomach_melting_hot_vfx");
    ASSERT_NE(n, nullptr);
    auto* fx = static_cast<CanvasItem*>(s.host->add_child_node(std::move(n)));
    s.tree.advance(30.0);
    // The host is a plain Node2D with no animation to follow, so the effect stays hidden.
    EXPECT_FALSE(fx->visible());
}

TEST(Explosion, ShakesItsOwnerAndLeavesItAtTheOrigin) {
    EffectStage s;
    auto* owner = s.add_text<CanvasItem>(
        R"({"root": {"type": "Node2D", "name": "cut", "children": [{"instance": "game/effects/explosion", "name": "fx"}]}})",
        "test/explode");
    ASSERT_NE(owner, nullptr);
    auto* fx = owner->get_node_as<Explosion>("fx");
    auto* sparks = owner->get_node_as<Particles>("fx/Sparks");
    // Called directly, so the test need not wait for the scene's timer.
    fx->_on_Timer_timeout();
    EXPECT_DOUBLE_EQ(sparks->speed_scale(), 3.0);  // its speed at creation
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        s.tree.step_frames(1);
        // Remembered across frames, because a single frame of the shake could happen to leave the
        // owner at the origin.
        moved = moved || owner->position() != Vector2{0, 0};
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(sparks->speed_scale(), 3.0);  // easing toward normal speed
    s.tree.advance(1.0);
    EXPECT_FALSE(fx->shaking());
    // The owner must come back exactly, or it would stay displaced after the shake.
    EXPECT_EQ(owner->position(), (Vector2{0, 0}));
}

}  // namespace
