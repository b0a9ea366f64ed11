/*
 * Drives both effects from signals of their child nodes, through handlers bound by name. The
 * explosion notes its particles' speeds when ready; its timer handler puts them back and raises a
 * flag, and the per-frame step shakes while that flag stands but eases the particles either way.
 * The water drop is a cycle in which the end of one fall sets the wait before the next.
 */
#include "game/effects/explosion.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/standins/particles.hpp"
#include "engine/timer.hpp"
#include "game/effects/stomach_effects.hpp"

namespace rudoz {

void Explosion::bind_type(TypeBuilder<Explosion>& t) {
    t.handler("_on_Timer_timeout", &Explosion::_on_Timer_timeout)
        .handler("_on_shake_duration_timeout", &Explosion::_on_shake_duration_timeout);
}

Explosion::Explosion() : rng_(Rng::entropy()) {}

void Explosion::ready() {
    // The speeds must be noted before process() starts pulling them toward 1.0.
    for (Node* c : children())
        if (auto* p = dynamic_cast<Particles*>(c)) speeds_[p->name()] = p->speed_scale();
}

void Explosion::_on_Timer_timeout() {
    for (const auto& [name, speed] : speeds_)
        if (auto* p = get_node_as<Particles>(name)) p->set_speed_scale(speed);
    if (auto* a = get_node_as<AnimationPlayer>("Anim")) a->play("explosion");
    if (auto* t = get_node_as<Timer>("shake_duration")) {
        t->set_one_shot(true);
        t->start(SHAKE_SECONDS);
    }
    amount_ = SHAKE_AMOUNT;
    shaking_ = true;
}

void Explosion::_on_shake_duration_timeout() {
    shaking_ = false;
    // The shake sets positions outright, so its last random offset would stay without this reset
    // to the origin.
    if (auto* owner = dynamic_cast<CanvasItem*>(effect_owner(*this))) owner->set_position({0, 0});
}

void Explosion::process(double delta) {
    if (shaking_)
        if (auto* owner = dynamic_cast<CanvasItem*>(effect_owner(*this)))
            owner->set_position({rng_.randf_range(-1, 1) * amount_, rng_.randf_range(-1, 1) * amount_});
    // Emitting particles ease toward normal speed: each frame starts afresh a
    // linear move to 1.0 over SLOW_DOWN seconds, of which this frame's share is taken.
    const double share = std::min(1.0, delta / SLOW_DOWN);
    // With a frame of 0.019 s the share is 0.02, so a speed of 4 drops to 4 - 3 * 0.02 = 3.94; the
    // cap at 1.0 keeps a long frame from overshooting.
    for (const auto& [name, speed] : speeds_) {
        auto* p = get_node_as<Particles>(name);
        if (p && p->emitting()) p->set_speed_scale(p->speed_scale() + (1.0 - p->speed_scale()) * share);
    }
}

void WaterDrop::bind_type(TypeBuilder<WaterDrop>& t) {
    t.handler("_on_Timer_timeout", &WaterDrop::_on_Timer_timeout)
        .handler("_on_Anim_animation_finished", &WaterDrop::_on_Anim_animation_finished);
}

WaterDrop::WaterDrop() : rng_(Rng::entropy()) {}

void WaterDrop::_on_Timer_timeout() {
    if (auto* a = get_node_as<AnimationPlayer>("Anim")) a->play("drop");
}

void WaterDrop::_on_Anim_animation_finished(std::string name) {
    if (name != "drop") return;
    if (auto* t = get_node_as<Timer>("Timer")) {
        // One shot, since each wait is drawn anew after a drop has ended.
        t->set_one_shot(true);
        t->start(rng_.randf_range(MIN_WAIT, MAX_WAIT));
    }
}

}  // namespace rudoz
