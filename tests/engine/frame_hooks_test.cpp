// The frames call engine_process and process only on nodes whose class overrides
// them; these tests hold that list to what a walk over the whole tree at the
// start of every frame would do, along every way the tree changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/ui/control.hpp"

using namespace rudoz;

namespace {
using Log = std::vector<std::string>;

// A node that logs its process calls and may act on the tree in them.
struct Logger : Node {
    Log* log = nullptr;
    std::function<void()> action;
    void process(double) override {
        log->push_back(name());
        if (action) {
            auto a = std::move(action);  // once
            a();
        }
    }
};
Logger* logger(Node* parent, const std::string& name, Log& log) {
    auto* n = parent->make_child<Logger>(name);
    n->log = &log;
    return n;
}

// A drawn node without a RUDOZ_NODE of its own: its base has no per-frame hook, it has one.
struct Blinker : Node2D {
    Log* log = nullptr;
    void process(double) override { log->push_back(name()); }
};
struct Ticker : Node2D {
    Log* log = nullptr;
    void engine_process(double) override { log->push_back(name() + "!"); }
};

Log frame(SceneTree& tree, Log& log) {
    log.clear();
    tree.step_frames(1);
    return log;
}
}  // namespace

TEST(FrameHooks, EachClassAnswersTheHooksItOverrides) {
    struct Case {
        std::unique_ptr<Node> node;
        unsigned hooks;
    };
    Case cases[] = {
        {std::make_unique<Node>(), 0},
        {std::make_unique<Node2D>(), 0},
        {std::make_unique<Control>(), 0},
        {std::make_unique<Timer>(), FRAME_ENGINE},
        {std::make_unique<AnimationPlayer>(), FRAME_ENGINE},
        {std::make_unique<AnimatedSprite>(), FRAME_PROCESS},
        // Classes without their own RUDOZ_NODE are asked both, whatever they override.
        {std::make_unique<Logger>(), FRAME_ENGINE | FRAME_PROCESS},
        {std::make_unique<Blinker>(), FRAME_ENGINE | FRAME_PROCESS},
        {std::make_unique<Ticker>(), FRAME_ENGINE | FRAME_PROCESS},
    };
    for (const Case& c : cases) EXPECT_EQ(c.node->frame_hooks(), c.hooks) << c.node->type_name();
}

TEST(FrameHooks, TreeOrderAcrossNodesWithAndWithoutHooks) {
    SceneTree tree;
    Log log;
    Node* a = tree.root()->make_child<Node>("a");
    logger(a, "a1", log);
    auto* plain = a->make_child<Node2D>("plain");
    auto* blink = plain->make_child<Blinker>("blink");
    blink->log = &log;
    auto* tick = plain->make_child<Ticker>("tick");
    tick->log = &log;
    logger(tree.root(), "b", log);
    EXPECT_EQ(frame(tree, log), (Log{"a1", "blink", "tick!", "b"}));
    // A node added between frames is in its place at the next one.
    logger(plain, "late", log);
    tree.root()->move_child(tree.root()->child_named("b"), 0);
    EXPECT_EQ(frame(tree, log), (Log{"b", "a1", "blink", "tick!", "late"}));
}

TEST(FrameHooks, ANodeAddedDuringAFrameStartsAtTheNext) {
    SceneTree tree;
    Log log;
    Logger* first = logger(tree.root(), "first", log);
    Node* box = tree.root()->make_child<Node2D>("box");
    first->action = [&] {
        logger(box, "new", log);
        logger(tree.root(), "newer", log);
    };
    EXPECT_EQ(frame(tree, log), (Log{"first"}));
    EXPECT_EQ(frame(tree, log), (Log{"first", "new", "newer"}));
}

TEST(FrameHooks, NodesLeavingOrFreedDuringAFrame) {
    SceneTree tree;
    Log log;
    Logger* first = logger(tree.root(), "first", log);
    Node* box = tree.root()->make_child<Node2D>("box");
    logger(box, "removed", log);
    logger(box, "destroyed", log);
    logger(box, "queued", log);
    logger(box, "stays", log);
    std::unique_ptr<Node> held;
    first->action = [&] {
        held = box->remove_child(box->child_named("removed"));  // out of the tree, still alive
        std::unique_ptr<Node> gone = box->remove_child(box->child_named("destroyed"));
        box->child_named("queued")->queue_free();  // freed at the end of the frame
    };
    EXPECT_EQ(frame(tree, log), (Log{"first", "queued", "stays"}));
    EXPECT_EQ(frame(tree, log), (Log{"first", "stays"}));
    // The removed node back in the tree processes again from the next frame.
    box->add_child_node(std::move(held));
    EXPECT_EQ(frame(tree, log), (Log{"first", "stays", "removed"}));
}

