/*
 * Plays small JSON animations on a scene tree that the tests advance by hand, so every position
 * and call can be worked out from the elapsed time. The fixture's toggle animation serves the
 * forward, backward, stop and pause tests; others add their own. The last test needs no tree and
 * checks only how malformed data is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

using namespace rudoz;

namespace {
// The animated target. It logs each ping with its first argument, so tests can check which call
// keys fired and in what order; vanish takes it out of the tree in the middle of playback.
struct Flipbook : Node2D {
    RUDOZ_NODE(Flipbook, Node2D)
public:
    static void bind_type(TypeBuilder<Flipbook>& t) {
        t.property("frame", &Flipbook::frame, &Flipbook::set_frame)
            .method("ping", [](Flipbook& f, const Array& a) { f.calls.push_back("ping" + a.at(0).as_string()); })
            .method("vanish", [](Flipbook& f, const Array&) { f.parent()->remove_child(&f); });
    }
    int frame() const { return frame_; }
    void set_frame(int f) { frame_ = f; }
    std::vector<std::string> calls;
    int frame_ = 0;
};

// A refused animation fails the test but yields an empty one, so the test runs on. The text itself
// must be valid JSON, as the parse result is dereferenced unchecked.
Animation parse(const char* json) {
    auto v = parse_json_variant(json);
    std::string error;
    auto a = animation_from_variant(*v, error);
    EXPECT_TRUE(a) << error;
    return a ? *a : Animation{};
}

// The members depend on their order: the tree comes first, then the scene, then its two children.
// Node paths start at the player, so "../Tray" names its sibling.
struct AnimFixture : ::testing::Test {
    SceneTree tree;
    Node2D* scene = tree.root()->make_child<Node2D>("scene");
    Flipbook* tray = scene->make_child<Flipbook>("Tray");
    AnimationPlayer* anim = scene->make_child<AnimationPlayer>("Anim");
    std::vector<std::string> finished;
    void SetUp() override {
        anim->animation_finished.connect([this](const std::string& n) { finished.push_back(n); });
        // One second long, with a track of each kind: a sliding number, a fade, a switch, a
        // stepped frame and method calls. The calls sit at the start, middle and end to test both
        // edges.
        anim->add_animation("toggle", parse(R"({"length": 1.0, "tracks": [
            {"node": "../Tray", "prop": "position:y", "keys": [[0, 620], [1.0, 520]]},
            {"node": "../Tray", "prop": "modulate:a", "keys": [[0, 0], [0.5, 1]]},
            {"node": "../Tray", "prop": "visible", "keys": [[0, false], [0.25, true]]},
            {"node": "../Tray", "prop": "frame", "keys": [[0, 0], [0.5, 1], [0.75, 2]]},
            {"node": "../Tray", "calls": [[0, "ping", ["0"]], [0.5, "ping", ["half"]], [1.0, "ping", ["end"]]]}]})"));
    }
};
}  // namespace

TEST_F(AnimFixture, ForwardPlayAppliesTracksAndFinishes) {
    anim->play("toggle");
    EXPECT_TRUE(anim->is_playing());
    EXPECT_EQ(anim->current_animation(), "toggle");
    EXPECT_EQ(tray->position().y, 620);  // the start is applied at once
    EXPECT_FALSE(tray->visible());
    tree.advance(0.5);
    // Halfway from 620 to 520 is 570.
    EXPECT_NEAR(tray->position().y, 570, 1e-6);
    EXPECT_NEAR(tray->modulate().a, 1.0, 1e-9);
    EXPECT_TRUE(tray->visible());
    EXPECT_EQ(tray->frame(), 1);
    // The key at 0 has fired once, and the one at exactly 0.5 is already included.
    EXPECT_EQ(tray->calls, (std::vector<std::string>{"ping0", "pinghalf"}));
    tree.advance(0.5);
    EXPECT_EQ(tray->position().y, 520);
    EXPECT_EQ(tray->frame(), 2);
    EXPECT_EQ(tray->calls.back(), "pingend");
    EXPECT_EQ(finished, (std::vector<std::string>{"toggle"}));
    EXPECT_FALSE(anim->is_playing());
    // After the end the current name is empty while the assigned one stays. The extra advance
    // below shows that the finished signal is not sent twice.
    EXPECT_EQ(anim->current_animation(), "");
    EXPECT_EQ(anim->assigned_animation(), "toggle");
    tree.advance(1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimFixture, BackwardPlayRunsFromTheEndAndFinishesWithTheName) {
    anim->play_backwards("toggle");
    EXPECT_EQ(tray->position().y, 520);
    tree.advance(0.25);
    // A quarter second back from the end is time 0.75, so y is 620 - 75 = 545. Only the call at
    // 1.0 has been met by then.
    EXPECT_NEAR(tray->position().y, 545, 1e-6);
    EXPECT_EQ(tray->calls, (std::vector<std::string>{"pingend"}));
    tree.advance(0.75);
    EXPECT_EQ(tray->position().y, 620);
    EXPECT_FALSE(tray->visible());
    // Calls fire in reverse order, and the one at time 0 is reached too.
    EXPECT_EQ(tray->calls, (std::vector<std::string>{"pingend", "pinghalf", "ping0"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"toggle"}));
}

TEST_F(AnimFixture, ReplayStopUnknownAndHasAnimation) {
    anim->play("toggle");
    tree.advance(0.5);
    anim->play("toggle");  // same animation, same direction: carries on
    EXPECT_NEAR(anim->current_position(), 0.5, 1e-9);
    anim->stop();
    EXPECT_FALSE(anim->is_playing());
    tree.advance(1);
    // Stopping is not finishing: no signal is sent, even when time goes on.
    EXPECT_TRUE(finished.empty());
    EXPECT_NEAR(tray->position().y, 570, 1e-6);  // stop keeps the values
    EXPECT_TRUE(anim->has_animation("toggle"));
    EXPECT_FALSE(anim->has_animation("intro"));
    LogCapture logs;
    anim->play("intro");
    EXPECT_FALSE(anim->is_playing());
    EXPECT_TRUE(logs.contains("no animation 'intro'"));
}

TEST_F(AnimFixture, FollowsPauseTimeScaleLoopAndDuplication) {
    anim->play("toggle");
    tree.set_paused(true);
    tree.advance(1);
    // Only the start value has been applied; the paused second moved nothing.
    EXPECT_EQ(tray->position().y, 620);
    anim->set_process_mode(ProcessMode::Always);
    tree.set_time_scale(2);
    // Still paused, but the player now always processes. At double speed 0.25 seconds count as
    // 0.5, hence 570.
    tree.advance(0.25);
    EXPECT_NEAR(tray->position().y, 570, 1e-6);
    tree.set_paused(false);
    tree.set_time_scale(1);

    anim->add_animation("idle", parse(R"({"length": 0.5, "loop": true, "tracks": [
        {"node": "../Tray", "calls": [[0.25, "ping", ["loop"]]]}]})"));
    anim->play("idle");
    tree.advance(1.6);
    // The half-second loop calls at 0.25, 0.75 and 1.25; the next would come at 1.75, after the
    // 1.6 seconds played.
    EXPECT_EQ(std::count(tray->calls.begin(), tray->calls.end(), "pingloop"), 3);
    EXPECT_TRUE(anim->is_playing());

    // The copy's player must bring its animations along, including those added after the fixture
    // was set up.
    auto copy = scene->duplicate();
    auto* copied = copy->get_node_as<AnimationPlayer>("Anim");
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->has_animation("toggle"));
    EXPECT_TRUE(copied->has_animation("idle"));
}

// Tray leaves at 0.1 while a later call and a property track still point to it. One advance covers
// the whole animation, so the loss happens in the middle of a step, and the animation must still
// finish.
TEST_F(AnimFixture, MethodKeyMayFreeItsTarget) {
    anim->add_animation("gone", parse(R"({"length": 0.5, "tracks": [
        {"node": "../Tray", "calls": [[0.1, "vanish"], [0.2, "ping", ["x"]]]},
        {"node": "../Tray", "prop": "position:x", "keys": [[0, 0], [0.5, 10]]}]})"));
    anim->play("gone");
    tree.advance(1);
    EXPECT_EQ(scene->get_node("Tray"), nullptr);
    EXPECT_EQ(finished, (std::vector<std::string>{"gone"}));
}

// Four tracks fail in different ways: missing node, unknown property, wrong value type, unknown
// method. Each is reported by its index, counted from 0, as soon as play is called.
TEST_F(AnimFixture, TracksThatCannotWorkAreReportedWhenPlayed) {
    anim->add_animation("broken", parse(R"({"length": 0.5, "tracks": [
        {"node": "../Nobody", "prop": "position:x", "keys": [[0, 0]]},
        {"node": "../Tray", "prop": "wobble", "keys": [[0, 0]]},
        {"node": "../Tray", "prop": "position", "keys": [[0, "up"]]},
        {"node": "../Tray", "calls": [[0.1, "dance"]]},
        {"node": "../Tray", "prop": "position:x", "keys": [[0, 0], [0.5, 10]]}]})"));
    LogCapture logs;
    anim->play("broken");
    // The exact count also shows that the fifth, working track logs nothing.
    EXPECT_EQ(logs.lines().size(), 4u);
    EXPECT_TRUE(logs.contains("track 0: no node at '../Nobody'"));
    EXPECT_TRUE(logs.contains("track 1: unknown property 'wobble'"));
    EXPECT_TRUE(logs.contains("track 2: 'position' cannot take up"));
    EXPECT_TRUE(logs.contains("track 3: Flipbook has no method 'dance'"));
    tree.advance(0.5);
    EXPECT_EQ(tray->position().x, 10);  // the good track still plays
    EXPECT_EQ(finished, (std::vector<std::string>{"broken"}));
}

// Every text is valid JSON with the wrong shape, so the refusal comes from animation_from_variant
// and not from the parser. The error string is new for each case, so no message carries over.
TEST(Animation, BadDataIsReported) {
    struct Case { const char* json; const char* error; };
    const Case cases[] = {
        {R"([1])", "must be an object"},
        {R"({"length": "long"})", "length"},
        {R"({"tracks": [{"node": ".."}]})", "needs a \"prop\" or \"calls\""},
        {R"({"tracks": [{"prop": "position", "keys": [[0]]}]})", "a key is [time, value]"},
        {R"({"tracks": [{"prop": "position", "keys": [[0, 1]], "ease": "sideways"}]})", "unknown ease"},
        {R"({"tracks": [{"calls": [["x", "ping"]]}]})", "a call key"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(animation_from_variant(*parse_json_variant(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
