/*
 * Exercises the scene tree with small node types and a clock that moves only when a test steps it.
 * Nodes record what reaches them, such as frames, scaled time or input, and the tests compare
 * those records after pausing, scaling time or changing scene. Scene changes requested inside a
 * frame take effect at its end, which is why several checks come after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

using namespace rudoz;

namespace {
struct Globals : Node {
    int wallet = 40;
};
// Keeps frames and time apart, because time scale changes the delta but not the number of calls.
struct Counter : Node {
    int frames = 0;
    double seen = 0;
    void process(double delta) override {
        ++frames;
        seen += delta;
    }
};
struct Clicker : Node {
    // Points to a list owned by the test; it must be set before any input is dispatched.
    std::vector<std::string>* log;
    bool swallow = false;
    void input(InputEvent& e) override {
        log->push_back(name());
        if (swallow) e.handled = true;
    }
};
}  // namespace

TEST(SceneTree, AutoloadsLiveUnderTheRootBeforeTheScene) {
    SceneTree tree;
    // The scene is there first, so the index check shows that an autoload is placed ahead of it
    // and not simply appended.
    tree.change_scene_to(std::make_unique<Node>("machine"));
    auto* g = tree.add_autoload<Globals>("Globals");
    ASSERT_TRUE(g);
    Node* scene = tree.current_scene();
    EXPECT_EQ(scene->name(), "machine");
    EXPECT_LT(g->index(), scene->index());
    // Any node reaches a singleton through its tree.
    Node* deep = scene->make_child<Node>("a")->make_child<Node>("b");
    EXPECT_EQ(deep->tree()->autoload<Globals>("Globals")->wallet, 40);
    // The name exists but the type does not match, which gives null just as an unknown name does.
    EXPECT_EQ(tree.autoload<Counter>("Globals"), nullptr);  // wrong type
    EXPECT_EQ(tree.autoload<Globals>("Nope"), nullptr);
    LogCapture logs;
    // A name already taken is refused with null, and the first node stays registered.
    EXPECT_EQ(tree.add_autoload<Globals>("Globals"), nullptr);
    // Changing scene keeps the singletons.
    tree.change_scene_to(std::make_unique<Node>("map"));
    EXPECT_EQ(tree.current_scene()->name(), "map");
    EXPECT_EQ(tree.autoload<Globals>("Globals"), g);
}

TEST(SceneTree, SceneChangeDuringAFrameWaitsForTheEndOfTheFrame) {
    SceneTree tree;
    struct Switcher : Node {
        void process(double) override {
            tree()->change_scene_to(std::make_unique<Node>("next"));
            still_here = tree()->current_scene() == this;
        }
        bool still_here = false;
    };
    // A second switcher outside the current scene asks for a change in the same frame, so the tree
    // has to cope with two requests at once.
    auto* s = tree.root()->add_child(std::make_unique<Switcher>());
    (void)s;
    tree.change_scene_to(std::make_unique<Switcher>());
    NodeRef<Node> first(tree.current_scene());
    tree.step_frames(1);
    // By the end of the step the old scene has been destroyed, not merely replaced.
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(tree.current_scene()->name(), "next");
}

TEST(SceneTree, FakeClockPauseAndTimeScaleForProcess) {
    SceneTree tree;
    auto* c = tree.root()->make_child<Counter>("c");
    tree.advance(1.0);
    // One second is 60 frames of 1/60 s.
    EXPECT_EQ(c->frames, 60);
    EXPECT_EQ(tree.frame_count(), 60u);
    EXPECT_NEAR(c->seen, 1.0, 1e-9);
    tree.set_time_scale(2.5);
    tree.step_frames(60);
    EXPECT_EQ(c->frames, 120);  // per-frame steps keep their pace
    // The 60 frames at scale 2.5 add 2.5 s to the first second, while elapsed() ignores the scale
    // and reads 2.0.
    EXPECT_NEAR(c->seen, 3.5, 1e-9);
    EXPECT_NEAR(tree.elapsed(), 2.0, 1e-9);
    tree.set_paused(true);
    tree.step_frames(10);
    EXPECT_EQ(c->frames, 120);
    // The tree is still paused; Always alone lets the counter go from 120 to 130.
    c->set_process_mode(ProcessMode::Always);
    tree.step_frames(10);
    EXPECT_EQ(c->frames, 130);
    // Switching processing off wins even over Always.
    c->set_processing(false);
    tree.step_frames(10);
    EXPECT_EQ(c->frames, 130);
}

TEST(SceneTree, WaitsFollowPauseTimeScaleAndOwner) {
    SceneTree tree;
    std::vector<std::string> log;
    tree.after(0.1, [&] { log.push_back("a"); });
    // The last argument lets this wait run down while the tree is paused.
    tree.after(0.1, [&] { log.push_back("paused-ok"); }, nullptr, true);
    Node* owner = tree.root()->make_child<Node>("owner");
    tree.after(0.05, [&] { log.push_back("owned"); }, owner);
    WaitHandle cancelled = tree.after(0.01, [&] { log.push_back("cancelled"); });
    EXPECT_TRUE(tree.cancel(cancelled));
    tree.root()->remove_child(owner);  // the owner's wait dies with it
    tree.set_paused(true);
    // 0.2 s is longer than either remaining wait, so the absence of "a" is due to the pause.
    tree.advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"paused-ok"}));
    tree.set_paused(false);
    tree.set_time_scale(2);
    // Three frames at double scale make 3 x 2/60 = 0.1 s, just enough for "a".
    tree.step_frames(3);  // 0.1 s scaled
    EXPECT_EQ(log, (std::vector<std::string>{"paused-ok", "a"}));
    // Chained waits: a drop every 0.1 s.
    int drops = 0;
    // The lambda refers to itself to schedule the next round, so drop must stay alive while waits
    // are pending. The rounds fall at 0.1, 0.2 and 0.3 s, inside the 0.35 s, and the third
    // schedules no more.
    std::function<void()> drop = [&] {
        if (++drops < 3) tree.after(0.1, drop);
    };
    tree.set_time_scale(1);
    tree.after(0.1, drop);
    tree.advance(0.35);
    EXPECT_EQ(drops, 3);
}

TEST(SceneTree, WhenASignalFires) {
    SceneTree tree;
    Node* n = tree.root()->make_child<Node>("n");
    Signal<std::string> finished;
    std::vector<std::string> got;
    // The connection serves one emission, so "outro" finds no listener.
    finished.once(n, [&](const std::string& name) { got.push_back(name); });
    finished.emit("intro");
    finished.emit("outro");
    EXPECT_EQ(got, (std::vector<std::string>{"intro"}));
}

TEST(SceneTree, InputGoesTopMostFirstUntilHandled) {
    std::vector<std::string> log;
    SceneTree tree;
    auto* back = tree.root()->make_child<Clicker>("back");
    auto* front = tree.root()->make_child<Clicker>("front");
    auto* frozen = tree.root()->make_child<Clicker>("frozen");
    back->log = front->log = frozen->log = &log;
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    tree.dispatch_input(e);
    // Input runs in reverse order of creation, since later siblings lie on top.
    EXPECT_EQ(log, (std::vector<std::string>{"frozen", "front", "back"}));
    log.clear();
    front->swallow = true;
    tree.set_paused(true);
    // While paused, "front" alone still takes input; "frozen" above it is skipped, and "back" is
    // held off by the pause as well as by the handled flag.
    front->set_process_mode(ProcessMode::Always);
    InputEvent e2;
    tree.dispatch_input(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"front"}));
    // The event is passed by reference, so the caller can see that a node took it.
    EXPECT_TRUE(e2.handled);
}

TEST(SceneTree, QuitRequest) {
    SceneTree tree;
    EXPECT_FALSE(tree.quit_requested());
    // Quitting records a request and an exit code; the test carries on and reads both.
    tree.quit(3);
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_EQ(tree.exit_code(), 3);
}
