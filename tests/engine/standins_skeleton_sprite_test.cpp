/*
 * Runs a SkeletonSprite over a small JSON skeleton and checks the tracks, the poses it gives its
 * child bones, skins and completion signals. Time moves only through the SceneTree, so the
 * expected values follow from the length of an animation and the seconds advanced. The fixture
 * builds the tree, a sprite with one bone and a list of completions that most of the tests read.
 * The last tests cover refused data, skeletons loaded from the assets and the limit on loop passes
 * in one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"

using namespace rudoz;

namespace {
// A bone with a picture, standing in for the drawing layer's sprite.
struct Bone : Node2D {
    RUDOZ_NODE(Bone, Node2D)
public:
    // Publishes the picture as a property named "texture", so that it can be set by name without
    // the caller knowing the Bone type.
    static void bind_type(TypeBuilder<Bone>& t) { t.property("texture", &Bone::texture, &Bone::set_texture); }
    const std::string& texture() const { return texture_; }
    void set_texture(const std::string& t) { texture_ = t; }
    std::string texture_;
};

// Node names here must match the children of the sprite. "walk" moves Body from x 0 to 100 in one
// second, "start" moves y to -50 in half a second, and "lean" holds x at -10, which makes it easy
// to see which track won.
const char* SKELETON = R"({
  "animations": {
    "walk": {"length": 1.0, "tracks": [{"node": "Body", "prop": "position:x", "keys": [[0, 0], [1, 100]]}]},
    "start": {"length": 0.5, "tracks": [{"node": "Body", "prop": "position:y", "keys": [[0, 0], [0.5, -50]]}]},
    "lean": {"length": 2.0, "tracks": [{"node": "Body", "prop": "position:x", "keys": [[0, -10], [2, -10]]}]}
  },
  "skins": {"day": {"Body": "characters/raven_day"}, "night": {"Body": "characters/raven_night"}}
})";

// Members are initialised in the order they are declared, so the tree must stay above the sprite
// and the sprite above its bone.
struct SkeletonFixture : ::testing::Test {
    SceneTree tree;
    SkeletonSprite* sprite = tree.root()->make_child<SkeletonSprite>("raven");
    Bone* body = sprite->make_child<Bone>("Body");
    std::vector<std::pair<int, std::string>> completed;

    void SetUp() override {
        sprite->set_skeleton(*parse_json_variant(SKELETON));
        sprite->animation_completed.connect(
            [this](int track, std::string name) { completed.emplace_back(track, name); });
    }
};
}  // namespace

TEST_F(SkeletonFixture, TrackZeroReportsNameTimeAndDurationAndIsEmptyAtFirst) {
    EXPECT_EQ(sprite->get_animation_name(), "");
    EXPECT_DOUBLE_EQ(sprite->get_animation_duration(), 0.0);
    EXPECT_DOUBLE_EQ(sprite->get_animation_time(), 0.0);
    ASSERT_TRUE(sprite->set_animation("walk", true, 0));
    tree.advance(0.25);
    EXPECT_EQ(sprite->get_animation_name(), "walk");
    EXPECT_NEAR(sprite->get_animation_time(), 0.25, 1e-6);
    EXPECT_DOUBLE_EQ(sprite->get_animation_duration(), 1.0);
    // A quarter of the way between the keys 0 and 100 gives x = 25.
    EXPECT_NEAR(body->position().x, 25, 1e-3);
    sprite->clear_track(0);
    EXPECT_EQ(sprite->get_animation_name(), "");
    EXPECT_DOUBLE_EQ(sprite->get_animation_duration(), 0.0);
}

TEST_F(SkeletonFixture, LoopingAnimationCompletesAPassEveryLoop) {
    sprite->set_animation("walk", true, 5);
    // The one-second loop ends at 1, 2 and 3 s, giving three completions and leaving the track 0.1
    // s into its fourth pass.
    tree.advance(3.1);
    ASSERT_EQ(completed.size(), 3u);
    for (const auto& c : completed) EXPECT_EQ(c, std::make_pair(5, std::string("walk")));
    EXPECT_EQ(sprite->get_animation_name(5), "walk");
    EXPECT_NEAR(sprite->get_animation_time(5), 0.1, 1e-6);
}

TEST_F(SkeletonFixture, OneShotAnimationCompletesOnceAndHoldsItsLastPose) {
    sprite->set_animation("start", false);
    tree.advance(0.4);
    EXPECT_TRUE(completed.empty());
    // The total is now 2.4 s, well past the 0.5 s length. The time stays at the end and the name
    // stays on the track, so the last pose remains in place.
    tree.advance(2.0);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], std::make_pair(0, std::string("start")));
    EXPECT_EQ(sprite->get_animation_name(), "start");
    EXPECT_DOUBLE_EQ(sprite->get_animation_time(), 0.5);
    EXPECT_NEAR(body->position().y, -50, 1e-9);
}

TEST_F(SkeletonFixture, TimeScaleAndPauseApply) {
    sprite->set_animation("walk");
    tree.set_time_scale(2.0);
    // 1.55 s at double speed is 3.1 s of animation: three passes and 0.1 s of the next.
    tree.advance(1.55);
    EXPECT_EQ(completed.size(), 3u);
    tree.set_time_scale(1.0);
    sprite->set_time_scale(0.5);
    // The sprite's own scale of 0.5 turns 2 s into 1 s of animation, which carries the track from
    // 0.1 over one more loop end.
    tree.advance(2.0);
    EXPECT_EQ(completed.size(), 4u);
    tree.set_paused(true);
    const double t = sprite->get_animation_time();
    tree.advance(5.0);
    EXPECT_DOUBLE_EQ(sprite->get_animation_time(), t);
    // A sprite that must run during pause (the death scene) says so.
    sprite->set_process_mode(ProcessMode::WhenPaused);
    // Still at half speed, so these 2 s add one further pass even though the tree is paused.
    tree.advance(2.0);
    EXPECT_EQ(completed.size(), 5u);
}

TEST_F(SkeletonFixture, HigherTrackWinsAndUnknownNamesLeaveTheTrack) {
    sprite->set_animation("walk", true, 0);
    sprite->set_animation("lean", true, 1);
    tree.advance(0.5);
    // Track 0 alone would put x at 50 by now; the lean on track 1 overrides it.
    EXPECT_NEAR(body->position().x, -10, 1e-9);
    LogCapture log;
    EXPECT_FALSE(sprite->set_animation("", true, 0));
    EXPECT_TRUE(log.contains("no animation ''"));
    EXPECT_EQ(sprite->get_animation_name(), "walk");
}

TEST_F(SkeletonFixture, SkinsSwapTheBonesPictures) {
    EXPECT_TRUE(sprite->set_skin("night"));
    EXPECT_EQ(body->texture(), "characters/raven_night");
    LogCapture log;
    EXPECT_FALSE(sprite->set_skin("noon"));
    EXPECT_EQ(sprite->skin(), "night");
    EXPECT_EQ(body->texture(), "characters/raven_night");
}

TEST_F(SkeletonFixture, AHandlerMayFreeTheSpriteOrChangeItsTracks) {
    sprite->set_animation("walk", true, 0);
    sprite->set_animation("start", false, 1);
    // Connected after the fixture's recording handler. "start" on track 1 ends at 0.5 s, so the
    // sprite is queued for freeing while "walk" is still playing on track 0.
    sprite->animation_completed.connect([this](int, std::string) { sprite->queue_free(); });
    // The raw pointer cannot tell that its node is gone, so the check goes through a NodeRef.
    NodeRef<SkeletonSprite> ref(sprite);
    tree.advance(1.2);
    EXPECT_FALSE(ref.valid());
}

TEST(SkeletonData, MalformedDataIsRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"([1, 2])", "must be an object"},
        {R"({"animations": {"a": {"length": -1}}})", "animation 'a'"},
        {R"({"animations": {"a": {"tracks": 3}}})", "tracks must be a list"},
        {R"({"skins": {"night": "raven"}})", "skin 'night'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refusal gives a null skeleton, and the error names the offending entry, for example
        // "animation 'a'" for a negative length.
        EXPECT_EQ(skeleton_from_variant(*parse_json_variant(c.json), error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SkeletonData, SharedFilesAreFoundUnderTheAssets) {
    SceneTree tree;
    auto* s = tree.root()->make_child<SkeletonSprite>("s");
    s->set_skeleton_file("animations/skeletons/begging");
    EXPECT_TRUE(s->has_animation("animation"));
    EXPECT_TRUE(s->has_animation("idle"));
    EXPECT_GT(s->animation_length("animation"), 0.0);
    LogCapture log;
    s->set_skeleton_file("animations/skeletons/nowhere");
    EXPECT_TRUE(log.contains("no skeleton file"));
}

TEST_F(SkeletonFixture, ATinyLoopFromDataCompletesABoundedNumberOfTimesAFrame) {
    sprite->set_skeleton(*parse_json_variant(R"({"animations": {"blink": {"length": 1e-7, "tracks": []}}})"));
    ASSERT_TRUE(sprite->set_animation("blink", true, 0));
    tree.advance(1.0 / 60);
    EXPECT_EQ(completed.size(), 16u);  // held at 1 ms steps
    // Emptied so that the next count covers the long frame alone.
    completed.clear();
    // Ten seconds of 1 ms passes would be 10000 completions in a single frame; the cap cuts that
    // to MAX_CATCH_UP.
    tree.frame(10.0);  // a frame after a long stall
    EXPECT_EQ(completed.size(), size_t(MAX_CATCH_UP));
}