TEST(FrameHooks, ANodeMovedDuringAFrameKeepsItsTurnThenTakesItsNewPlace) {
    SceneTree tree;
    Log log;
    Logger* first = logger(tree.root(), "first", log);
    Node* left = tree.root()->make_child<Node2D>("left");
    Logger* mover = logger(left, "mover", log);
    Node* right = tree.root()->make_child<Node2D>("right");
    logger(right, "r1", log);
    Logger* last = logger(tree.root(), "last", log);
    first->action = [&] { mover->reparent(right); };
    EXPECT_EQ(frame(tree, log), (Log{"first", "mover", "r1", "last"}));
    EXPECT_EQ(frame(tree, log), (Log{"first", "r1", "mover", "last"}));
    // Moved in front of the node moving it, it waits for the next frame.
    last->action = [&] { right->move_child(mover, 0), tree.root()->move_child(right, 0); };
    EXPECT_EQ(frame(tree, log), (Log{"first", "r1", "mover", "last"}));
    EXPECT_EQ(frame(tree, log), (Log{"mover", "r1", "first", "last"}));
}

TEST(FrameHooks, ProcessingTurnedOnOrOffDuringAFrameCountsAtOnce) {
    SceneTree tree;
    Log log;
    Logger* first = logger(tree.root(), "first", log);
    Logger* on = logger(tree.root(), "on", log);
    Logger* off = logger(tree.root(), "off", log);
    off->set_processing(false);
    auto* timer = tree.root()->make_child<Timer>("timer");
    int timeouts = 0;
    timer->timeout.connect([&] { ++timeouts; });
    timer->start(2 * SceneTree::FIXED_STEP);
    timer->set_processing(false);  // a timer counts down in engine_process whatever its processing says
    EXPECT_EQ(frame(tree, log), (Log{"first", "on"}));
    first->action = [&] {
        on->set_processing(false);
        off->set_processing(true);
    };
    EXPECT_EQ(frame(tree, log), (Log{"first", "off"}));
    EXPECT_EQ(timeouts, 1);
    // A node turning itself off is not called again until turned back on.
    off->action = [&] { off->set_processing(false); };
    EXPECT_EQ(frame(tree, log), (Log{"first", "off"}));
    EXPECT_EQ(frame(tree, log), (Log{"first"}));
    off->set_processing(true);
    EXPECT_EQ(frame(tree, log), (Log{"first", "off"}));
}

TEST(FrameHooks, PauseAndProcessModesPickTheNodes) {
    SceneTree tree;
    Log log;
    struct Case {
        const char* name;
        ProcessMode parent, own;
        bool runs_unpaused, runs_paused;
    };
    const Case cases[] = {
        {"plain", ProcessMode::Inherit, ProcessMode::Inherit, true, false},
        {"always", ProcessMode::Inherit, ProcessMode::Always, true, true},
        {"when_paused", ProcessMode::Inherit, ProcessMode::WhenPaused, false, true},
        {"under_always", ProcessMode::Always, ProcessMode::Inherit, true, true},
        {"under_when_paused", ProcessMode::WhenPaused, ProcessMode::Inherit, false, true},
        {"pausable_under_always", ProcessMode::Always, ProcessMode::Pausable, true, false},
    };
    Log unpaused, paused;
    for (const Case& c : cases) {
        // The parent has no hook of its own: its mode still reaches its child.
        auto* parent = tree.root()->make_child<Node2D>(std::string(c.name) + "_parent");
        parent->set_process_mode(c.parent);
        logger(parent, c.name, log)->set_process_mode(c.own);
        if (c.runs_unpaused) unpaused.push_back(c.name);
        if (c.runs_paused) paused.push_back(c.name);
    }
    EXPECT_EQ(frame(tree, log), unpaused);
    tree.set_paused(true);
    EXPECT_EQ(frame(tree, log), paused);
    tree.set_paused(false);
    EXPECT_EQ(frame(tree, log), unpaused);
}

TEST(FrameHooks, PauseAndModeChangesDuringAFrameCountFromTheNext) {
    SceneTree tree;
    Log log;
    Logger* first = logger(tree.root(), "first", log);
    auto* box = tree.root()->make_child<Node2D>("box");
    Logger* inner = logger(box, "inner", log);
    Logger* keeps = logger(tree.root(), "keeps", log);
    keeps->set_process_mode(ProcessMode::Always);
    first->action = [&] { tree.set_paused(true); };
    EXPECT_EQ(frame(tree, log), (Log{"first", "inner", "keeps"}));
    EXPECT_EQ(frame(tree, log), (Log{"keeps"}));
    // Modes changed during a paused frame: the next frame runs by them.
    keeps->action = [&] {
        box->set_process_mode(ProcessMode::WhenPaused);
        keeps->set_process_mode(ProcessMode::Inherit);
    };
    EXPECT_EQ(frame(tree, log), (Log{"keeps"}));
    EXPECT_EQ(frame(tree, log), (Log{"inner"}));
    // The mode of an ancestor without hooks, changed between frames.
    box->set_process_mode(ProcessMode::Inherit);
    tree.set_paused(false);
    EXPECT_EQ(frame(tree, log), (Log{"first", "inner", "keeps"}));
    (void)inner;
}

