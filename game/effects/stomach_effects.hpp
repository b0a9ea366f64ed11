#pragma once
// The effects laid over the drinks' stomach cut-scenes. Each follows the loop
// of its owner, the root of the cut-scene it is placed in: a skeleton sprite
// that plays the cut-scene (a ScenePlayer), whose every completed pass restarts
// the effect's sequence while the player loops. Under any other owner an effect
// connects to nothing (and the melting-hot one stays hidden).
//
// Scenes under "game/effects/": freezing ("particles", "Anim" with "freeze",
// "Timer"), stomach_in_pain ("stomach_bubbles", "Timer"), stomach_lightning_vfx
// ("Anim" with "intro" and "electric", "Orb/idle" with "idle"),
// stomach_melting_hot_vfx ("Timer"), stomach_melting_vfx ("BigBubbles",
// "ClusterBubbles", "Timer").
#include <memory>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/particles.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"

namespace rudoz {

class ScenePlayer;

// The root of the scene an effect sits in (the nearest ancestor that was
// instanced from a scene file), or nullptr.
Node* effect_owner(const Node& effect);

// What every stomach effect shares: finding the looping owner.
class StomachEffect : public Node2D {
    RUDOZ_NODE(StomachEffect, Node2D)
public:
    static void bind_type(TypeBuilder<StomachEffect>&) {}
    using Node2D::Node2D;
    // The owner when it is a cut-scene player, else nullptr.
    ScenePlayer* player() const;

protected:
    void ready() override;
    // Connected to the owner's completed passes; `has_owner` tells the effect
    // whether it got one.
    virtual void on_start(bool has_owner) { (void)has_owner; }
    virtual void on_pass() {}
};

class Freezing : public StomachEffect {
    RUDOZ_NODE(Freezing, StomachEffect)
public:
    static void bind_type(TypeBuilder<Freezing>& t);
    using StomachEffect::StomachEffect;
    static constexpr double FREEZE_AFTER = 1.5;
    void _on_Timer_timeout();

protected:
    void on_start(bool has_owner) override;
    void on_pass() override;

private:
    WaitHandle pending_;
};

class StomachInPain : public StomachEffect {
    RUDOZ_NODE(StomachInPain, StomachEffect)
public:
    static void bind_type(TypeBuilder<StomachInPain>& t);
    using StomachEffect::StomachEffect;
    static constexpr double WAIT = 3.4, SHORT_LIFE = 0.4, LONG_LIFE = 0.7, GROW = 2.0;
    void _on_Timer_timeout();

protected:
    void on_start(bool has_owner) override;
    void on_pass() override;

private:
    std::shared_ptr<Tween> grow_;
};

class StomachLightning : public StomachEffect {
    RUDOZ_NODE(StomachLightning, StomachEffect)
public:
    static void bind_type(TypeBuilder<StomachLightning>& t);
    using StomachEffect::StomachEffect;
    void _on_Anim_animation_finished(std::string name);

protected:
    void on_pass() override;
};

class StomachMeltingHot : public StomachEffect {
    RUDOZ_NODE(StomachMeltingHot, StomachEffect)
public:
    static void bind_type(TypeBuilder<StomachMeltingHot>& t);
    using StomachEffect::StomachEffect;
    static constexpr double WAIT = 12.5;
    void _on_Timer_timeout() { set_visible(true); }

protected:
    void on_start(bool has_owner) override;
    void on_pass() override;
};

class StomachMelting : public StomachEffect {
    RUDOZ_NODE(StomachMelting, StomachEffect)
public:
    static void bind_type(TypeBuilder<StomachMelting>& t);
    using StomachEffect::StomachEffect;
    void _on_Timer_timeout();

protected:
    void on_pass() override;
};

}  // namespace rudoz
