/*
 * Passes animation and skin requests on to a sprite after one shared test, live_sprite, which each
 * method goes through. The wrapper keeps no state of its own.
 */
#include "game/shell/spine.hpp"

#include "engine/standins/skeleton_sprite.hpp"

namespace rudoz {

SkeletonSprite* Spine::live_sprite(const NodeRef<Node>& sprite) {
    Node* n = sprite.get();
    // A node queued for deletion still exists until it is freed, so a non-null pointer alone is
    // not enough.
    if (!n || n->is_queued_for_deletion()) return nullptr;
    return n->as<SkeletonSprite>();
}

void Spine::set_spine_animation(const NodeRef<Node>& sprite, const std::string& animation_name, bool loop,
                                int track) const {
    if (SkeletonSprite* s = live_sprite(sprite)) s->set_animation(animation_name, loop, track);
}

void Spine::set_skin(const NodeRef<Node>& sprite, const std::string& skin_name) const {
    if (SkeletonSprite* s = live_sprite(sprite)) s->set_skin(skin_name);
}

std::string Spine::get_animation_name(const NodeRef<Node>& sprite) const {
    SkeletonSprite* s = live_sprite(sprite);
    // The readers look at track 0 only: an animation started on another track does not show here.
    return s ? s->get_animation_name(0) : std::string();
}

// The validity test costs nothing, so the time and duration readers make it too.
double Spine::get_animation_time(const NodeRef<Node>& sprite) const {
    SkeletonSprite* s = live_sprite(sprite);
    return s ? s->get_animation_time(0) : 0.0;
}

double Spine::get_animation_duration(const NodeRef<Node>& sprite) const {
    SkeletonSprite* s = live_sprite(sprite);
    // 0.0 also stands for a sprite that is gone, so test it before dividing by it.
    return s ? s->get_animation_duration(0) : 0.0;
}

}  // namespace rudoz
