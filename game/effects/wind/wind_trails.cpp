/*
 * Re-arms a one-shot timer with a new random wait after each burst, so the gap between bursts
 * varies, and staggers the trails within a burst by a running delay.
 */
#include "game/effects/wind/wind_trails.hpp"

#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/effects/wind/wind_trail.hpp"

namespace rudoz {

void WindTrails::bind_type(TypeBuilder<WindTrails>& t) {
    t.handler("_on_Timer_timeout", &WindTrails::_on_Timer_timeout);
}

WindTrails::WindTrails() : rng_(Rng::entropy()) {}

void WindTrails::ready() {
    burst();
    restart_timer();
}

void WindTrails::_on_Timer_timeout() {
    burst();
    restart_timer();
}

void WindTrails::restart_timer() {
    if (auto* t = get_node_as<Timer>("Timer")) {
        t->set_one_shot(true);
        t->start(rng_.randf_range(3.0, 4.0));
    }
}

void WindTrails::burst() {
    Node* holder = get_node("trails");
    if (!holder || !tree()) return;
    double delay = 0;
    for (int64_t n = rng_.randi_range(4, 6); n > 0; --n) {
        auto trail = tree()->scenes().instance(VARIANT_PREFIX + std::to_string(rng_.randi_range(1, 3)));
        if (!trail) return;  // the loader has said why
        if (auto* item = dynamic_cast<CanvasItem*>(trail.get()))
            item->set_position({double(rng_.randi_range(0, 700)), double(rng_.randi_range(0, 400))});
        // Ownership moves to the holder here, so the code goes on with the returned pointer.
        Node* added = holder->add_child(std::move(trail));
        // The delay accumulates over the burst: draws of 0.2, 0.1 and 0.3 start the first three
        // trails at 0.2, 0.3 and 0.6 seconds.
        delay += rng_.randf_range(0.1, 0.3);
        if (auto* w = dynamic_cast<WindTrail*>(added)) w->trail_delay(delay);
    }
}

}  // namespace rudoz