TEST(FrameHooks, EngineNodesAdvanceAndPauseWithTheirModes) {
    SceneTree tree;
    auto* box = tree.root()->make_child<Node2D>("box");
    auto* timer = box->make_child<Timer>("timer");
    int timeouts = 0;
    timer->timeout.connect([&] { ++timeouts; });
    timer->start(0.5);
    tree.advance(0.5);
    EXPECT_EQ(timeouts, 1);
    tree.set_paused(true);
    tree.advance(1.0);
    EXPECT_EQ(timeouts, 1);
    box->set_process_mode(ProcessMode::Always);
    tree.advance(1.0);
    EXPECT_EQ(timeouts, 3);
    // Taken out and put back under another parent, it carries on from there.
    timer->reparent(tree.root());
    tree.advance(1.0);
    EXPECT_EQ(timeouts, 3);
    tree.set_paused(false);
    tree.advance(0.5);
    EXPECT_EQ(timeouts, 4);
}

TEST(FrameHooks, NodesAddedDeepIntoPartsOfTheTreeWithoutHooks) {
    // Frames leave out subtrees they found without hooks; every way of putting
    // a node with hooks into one must bring it into the frames.
    SceneTree tree;
    Log log;
    logger(tree.root(), "first", log);
    auto* ui = tree.root()->make_child<Control>("ui");
    Node* deep = ui->make_child<Control>("panel")->make_child<Control>("row");
    deep->make_child<Control>("cell");
    auto* loose = std::make_unique<Node2D>("loose").release();
    std::unique_ptr<Node> loose_owner(loose);
    loose->make_child<Node2D>("inner");
    auto* side = tree.root()->make_child<Node2D>("side");
    side->make_child<Node2D>("side_inner");
    Logger* mover = logger(tree.root(), "mover", log);
    EXPECT_EQ(frame(tree, log), (Log{"first", "mover"}));
    EXPECT_EQ(frame(tree, log), (Log{"first", "mover"}));
    // Added between frames, three levels down.
    logger(deep, "deep", log);
    EXPECT_EQ(frame(tree, log), (Log{"first", "deep", "mover"}));
    // Added during a frame: from the next one.
    mover->action = [&] { logger(deep->child(0), "cell_child", log); };
    EXPECT_EQ(frame(tree, log), (Log{"first", "deep", "mover"}));
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "mover"}));
    // A subtree without hooks taken out, given a node with hooks outside the
    // tree, and put back.
    std::unique_ptr<Node> out = tree.root()->remove_child(side);
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "mover"}));
    logger(side->child(0), "came_back", log);
    tree.root()->add_child_node(std::move(out));
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "mover", "came_back"}));
    // A subtree built outside the tree, its hooks added below a node that had none.
    logger(loose->child(0), "loose_child", log);
    tree.root()->add_child_node(std::move(loose_owner));
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "mover", "came_back", "loose_child"}));
    // A node with hooks moved into a part without them.
    mover->reparent(ui->child(0));
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "mover", "came_back", "loose_child"}));
    mover->reparent(tree.root()->child_named("side")->child(0));
    EXPECT_EQ(frame(tree, log), (Log{"first", "cell_child", "deep", "came_back", "mover", "loose_child"}));
    // An engine node put into a part without hooks, and a copy of that part.
    auto* box = tree.root()->make_child<Node2D>("box");
    box->make_child<Node2D>("shelf");
    frame(tree, log);
    auto made = std::make_unique<Timer>("timer");
    made->set_wait_time(SceneTree::FIXED_STEP);
    made->set_autostart(true);
    auto* timer = box->child(0)->add_child(std::move(made));
    int timeouts = 0, copied_timeouts = 0;
    timer->timeout.connect([&] { ++timeouts; });
    frame(tree, log);
    EXPECT_EQ(timeouts, 1);
    Node* copy = tree.root()->add_child_node(box->duplicate());
    ASSERT_TRUE(copy);
    auto* copied = copy->child(0)->get_node_as<Timer>("timer");
    ASSERT_TRUE(copied);
    copied->timeout.connect([&] { ++copied_timeouts; });
    frame(tree, log);
    EXPECT_EQ(timeouts, 2);
    EXPECT_EQ(copied_timeouts, 1);
}
