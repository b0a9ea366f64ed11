/*
 * Keeps the effects in step with the cut-scene they lie over. On ready an effect subscribes to its
 * owner's completed animations and is then told whether it has an owner. A completed pass puts
 * most of them back to a quiet state and restarts their timer, whose handler brings the visible
 * part on; the lightning chains animations instead. Work left over from the pass before, such as a
 * delayed call or a tween, has to be stopped first.
 */
#include "game/effects/stomach_effects.hpp"

#include "engine/scene_tree.hpp"
#include "game/shell/scene_players.hpp"

namespace rudoz {

namespace {

Timer* timer_of(Node& n) { return n.get_node_as<Timer>("Timer"); }
AnimationPlayer* anim_of(Node& n, const char* path = "Anim") { return n.get_node_as<AnimationPlayer>(path); }

void set_emitting(Node& n, const char* path, bool on) {
    if (auto* p = n.get_node_as<Particles>(path)) p->set_emitting(on);
}

}  // namespace

Node* effect_owner(const Node& effect) {
    // The search begins at the parent because an effect can itself be the root of a scene and
    // would otherwise find itself.
    for (Node* n = effect.parent(); n; n = n->parent())
        if (!n->scene_file().empty()) return n;
    return nullptr;
}

ScenePlayer* StomachEffect::player() const { return dynamic_cast<ScenePlayer*>(effect_owner(*this)); }

void StomachEffect::ready() {
    ScenePlayer* owner = player();
    if (owner)
        owner->animation_completed.connect(this, [this](int, const std::string&) {
            // The owner is looked up and its loop setting read at each completion, so a player
            // that stops looping leaves the effect as it is.
            if (ScenePlayer* p = player(); p && p->loop()) on_pass();
        });
    on_start(owner != nullptr);
}

// --- Freezing: particles, then the freeze 1.5 s later; a pass thaws it ---------

void Freezing::bind_type(TypeBuilder<Freezing>& t) { t.handler("_on_Timer_timeout", &Freezing::_on_Timer_timeout); }

void Freezing::on_start(bool) {}

void Freezing::_on_Timer_timeout() {
    set_emitting(*this, "particles", true);
    if (tree()) {
        // At most one freeze is waiting: a second timeout replaces the earlier call instead of
        // adding to it.
        tree()->cancel(pending_);
        pending_ = tree()->after(FREEZE_AFTER, [this] {
            if (auto* a = anim_of(*this)) a->play("freeze");
        }, this);
    }
}

void Freezing::on_pass() {
    // A freeze scheduled less than 1.5 s before the pass ended would otherwise play during the
    // next one.
    if (tree()) tree()->cancel(pending_);
    if (auto* a = anim_of(*this)) a->stop();
    set_emitting(*this, "particles", false);
    if (Timer* t = timer_of(*this)) t->start();
}

// --- Stomach in pain: short-lived bubbles that grow after a wait --------------

void StomachInPain::bind_type(TypeBuilder<StomachInPain>& t) {
    t.handler("_on_Timer_timeout", &StomachInPain::_on_Timer_timeout);
}

void StomachInPain::on_start(bool has_owner) {
    // The first run takes the same path as a later pass, so the bubbles begin switched off and
    // short-lived.
    if (has_owner) on_pass();
}

void StomachInPain::on_pass() {
    // A growth still running would overwrite the short lifetime set below.
    if (grow_) grow_->kill();
    if (auto* b = get_node_as<Particles>("stomach_bubbles")) {
        b->set_emitting(false);
        b->set_lifetime(SHORT_LIFE);
    }
    if (Timer* t = timer_of(*this)) t->start(WAIT);
}

void StomachInPain::_on_Timer_timeout() {
    auto* b = get_node_as<Particles>("stomach_bubbles");
    if (!b) return;
    b->set_emitting(true);
    if (grow_) grow_->kill();
    grow_ = create_tween();
    // After a pass the lifetime thus grows from 0.4 to 0.7 s, between about 3.4 and 5.4 s into the
    // new one.
    grow_->tween_property(b, "lifetime", Variant(LONG_LIFE), GROW);
}

// --- Lightning: an intro at every pass, then the orb idles and sparks ---------

void StomachLightning::bind_type(TypeBuilder<StomachLightning>& t) {
    t.handler("_on_Anim_animation_finished", &StomachLightning::_on_Anim_animation_finished);
}

void StomachLightning::on_pass() {
    if (auto* a = anim_of(*this)) a->play("intro");
}

void StomachLightning::_on_Anim_animation_finished(std::string name) {
    // The end of another animation, such as "electric", must not start the idle and the sparks
    // over.
    if (name != "intro") return;
    if (auto* orb = anim_of(*this, "Orb/idle")) orb->play("idle");
    if (auto* a = anim_of(*this)) a->play("electric");
}

// --- Melting hot: shows itself after a long wait, hides at every pass ---------

void StomachMeltingHot::bind_type(TypeBuilder<StomachMeltingHot>& t) {
    t.handler("_on_Timer_timeout", &StomachMeltingHot::_on_Timer_timeout);
}

void StomachMeltingHot::on_start(bool has_owner) {
    set_visible(false);
    if (has_owner)
        if (Timer* t = timer_of(*this)) t->start(WAIT);
}

void StomachMeltingHot::on_pass() {
    set_visible(false);
    // The full 12.5 s are asked for again at each pass, whether or not the effect had shown.
    if (Timer* t = timer_of(*this)) t->start(WAIT);
}

// --- Melting: both bubble streams on the timer, off at every pass -------------

void StomachMelting::bind_type(TypeBuilder<StomachMelting>& t) {
    t.handler("_on_Timer_timeout", &StomachMelting::_on_Timer_timeout);
}

void StomachMelting::_on_Timer_timeout() {
    set_emitting(*this, "BigBubbles", true);
    set_emitting(*this, "ClusterBubbles", true);
}

void StomachMelting::on_pass() {
    set_emitting(*this, "BigBubbles", false);
    set_emitting(*this, "ClusterBubbles", false);
    // This restart passes no wait, unlike the effects that hand over WAIT, so the length is not
    // fixed in this code.
    if (Timer* t = timer_of(*this)) t->start();
}

}  // namespace rudoz
