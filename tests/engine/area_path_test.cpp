// Overlap areas and curves with their followers.
#include <gtest/gtest.h>

#include "engine/area2d.hpp"
#include "engine/path2d.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

using namespace rudoz;

TEST(Area2D, ReportsEachEntryAndExitOnceAndForgetsFreedAreas) {
    SceneTree tree;
    auto* zone = tree.root()->make_child<Area2D>("Zone");
    zone->set_position({500, 300});
    zone->set_size({100, 100});
    auto* walker = tree.root()->make_child<Node2D>("Walker");
    auto* body = walker->make_child<Area2D>("Area");
    body->set_size({40, 40});
    body->set_monitoring(false);
    std::vector<std::string> log;
    zone->area_entered.connect([&](Area2D* a) { log.push_back("in " + a->parent()->name()); });
    zone->area_exited.connect([&](Area2D* a) { log.push_back("out " + a->parent()->name()); });

    // A walker crossing the zone (the parent moves, the area rides along).
    for (int x = 0; x <= 1000; x += 20) {
        walker->set_position({double(x), 320});
        tree.step_frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"in Walker", "out Walker"}));
    // Freed while inside: no exit for a node that is gone, and no crash.
    walker->set_position({520, 320});
    tree.step_frames(1);
    walker->queue_free();
    tree.step_frames(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(zone->overlapping_areas().empty());
}

TEST(Area2D, AreasThatLeaveAndComeBackAreSeenAgainInTreeOrder) {
    SceneTree tree;
    auto* zone = tree.root()->make_child<Area2D>("Zone");
    zone->set_size({100, 100});
    std::vector<std::string> log;
    zone->area_entered.connect([&](Area2D* a) { log.push_back("in " + a->name()); });
    zone->area_exited.connect([&](Area2D* a) { log.push_back("out " + a->name()); });
    auto area = [&](const std::string& name) {
        auto n = std::make_unique<Area2D>();
        n->set_name(name);
        n->set_size({10, 10});
        n->set_monitoring(false);
        return n;
    };
    auto* a = tree.root()->add_child(area("A"));
    tree.root()->add_child(area("B"));
    tree.step_frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"in A", "in B"}));
    // A leaves the tree (kept) and comes back after B: out, then in again.
    log.clear();
    std::unique_ptr<Node> held = tree.root()->remove_child(a);
    tree.step_frames(1);
    tree.root()->add_child_node(std::move(held));
    tree.step_frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"out A", "in A"}));
    // Two entering in one frame are told in tree order, not in the order they came.
    log.clear();
    auto* d = tree.root()->add_child(area("D"));
    auto* c = tree.root()->add_child(area("C"));
    tree.root()->move_child(c, size_t(d->index()));
    tree.step_frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"in C", "in D"}));
    // One queued to be freed, one that stops being monitorable and one hidden all leave.
    log.clear();
    a->queue_free();
    c->set_monitorable(false);
    d->hide();
    tree.step_frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"out A", "out C", "out D"}));
    EXPECT_EQ(zone->overlapping_areas().size(), 1u);  // B
}

TEST(Area2D, ScaledParentsScaleTheRectangle) {
    SceneTree tree;
    auto* holder = tree.root()->make_child<Node2D>("H");
    holder->set_scale({-1, 2});
    auto* a = holder->make_child<Area2D>("A");
    a->set_offset({10, 0});
    a->set_size({20, 10});
    const Rect2 r = a->global_rect();
    EXPECT_DOUBLE_EQ(r.position.x, -30);
    EXPECT_DOUBLE_EQ(r.size.x, 20);
    EXPECT_DOUBLE_EQ(r.size.y, 20);
}

TEST(Path2D, FollowersSitAtTheirShareOfTheLength) {
    SceneTree tree;
    auto* path = tree.root()->make_child<Path2D>("Curve");
    path->set_curve(Variant::array({Variant::array({0, 0}), Variant::array({100, 0}), Variant::array({100, 300})}));
    EXPECT_NEAR(path->length(), 400, 1e-6);
    auto* f = path->make_child<PathFollow2D>("F");
    f->set_progress_ratio(0.25);
    EXPECT_NEAR(f->position().x, 100, 1e-6);
    f->set_progress_ratio(0.5);
    EXPECT_NEAR(f->position().y, 100, 1e-6);
    f->set_progress_ratio(7);
    EXPECT_DOUBLE_EQ(f->progress_ratio(), 1);
    EXPECT_NEAR(f->position().y, 300, 1e-6);
    // Handles bend the curve but it still starts and ends at its points.
    path->set_curve(Variant::array({Variant::array({0, 0, 0, 0, 0, -100}), Variant::array({200, 0, 0, -100, 0, 0})}));
    EXPECT_GT(path->length(), 200);
    f->set_progress_ratio(0.5);
    EXPECT_LT(f->position().y, -50);
    f->set_progress_ratio(1);
    EXPECT_NEAR(f->position().x, 200, 1e-6);
    // A bad curve is refused and the old one kept.
    path->set_curve(Variant::array({Variant("x")}));
    EXPECT_EQ(path->point_count(), 2u);
}
