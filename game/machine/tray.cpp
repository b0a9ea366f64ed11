/*
 * Places a node at a random x on the tray's start height and tweens its y down to the bottom. The
 * tray owns the node from then on, so the landing callback holds a reference that turns null if
 * the node is freed mid-fall.
 */
#include "game/machine/tray.hpp"

#include "engine/node_ref.hpp"
#include "engine/tween.hpp"

namespace rudoz::machine {

Node2D* drop_into_tray(Node& tray, std::unique_ptr<Node2D> drop, Rng& rng, std::function<void(Node2D*)> landed) {
    if (!drop) return nullptr;
    auto* start = tray.get_node_as<Node2D>("Start");
    auto* end = tray.get_node_as<Node2D>("End");
    auto* bottom = tray.get_node_as<Node2D>("Bottom");
    const double x0 = start ? start->position().x : 0, x1 = end ? end->position().x : x0;
    const double top = start ? start->position().y : 0, floor = bottom ? bottom->position().y : top;
    drop->set_position({rng.randf_range(x0, x1), top});
    auto* added = static_cast<Node2D*>(tray.add_child_node(std::move(drop)));
    NodeRef<Node2D> ref(added);
    if (auto tw = added->create_tween()) {
        tw->tween_property(added, "position:y", Variant(floor), TRAY_FALL_SECONDS);
        if (landed)
            tw->tween_callback([ref, landed] {
                if (Node2D* n = ref.get()) landed(n);
            });
    } else if (landed) {
        // Without a tween the node lands at once, and `landed` runs before this function returns.
        added->set_position({added->position().x, floor});
        landed(added);
    }
    return added;
}

}  // namespace rudoz::machine
