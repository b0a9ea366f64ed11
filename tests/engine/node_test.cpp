/*
 * Builds small node trees and checks naming, child order, path lookup, lifecycle hooks, freeing,
 * groups, copying and properties. Parents own their children through unique_ptr, and the raw
 * pointers used here only observe, so a test must not touch one after its node is destroyed.
 * Queued frees and deferred calls take effect only when a frame is stepped. For sibling names and
 * group lookups the engine's answers are also held against slow, plain reference versions, so that
 * any shortcut in the engine has to agree with them after the tree changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

using namespace rudoz;

namespace {
// Writes its lifecycle hooks to a shared log. The log pointer has to be set before the node enters
// the tree, as hooks run with a null log leave no trace.
struct Hooked : Node2D {
    RUDOZ_NODE(Hooked, Node2D)
public:
    std::vector<std::string>* log = nullptr;
    void enter_tree() override { if (log) log->push_back("enter " + name()); }
    void ready() override { if (log) log->push_back("ready " + name()); }
    void exit_tree() override { if (log) log->push_back("exit " + name()); }
};

// Child names in sibling order, so comparing the result checks both the names and the order.
std::vector<std::string> names(const Node& n) {
    std::vector<std::string> out;
    for (Node* c : n.children()) out.push_back(c->name());
    return out;
}
}  // namespace

TEST(Node, SiblingNamesAreMadeUnique) {
    Node parent("p");
    parent.make_child<Node>("Coin");
    Node* b = parent.make_child<Node>("Coin");
    Node* c = parent.make_child<Node>("Coin");
    Node* d = parent.make_child<Node>("Slot9");
    Node* e = parent.make_child<Node>("Slot9");
    // A node added without a name takes the name of its type.
    Node* anon = parent.add_child(std::make_unique<Timer>());
    EXPECT_EQ(b->name(), "Coin2");
    EXPECT_EQ(c->name(), "Coin3");
    EXPECT_EQ(d->name(), "Slot9");
    // A name that ends in a number counts on from it: the second Slot9 becomes Slot10, not Slot92.
    EXPECT_EQ(e->name(), "Slot10");
    EXPECT_EQ(anon->name(), "Timer");
    b->set_name("Coin");
    EXPECT_EQ(b->name(), "Coin2");  // its own number is free to it
    b->set_name("-4");  // slots and buttons carry numbers as names
    EXPECT_EQ(b->name(), "-4");
    EXPECT_EQ(parent.child_named("-4"), b);
    // A clashing number never becomes another number.
    EXPECT_EQ(parent.make_child<Node>("-4")->name(), "-4_2");
    parent.make_child<Node>("50");
    EXPECT_EQ(parent.make_child<Node>("50")->name(), "50_2");
    EXPECT_EQ(parent.make_child<Node>("50")->name(), "50_3");
}

// The name a node asking for `wanted` gets beside `others`, worked out the
// plain way: each number after the wanted one's own, tried in turn.
std::string first_free_name(const std::vector<std::string>& others, const std::string& wanted) {
    auto taken = [&](const std::string& n) { return std::find(others.begin(), others.end(), n) != others.end(); };
    if (!taken(wanted)) return wanted;
    // Finds where the trailing digits begin. For "Slot9" this stops at 4, which leaves the base
    // "Slot" and the number 9, so the first candidate is Slot10.
    size_t digits = wanted.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(wanted[digits - 1]))) --digits;
    std::string base = wanted.substr(0, digits);
    // A name without a number counts as the first of its kind, so its copies start at 2. At most
    // nine digits are read, which fit in a long on every platform; stol would throw on a longer
    // suffix that overflows.
    long n = digits < wanted.size() ? std::stol(wanted.substr(digits, 9)) : 1;
    // The whole name is a number, perhaps negative. Counting it up would turn one slot number into
    // another, so a new suffix is started instead: "-4" gives "-4_2".
    if (base.empty() || base == "-") {
        base = wanted + "_";
        n = 1;
    }
    std::string candidate;
    // The number is raised before each try, so the wanted name's own number is never tried again.
    // The loop ends because only finitely many names are taken.
    do candidate = base + std::to_string(++n);
    while (taken(candidate));
    return candidate;
}

TEST(Node, ACopyTakesTheFirstFreeNumberAfterItsOwn) {
    struct Case { std::vector<std::string> siblings; std::string wanted, expected; };
    // The first gap wins, not the highest number plus one: with trail, trail2, trail3 and trail5
    // present, the answer is trail4. A sibling such as trail02 blocks nothing, because candidates
    // are written without leading zeros.
    const Case cases[] = {
        {{"trail", "trail2", "trail3", "trail5"}, "trail", "trail4"},
        {{"trail", "trail3", "trail2"}, "trail", "trail4"},           // in any order
        {{"trail", "trail02", "trail2x", "trail-2", "trai2"}, "trail", "trail2"},  // not its numbers
        {{"Slot9", "Slot10", "Slot11", "Slot3"}, "Slot9", "Slot12"},   // numbers below its own do not count
        {{"Slot0", "Slot1"}, "Slot0", "Slot2"},
        {{"50", "50_2", "50_4"}, "50", "50_3"},
        {{"-4", "-4_2", "-4_3"}, "-4", "-4_4"},
        {{"a99999999999999999999", "a"}, "a", "a2"},                    // a suffix too long to be one
        {{"b7"}, "b8", "b8"},
    };
    for (const Case& c : cases) {
        Node parent("p");
        for (const std::string& n : c.siblings) parent.add_child(std::make_unique<Node>())->set_name(n);
        // Guards the setup: had a sibling been renamed on its way in, the case would test other
        // names than the table shows.
        ASSERT_EQ(names(parent), c.siblings);
        EXPECT_EQ(parent.make_child<Node>(c.wanted)->name(), c.expected) << c.wanted;
        // The reference is held to the same table as the engine, so the next test can rely on it
        // for a name it does not spell out.
        EXPECT_EQ(first_free_name(c.siblings, c.wanted), c.expected) << c.wanted;
    }
}

TEST(Node, ManyCopiesUnderOneHolderKeepTheirNumbersAsSiblingsComeAndGo) {
    SceneTree tree;
    Node* holder = tree.root()->make_child<Node>("trails");
    std::vector<Node*> made;
    // The first copy is plain "trail" and the second "trail2", so made[i] carries the number i +
    // 1.
    for (int i = 0; i < 200; ++i) made.push_back(holder->make_child<Node2D>("trail"));
    EXPECT_EQ(made[0]->name(), "trail");
    EXPECT_EQ(made[199]->name(), "trail200");
    // Freed ones leave their numbers to the next copies, lowest first.
    made[56]->queue_free();   // trail57
    made[9]->queue_free();    // trail10
    // Queued nodes still hold their names until the frame ends; without this step, 10 and 57 would
    // not be free yet.
    tree.step_frames(1);
    EXPECT_EQ(holder->make_child<Node2D>("trail")->name(), "trail10");
    // A rename leaves its old number and never takes a sibling's.
    made[99]->set_name("trail");  // trail100: its own number is not taken by another
    // "trail" belongs to made[0] and 10 was just taken again, so the lowest free number is 57.
    // That gives up 100 for the next copy.
    EXPECT_EQ(made[99]->name(), "trail57");
    EXPECT_EQ(holder->make_child<Node2D>("trail")->name(), "trail100");
    // With 57 and 100 both in use again, the numbers up to 200 are full and the count goes on to
    // 201.
    EXPECT_EQ(holder->make_child<Node2D>("trail")->name(), "trail201");
    // Moved out and back, a node is named again among its new siblings.
    Node* other = tree.root()->make_child<Node>("other");
    other->make_child<Node>("trail3");
    ASSERT_TRUE(made[2]->reparent(other));
    // The new parent already has a trail3, so the node arriving under that name moves on to
    // trail4.
    EXPECT_EQ(made[2]->name(), "trail4");
    const std::string expected = first_free_name(names(*holder), "trail");
    EXPECT_EQ(holder->make_child<Node2D>("trail")->name(), expected);
    // The number 3 left behind goes to the newest copy. It was appended, so it has to be the last
    // child, which shows that the lookup finds the new node and not the one that moved away.
    EXPECT_EQ(holder->child_named("trail3")->index(), int(holder->child_count()) - 1);
    std::vector<std::string> all = names(*holder);
    std::sort(all.begin(), all.end());
    // Sorting puts equal names side by side, so adjacent_find reaching the end means there are no
    // duplicates.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());  // no name twice
}

TEST(Node, ChildOrderMoveAndRaise) {
    Node p;
    Node* a = p.make_child<Node>("a");
    p.make_child<Node>("b");
    Node* c = p.make_child<Node>("c");
    a->raise();
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "c", "a"}));
    p.move_child(c, 0);
    EXPECT_EQ(names(p), (std::vector<std::string>{"c", "b", "a"}));
    // A position past the end is taken as the last one.
    p.move_child(c, 99);
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(c->index(), 2);
    Node* cup = p.make_child<Node>("cup");
    EXPECT_TRUE(c->reparent(cup));
    EXPECT_EQ(c->parent(), cup);
    EXPECT_FALSE(cup->reparent(c));  // not into its own subtree
    EXPECT_TRUE(c->reparent(&p));
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "a", "cup", "c"}));
    // The returned unique_ptr is dropped here, which destroys cup at once. The next call keeps its
    // result, so a stays alive without a parent.
    p.remove_child(cup);
    auto taken = p.remove_child(a);
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "c"}));  // cup and a are gone
}

TEST(Node, PathLookup) {
    SceneTree tree;
    auto scene = std::make_unique<Node2D>("machine");
    Node* hud = scene->make_child<Node2D>("hud");
    Node* money = hud->make_child<Node2D>("money_label");
    Node* tray = scene->make_child<Node2D>("Tray");
    Node* anim = scene->make_child<Node>("Anim");
    Node* deep = tray->make_child<Node>("inner")->make_child<Node>("item_container");
    // This is what lets "%item_container" find the node from money, which sits in another branch
    // of the scene.
    deep->set_unique_name(true);
    Node* root = scene.get();
    // Only ownership moves into the tree; the nodes stay where they are in memory, so the raw
    // pointers taken above remain good.
    tree.change_scene_to(std::move(scene));

    struct Case { Node* from; const char* path; Node* want; };
    // A leading slash starts at the tree's root, whose own name must be the first part. An empty
    // path or a missing step gives null.
    const Case cases[] = {
        {root, "hud/money_label", money}, {root, "hud", hud}, {anim, "..", root}, {anim, "../Tray", tray},
        {money, "../..", root},           {root, ".", root},  {root, "nope", nullptr},
        {root, "hud/nope/x", nullptr},    {money, "%item_container", deep},
        {root, "/root/machine/hud", hud}, {root, "/root", tree.root()}, {root, "/other/machine", nullptr},
        {root, "", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from->get_node(c.path), c.want) << c.path;
    EXPECT_EQ(root->find_child("item_container"), deep);
    EXPECT_EQ(money->path(), "/root/machine/hud/money_label");
    EXPECT_TRUE(root->is_ancestor_of(money));
    EXPECT_FALSE(money->is_ancestor_of(root));
}

TEST(Node, LifecycleHookOrder) {
    std::vector<std::string> log;  // outlives the tree, whose end runs exit_tree
    SceneTree tree;
    auto a = std::make_unique<Hooked>();
    a->set_name("a");
    a->log = &log;
    auto* b = a->make_child<Hooked>("b");
    b->log = &log;
    Hooked* ap = a.get();
    tree.root()->add_child(std::move(a));
    // Entering goes from parent to child and ready from child to parent, so a node's children are
    // ready before its own ready runs.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "ready b", "ready a"}));
    log.clear();
    auto back = tree.root()->remove_child(ap);
    EXPECT_EQ(log, (std::vector<std::string>{"exit b", "exit a"}));
    log.clear();
    tree.root()->add_child(std::move(back));  // ready runs only once
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b"}));
    EXPECT_TRUE(ap->is_type("Node2D"));
    EXPECT_TRUE(ap->is<CanvasItem>());
    EXPECT_FALSE(ap->is<Timer>());
    EXPECT_EQ(ap->type_name(), "Hooked");
}

TEST(Node, QueueFreeHappensAtTheEndOfTheFrame) {
    SceneTree tree;
    Node* n = tree.root()->make_child<Node>("doomed");
    n->make_child<Node>("kid");
    NodeRef<Node> ref(n);
    NodeRef<Node> kid(n->child(0));
    n->queue_free();
    // The references turn invalid when their nodes are destroyed, so they can be asked after the
    // frame, when the raw pointer n may no longer be used.
    EXPECT_TRUE(is_instance_valid(ref));  // still there until the safe point
    EXPECT_TRUE(n->is_queued_for_deletion());
    n->queue_free();                      // twice is harmless
    tree.step_frames(1);
    EXPECT_FALSE(is_instance_valid(ref));
    EXPECT_FALSE(is_instance_valid(kid));
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(tree.root()->child_named("doomed"), nullptr);
}

TEST(Node, DeferredCallsRunAfterProcessingAndSkipFreedNodes) {
    struct Ticker : Node {
        std::vector<std::string>* log;
        void process(double) override { log->push_back("process " + name()); }
    };
    std::vector<std::string> log;
    SceneTree tree;
    auto* a = tree.root()->make_child<Ticker>("a");
    a->log = &log;
    auto* gone = tree.root()->make_child<Node>("gone");
    a->call_deferred([&] {
        log.push_back("deferred");
        // Queued while the deferred calls are running, yet it runs in the same frame, since only
        // one is stepped below.
        tree.call_deferred([&] { log.push_back("nested"); });
    });
    gone->call_deferred([&] { log.push_back("must not run"); });
    // Dropping the result destroys the node while its call is still waiting, and the call has to
    // go with it.
    tree.root()->remove_child(gone);
    tree.step_frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"process a", "deferred", "nested"}));
}

TEST(Node, GroupsInTreeOrder) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("a");
    Node* b = a->make_child<Node>("b");
    Node* c = tree.root()->make_child<Node>("c");
    c->add_to_group("walkers");
    b->add_to_group("walkers");
    b->add_to_group("walkers");
    a->add_to_group("machine");
    // Tree order decides, not the order of joining: c joined first but comes after b. Joining
    // twice lists b once.
    EXPECT_EQ(tree.nodes_in_group("walkers"), (std::vector<Node*>{b, c}));
    EXPECT_TRUE(b->is_in_group("walkers"));
    b->remove_from_group("walkers");
    EXPECT_EQ(tree.nodes_in_group("walkers"), (std::vector<Node*>{c}));
    EXPECT_EQ(b->groups().size(), 0u);
}

namespace {
// The members of a group found the long way: every node of the tree, depth first in child order.
std::vector<Node*> walk_group(const SceneTree& tree, const std::string& group) {
    std::vector<Node*> out;
    std::function<void(Node*)> visit = [&](Node* n) {
        if (n->is_in_group(group)) out.push_back(n);
        for (size_t i = 0; i < n->child_count(); ++i) visit(n->child(i));
    };
    visit(tree.root());
    return out;
}
}  // namespace

// Each step works on the tree the steps before it left, so their order matters. The lookup is
// compared after each one, which would show a list left stale by that very change.
TEST(Node, GroupLookupsFollowEveryChangeOfTheTree) {
    SceneTree tree;
    Node* a = tree.root()->make_child<Node>("a");
    Node* b = a->make_child<Node>("b");
    Node* c = tree.root()->make_child<Node>("c");
    b->add_to_group("g");
    c->add_to_group("g");
    std::unique_ptr<Node> held;
    Node* d = nullptr;
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"a node made outside the tree with its group enters", [&] {
             auto n = std::make_unique<Node>("d");
             n->add_to_group("g");
             d = a->add_child(std::move(n));
         }},
        {"a parent moves after its sibling", [&] { tree.root()->move_child(a, 1); }},
        {"a node raised among its siblings", [&] { b->raise(); }},
        {"renamed", [&] { b->set_name("bee"); }},
        {"a subtree leaves the tree", [&] { held = tree.root()->remove_child(a); }},
        {"it comes back under another parent", [&] { c->add_child(std::move(held)); }},
        {"reparented", [&] { b->reparent(tree.root()); }},
        {"a member leaves its group", [&] { c->remove_from_group("g"); }},
        {"and joins it again", [&] { c->add_to_group("g"); }},
        {"a parent joins", [&] { a->add_to_group("g"); }},
        {"a member is freed", [&] {
             d->queue_free();
             tree.step_frames(1);
         }},
        {"a subtree with members is freed", [&] {
             c->queue_free();
             tree.step_frames(1);
         }},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(tree.nodes_in_group("g"), walk_group(tree, "g")) << s.what;
    }
    // Freeing c takes a with it, as a was put under c. b was moved to the root before that and is
    // the one member left.
    EXPECT_EQ(tree.nodes_in_group("g"), (std::vector<Node*>{b}));
    // A node out of the tree keeps its groups for when it comes back.
    held = tree.root()->remove_child(b);
    EXPECT_TRUE(tree.nodes_in_group("g").empty());
    EXPECT_TRUE(held->is_in_group("g"));
}

TEST(Node, DuplicateCopiesPropertiesGroupsAndChildren) {
    Node2D tmpl("cell");
    tmpl.set_position({12, 34});
    tmpl.set_modulate({0, 0, 0, 1});
    tmpl.set_visible(false);
    tmpl.add_to_group("cells");
    auto* t = tmpl.make_child<Timer>("Tick");
    t->set_wait_time(0.5);
    t->set_one_shot(true);
    auto copy = tmpl.duplicate();
    ASSERT_TRUE(copy);
    auto* c = copy->as<Node2D>();
    ASSERT_TRUE(c);
    // The copy has no parent yet and so no siblings to clash with, which is why it keeps the name
    // unchanged.
    EXPECT_EQ(c->name(), "cell");
    EXPECT_EQ(c->position(), (Vector2{12, 34}));
    EXPECT_EQ(c->modulate(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(c->visible());
    EXPECT_TRUE(c->is_in_group("cells"));
    auto* ct = c->get_node_as<Timer>("Tick");
    ASSERT_TRUE(ct);
    EXPECT_DOUBLE_EQ(ct->wait_time(), 0.5);
    EXPECT_TRUE(ct->one_shot());
}

TEST(Node, PropertiesByNameWithComponents) {
    Node2D n("n");
    EXPECT_TRUE(n.set("position", Variant::array({3, 4.5})));
    EXPECT_TRUE(n.set("position:y", 9));
    EXPECT_TRUE(n.set("modulate", "#19191980"));
    // Setting one component leaves the others alone: alpha 0x80 from the colour string becomes
    // 0.25, while red stays at 0x19, which is 25 / 255.
    EXPECT_TRUE(n.set("modulate:a", 0.25));
    EXPECT_EQ(n.position(), (Vector2{3, 9}));
    EXPECT_NEAR(n.modulate().r, 25 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(n.modulate().a, 0.25);
    EXPECT_EQ(n.get("position:x").as_float(), 3.0);
    EXPECT_EQ(n.get("visible"), Variant(true));
    LogCapture logs;
    EXPECT_FALSE(n.set("colour", 1));
    EXPECT_FALSE(n.set("position", "up"));
    EXPECT_FALSE(n.set("position:z", 1));
    EXPECT_TRUE(n.get("colour").is_null());
    EXPECT_EQ(logs.lines().size(), 3u);
    EXPECT_TRUE(logs.contains("unknown property 'colour' on Node2D"));
}

TEST(CanvasItem, GlobalTransformVisibilityAndModulate) {
    SceneTree tree;
    auto* outer = tree.root()->make_child<Node2D>("outer");
    outer->set_position({100, 50});
    outer->set_scale({2, 2});
    auto* plain = outer->make_child<Node>("plain");
    auto* inner = plain->make_child<Node2D>("inner");
    inner->set_position({10, 5});
    // The plain Node between them has no transform and must not break the chain: 100 + 2 * 10 =
    // 120 and 50 + 2 * 5 = 60.
    EXPECT_EQ(inner->global_position(), (Vector2{120, 60}));
    inner->set_global_position({100, 50});
    EXPECT_EQ(inner->position(), (Vector2{0, 0}));
    // A pivot turns the node about that local point.
    Node2D p;
    p.set_pivot({10, 0});
    p.set_rotation_degrees(180);
    // The point lies 10 to the right of the pivot; half a turn puts it 10 to the left, at the
    // origin.
    Vector2 q = p.local_transform().apply({20, 0});
    EXPECT_NEAR(q.x, 0, 1e-9);
    EXPECT_NEAR(q.y, 0, 1e-9);

    outer->set_modulate({1, 1, 1, 0.5});
    inner->set_modulate({1, 0, 1, 1});
    inner->set_self_modulate({0, 0, 0, 1});
    // The modulates of a node and its ancestors are multiplied, which gives alpha 0.5 * 1. The
    // self modulate is left out, or the result would be black.
    EXPECT_EQ(inner->modulate_in_tree(), (Color{1, 0, 1, 0.5}));
    EXPECT_TRUE(inner->is_visible_in_tree());
    outer->hide();
    EXPECT_FALSE(inner->is_visible_in_tree());
    // Hiding a parent leaves the child's own flag as it was, so the child shows again once the
    // parent does.
    EXPECT_TRUE(inner->visible());
}
