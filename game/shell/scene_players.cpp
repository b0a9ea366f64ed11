#include "game/shell/scene_players.hpp"

namespace rudoz {

void ScenePlayer::bind_type(TypeBuilder<ScenePlayer>& t) {
    t.property("animation", &ScenePlayer::animation, &ScenePlayer::set_animation_setting)
        .property("loop", &ScenePlayer::loop, &ScenePlayer::set_loop);
}

void ScenePlayer::ready() { set_animation(animation_, loop_, 0); }

void Walkers::bind_type(TypeBuilder<Walkers>& t) {
    t.property("walk_anim", &Walkers::walk_anim, &Walkers::set_walk_anim);
}

void Walkers::ready() {
    // An empty walk_anim is asked for as it is; the sprite reports the unknown name.
    if (auto* sprite = dynamic_cast<SkeletonSprite*>(child(0))) sprite->set_animation(walk_anim_, true, WALK_TRACK);
}

}  // namespace rudoz
