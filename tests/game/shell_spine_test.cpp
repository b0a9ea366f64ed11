/*
 * Checks the Spine autoload, which sets animations and skins on skeleton sprites and reads back
 * track 0, and two kinds of scene node that start an animation by themselves. A small skeleton
 * with known lengths lets the tests work out times and completed passes by hand as they advance
 * the tree. The helper must also put up with sprites that are queued for deletion or already gone,
 * and with nodes of another type.
 */
#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "game/shell/scene_players.hpp"
#include "game/shell/spine.hpp"

using namespace rudoz;

namespace {
// Each animation has its own length, so a duration tells which one is playing: 1.5 can only be
// "start". The track lists are empty because the tests read just names, times and passes.
const char* SKELETON = R"({"animations": {
    "idle": {"length": 2.0, "tracks": []},
    "animation": {"length": 4.0, "tracks": []},
    "start": {"length": 1.5, "tracks": []},
    "walk": {"length": 0.8, "tracks": []}},
  "skins": {"mall": {}, "dark": {}}})";

struct SpineFixture : ::testing::Test {
    SceneTree tree;
    Spine* spine = tree.add_autoload<Spine>("Spine");
    SkeletonSprite* sprite = tree.root()->make_child<SkeletonSprite>("raven");
    int passes = 0;
    void SetUp() override {
        sprite->set_skeleton(*parse_json_variant(SKELETON));
        // Ignores the track number, so completed passes on any track are counted together.
        sprite->animation_completed.connect([this](int, std::string) { ++passes; });
    }
};
}  // namespace

TEST_F(SpineFixture, SetsAnimationsOnTracksAndReadsTrackZero) {
    EXPECT_EQ(spine->get_animation_name(sprite), "");
    EXPECT_DOUBLE_EQ(spine->get_animation_duration(sprite), 0.0);
    EXPECT_DOUBLE_EQ(spine->get_animation_time(sprite), 0.0);
    spine->set_spine_animation(sprite, "animation", true, 1);
    EXPECT_EQ(spine->get_animation_name(sprite), "");  // track 1 is not track 0
    spine->set_spine_animation(sprite, "start", false);
    tree.advance(0.5);
    EXPECT_EQ(spine->get_animation_name(sprite), "start");
    EXPECT_NEAR(spine->get_animation_time(sprite), 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(spine->get_animation_duration(sprite), 1.5);
    // The helper reads only track 0, so the sprite itself is asked. Starting "start" on track 0
    // has left track 1 running.
    EXPECT_EQ(sprite->get_animation_name(1), "animation");
    spine->set_skin(sprite, "dark");
    EXPECT_EQ(sprite->skin(), "dark");
}

TEST_F(SpineFixture, CompletedPassesOfALoopingAndAOneShotAnimation) {
    // A 4 s loop held for 13 s completes three passes.
    spine->set_spine_animation(sprite, "animation", true);
    tree.advance(13.0);
    // 13 / 4 = 3.25, so the fourth pass is only a quarter done and does not count.
    EXPECT_EQ(passes, 3);
    passes = 0;
    spine->set_spine_animation(sprite, "start", false);
    tree.advance(10.0);
    // A loop of 1.5 s would have completed six passes in 10 s; played once, it reports a single
    // one.
    EXPECT_EQ(passes, 1);
}

TEST_F(SpineFixture, ASpriteOnItsWayOutIsLeftAlone) {
    // The reference notices when the sprite is freed, so it can still be handed to the helper
    // afterwards, where the raw pointer would dangle.
    NodeRef<Node> ref(sprite);
    spine->set_spine_animation(ref, "idle");
    sprite->queue_free();
    // Queued: still there this frame, but every call does nothing.
    spine->set_spine_animation(ref, "start", false);
    spine->set_skin(ref, "mall");
    EXPECT_EQ(spine->get_animation_name(ref), "");
    EXPECT_DOUBLE_EQ(spine->get_animation_duration(ref), 0.0);
    // The queued deletion is carried out during this frame, so the calls below meet a reference
    // whose node is gone.
    tree.step_frames(1);
    ASSERT_FALSE(ref.valid());
    spine->set_spine_animation(ref, "idle");
    spine->set_skin(ref, "mall");
    EXPECT_EQ(spine->get_animation_name(ref), "");
    EXPECT_DOUBLE_EQ(spine->get_animation_time(ref), 0.0);
    EXPECT_DOUBLE_EQ(spine->get_animation_duration(ref), 0.0);
    // Nodes of another kind are not skeleton sprites.
    Node plain("plain");
    spine->set_spine_animation(&plain, "idle");
    EXPECT_EQ(spine->get_animation_name(&plain), "");
}

TEST(ScenePlayers, PlayTheirChosenAnimationWhenCreated) {
    SceneTree tree;
    auto player = std::make_unique<ScenePlayer>("player");
    player->set_skeleton(*parse_json_variant(SKELETON));
    // The settings have to come before add_child, because the animation starts on entering the
    // tree; no frame is stepped before the checks.
    player->set_animation_setting("animation");
    player->set_loop(false);
    ScenePlayer* p = tree.root()->add_child(std::move(player));
    EXPECT_EQ(p->get_animation_name(), "animation");
    EXPECT_FALSE(p->get_animation_loop());

    auto walkers = std::make_unique<Walkers>("walkers");
    walkers->set_walk_anim("walk");
    // Walkers plays on its child sprites, so the child and its skeleton must be ready before the
    // parent enters the tree.
    auto* body = walkers->make_child<SkeletonSprite>("passerby");
    body->set_skeleton(*parse_json_variant(SKELETON));
    tree.root()->add_child(std::move(walkers));
    EXPECT_EQ(body->get_animation_name(Walkers::WALK_TRACK), "walk");
    EXPECT_TRUE(body->get_animation_loop(Walkers::WALK_TRACK));

    // An empty walk animation is asked for as it is; the sprite reports it.
    LogCapture log;
    auto idle = std::make_unique<Walkers>("idle_walkers");
    idle->make_child<SkeletonSprite>("passerby")->set_skeleton(*parse_json_variant(SKELETON));
    tree.root()->add_child(std::move(idle));
    EXPECT_TRUE(log.contains("no animation ''"));
}
