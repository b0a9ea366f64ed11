#pragma once
// Tweens: timed changes of node properties (through the property registry),
// intervals and callbacks, run as a sequence of steps; tweeners in one step run
// in parallel. A tween is bound to a node: it pauses when that node cannot
// process, follows the time scale, and dies (without `finished`) with the node.
//
//   auto tw = coin->create_tween();
//   tw->tween_property(coin, "scale", to_variant(Vector2{1, 1}), 0.3).trans(Trans::Back).ease(Ease::Out);
//   tw->parallel().tween_property(coin, "modulate:a", 1.0, 0.3);
//   tw->tween_callback([=] { ... });            // after both
//   tw->finished.connect(...);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/easing.hpp"
#include "engine/node.hpp"
#include "engine/node_property.hpp"

namespace rudoz {

class SceneTree;

class Tween {
public:
    // Made by SceneTree::create_tween / Node::create_tween.
    Tween(SceneTree* tree, Node* owner);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Tweeners (each starts a new step unless parallel() or set_parallel()) ---
    // Changes `property` ("position", "modulate:a", ...) from its value when the
    // tweener starts to `to` over `duration` scaled seconds.
    Tween& tween_property(Node* target, std::string_view property, Variant to, double duration);
    Tween& tween_interval(double seconds);
    Tween& tween_callback(std::function<void()> fn);

    // --- Modifiers of the last tweener -------------------------------------------
    Tween& from(Variant value);   // start from this value instead of the current one
    Tween& delay(double seconds); // start this long after its step starts
    Tween& trans(Trans t);
    Tween& ease(Ease e);

    // --- Composition -------------------------------------------------------------
    Tween& parallel();               // the next tweener joins the last one's step
    Tween& set_parallel(bool on = true);  // every following tweener joins the current step
    Tween& chain();                  // the next tweener starts a new step
    Tween& set_default_trans(Trans t) { default_trans_ = t; return *this; }
    Tween& set_default_ease(Ease e) { default_ease_ = e; return *this; }

    // Stops at once; `finished` is not emitted.
    void kill();
    // From creation until finished or killed (also while held by a pause).
    bool is_running() const { return !done_; }
    double elapsed() const { return total_time_; }

    Signal<> finished;

    // Advances by `scaled_delta` unless held by the pause; answers false once the
    // tween is over. Used by the tree.
    bool step(double scaled_delta);
    bool can_advance() const;  // its owner is alive and can process now

private:
    struct Tweener {
        enum class Kind { Property, Interval, Callback };
        Kind kind = Kind::Interval;
        NodeRef<Node> target;
        std::string property;
        PropertyPath path;
        Variant from, to;
        // from and to as plain numbers when the property has them (see PropertyInfo::get_numbers).
        int numbers = 0;
        double from_numbers[4] = {}, to_numbers[4] = {};
        bool has_from = false;
        bool started = false;
        bool finished = false;
        bool broken = false;
        double delay = 0;
        double duration = 0;
        Trans trans = Trans::Linear;
        Ease ease = Ease::InOut;
        std::function<void()> callback;
    };
    struct Step {
        std::vector<Tweener> tweeners;
        double time = 0;
        double length() const;
    };
    Tweener& add(Tweener t);
    Tweener* last();
    // Runs step `si` up to its time; answers false when the tween was killed meanwhile.
    bool run_step(size_t si);
    void start_property(Tweener& t);
    void apply_property(Tweener& t, double local);

    SceneTree* tree_;
    NodeRef<Node> owner_;
    bool has_owner_;
    std::vector<Step> steps_;
    size_t current_ = 0;
    bool join_next_ = false;
    bool parallel_all_ = false;
    bool done_ = false;
    double total_time_ = 0;
    Trans default_trans_ = Trans::Linear;
    Ease default_ease_ = Ease::InOut;
};

}  // namespace rudoz
