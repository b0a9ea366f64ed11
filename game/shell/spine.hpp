#pragma once
// The game's thin wrapper over skeleton sprites: an animation by name on a
// numbered track, a skin, and what track 0 plays. Callers may hand in a sprite
// that is on its way out (freed or queued for freeing): every call tests it first
// and then does nothing, or answers "" / 0.0.
#include <string>

#include "engine/node.hpp"

namespace rudoz {

class SkeletonSprite;

class Spine : public Node {
    RUDOZ_NODE(Spine, Node)
public:
    using Node::Node;

    void set_spine_animation(const NodeRef<Node>& sprite, const std::string& animation_name, bool loop = true,
                             int track = 0) const;
    void set_skin(const NodeRef<Node>& sprite, const std::string& skin_name) const;
    std::string get_animation_name(const NodeRef<Node>& sprite) const;
    double get_animation_time(const NodeRef<Node>& sprite) const;
    double get_animation_duration(const NodeRef<Node>& sprite) const;

    // The sprite when it is a live skeleton sprite, else nullptr.
    static SkeletonSprite* live_sprite(const NodeRef<Node>& sprite);
};

}  // namespace rudoz
