#pragma once
// The two small scripts that play an animation chosen in their scene when they
// are created. ScenePlayer is a skeleton sprite that plays `animation` ("idle" or
// "animation") on track 0; Walkers loops `walk_anim` on track 5 of its first
// child, a skeleton sprite.
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/standins/skeleton_sprite.hpp"

namespace rudoz {

class ScenePlayer : public SkeletonSprite {
    RUDOZ_NODE(ScenePlayer, SkeletonSprite)
public:
    static void bind_type(TypeBuilder<ScenePlayer>& t);
    using SkeletonSprite::SkeletonSprite;

    const std::string& animation() const { return animation_; }
    void set_animation_setting(const std::string& a) { animation_ = a; }
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }

protected:
    void ready() override;

private:
    std::string animation_ = "idle";
    bool loop_ = true;
};

class Walkers : public Node2D {
    RUDOZ_NODE(Walkers, Node2D)
public:
    static void bind_type(TypeBuilder<Walkers>& t);
    using Node2D::Node2D;
    static constexpr int WALK_TRACK = 5;

    const std::string& walk_anim() const { return walk_anim_; }
    void set_walk_anim(const std::string& a) { walk_anim_ = a; }

protected:
    void ready() override;

private:
    std::string walk_anim_;
};

}  // namespace rudoz
