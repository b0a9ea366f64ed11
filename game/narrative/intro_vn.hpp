#pragma once
// The intro slideshow of a new game (`intro_vn`, scene "game/intro_vn"): eight
// full-screen story panels shown one after another behind a fade, then the
// vending machine scene. Next is taken only once a panel has come into view;
// Skip goes to the machine at any time.
//
// Nodes: Panel (the picture), Fade (a black veil), Anim ("fade-in" darkens the
// screen, "fade-out" brings the panel into view), Next and Skip.
#include <string>

#include "engine/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class IntroVn : public Control {
    RUDOZ_NODE(IntroVn, Control)
public:
    static void bind_type(TypeBuilder<IntroVn>& t);
    static constexpr int PANELS = 8;
    static constexpr const char* NEXT_SCENE = "game/main_scene";

    static std::string panel_picture(int number);  // "intro/scene_N"

    int scene_idx = 1;
    bool anim_done = false;

    void _on_Next_pressed();
    void _on_Skip_pressed();
    void _on_Anim_animation_finished(const std::string& name);

    Sprite* panel() const { return panel_; }
    AnimationPlayer* anim() const { return anim_; }

protected:
    void ready() override;

private:
    void leave();

    Sprite* panel_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    bool leaving_ = false;
};

}  // namespace rudoz
