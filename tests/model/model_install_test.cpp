/*
 * Checks that one headless model hangs its singletons in the scene tree as autoloads with running
 * timers below them, and that a node inside that tree can find the rules. One Headless serves the
 * whole test, so the scene change, the queued food and the second install all act on the same
 * tree.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/timer.hpp"
#include "headless.hpp"

using namespace rudoz;

TEST(ModelInstall, SingletonsAreAutoloadsWithTheirTimers) {
    model_test::Headless h;
    for (const char* name : {"Globals", "Content", "Transform", "Progression", "Digest", "Vender"})
        EXPECT_NE(h.tree.autoload_node(name), nullptr) << name;
    EXPECT_EQ(h.tree.autoload<Digest>("Digest"), &h.digest);
    for (const char* timer : {"DayTimer", "AntiDisrupt", "Timer", "StaticTimer"}) {
        auto* t = h.progression.get_node_as<Timer>(timer);
        ASSERT_NE(t, nullptr) << timer;
        EXPECT_FALSE(t->is_stopped()) << timer;
    }
    EXPECT_FALSE(h.digest.get_node_as<Timer>("global_timer")->is_stopped());

    // Any node of the tree reaches the rules.
    auto scene = std::make_unique<Node>("busy");
    Node* child = scene->make_child<Node>("cup");
    // The tree owns the scene from here on, which keeps the raw child pointer valid for the lookup
    // below.
    h.tree.change_scene_to(std::move(scene));
    EXPECT_EQ(Model::of(*child), &h.model);
    EXPECT_EQ(Model::of(Node("loose")), nullptr);

    // Eating names each food's timer by its entry and groups it.
    const std::string id = h.digest.add_queue(h.digest.make_entry("ramen"));
    Node* timer = h.digest.get_node(id);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->is_in_group("queue_timers"));

    LogCapture log;
    // A second install hands back the first model and logs it, so the state built up above is
    // kept.
    EXPECT_EQ(&Model::install(h.tree), &h.model);
    EXPECT_TRUE(log.contains("installed already"));
}
