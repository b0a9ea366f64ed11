/*
 * Moves panel parts to a waiting place and tweens them between there and where they show. `park`
 * records both places, and the slides only read them, so a part must be parked before it can slide
 * and must outlive its entry here.
 */
#include "game/widgets/parked_parts.hpp"

#include "engine/tween.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

void ParkedParts::park(Control* part, Vector2 away) {
    if (!part) return;
    // Both places are taken from the current position, so this has to come before the move. A part
    // at (100, 50) sent away by (0, 600) waits at (100, 650).
    places_.push_back({part, part->position(), part->position() + away});
    part->set_position(part->position() + away);
}

void ParkedParts::slide_place(Node& owner, const Place& p, bool in, double seconds, Trans trans) {
    auto tw = owner.create_tween();
    tw->tween_property(p.part, "position", to_variant(in ? p.shown : p.hidden), seconds).trans(trans).ease(Ease::Out);
}

void ParkedParts::slide(Node& owner, const Control* part, bool in, double seconds, Trans trans) const {
    for (const Place& p : places_)
        if (p.part == part) slide_place(owner, p, in, seconds, trans);
}

void ParkedParts::slide_all(Node& owner, bool in, double seconds, Trans trans) const {
    for (const Place& p : places_) slide_place(owner, p, in, seconds, trans);
}

}  // namespace rudoz
