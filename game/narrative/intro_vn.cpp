/*
 * Steps through the panels with a pair of fades that drive each other through the
 * animation-finished handler. Next raises `scene_idx` and starts "fade-in"; when the screen is
 * dark the handler swaps the picture and plays "fade-out", whose end sets `anim_done` and lets
 * Next work again. Without an AnimationPlayer the same steps run at once.
 */
#include "game/narrative/intro_vn.hpp"

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void IntroVn::bind_type(TypeBuilder<IntroVn>& t) {
    t.handler("_on_Next_pressed", &IntroVn::_on_Next_pressed)
        .handler("_on_Skip_pressed", &IntroVn::_on_Skip_pressed)
        .handler("_on_Anim_animation_finished", &IntroVn::_on_Anim_animation_finished);
}

std::string IntroVn::panel_picture(int number) { return "intro/scene_" + std::to_string(number); }

void IntroVn::ready() {
    panel_ = get_node_as<Sprite>("Panel");
    anim_ = get_node_as<AnimationPlayer>("Anim");
    if (!panel_ || !anim_) log_error("intro slideshow: the scene lacks its panel or fade animations");
    Translate::translate_nodes(language_of(*this), *this);
    if (panel_) panel_->set_texture(panel_picture(scene_idx));
    // The first panel comes into view once; until then Next waits.
    if (anim_)
        anim_->play("fade-out");
    else
        anim_done = true;
}

void IntroVn::_on_Next_pressed() {
    if (!anim_done || leaving_) return;
    ++scene_idx;
    anim_done = false;
    if (anim_)
        anim_->play("fade-in");
    else
        _on_Anim_animation_finished("fade-in");
}

void IntroVn::_on_Anim_animation_finished(const std::string& name) {
    if (name == "fade-in") {
        // Next on panel 8 makes the index 9, which has no picture, so the dark screen leads out of
        // the slideshow.
        if (scene_idx <= PANELS) {
            if (panel_) panel_->set_texture(panel_picture(scene_idx));
            if (anim_)
                anim_->play("fade-out");
            else
                anim_done = true;
        } else {
            leave();
        }
    } else if (name == "fade-out") {
        anim_done = true;
    }
}

void IntroVn::_on_Skip_pressed() { leave(); }

void IntroVn::leave() {
    // Skip can be pressed during the last fade, whose end also calls leave(); the scene change
    // must be asked for once.
    if (leaving_) return;
    leaving_ = true;
    Model* m = Model::of(*this);
    if (!m) {
        log_warning("intro slideshow: no game to enter the machine scene of");
        return;
    }
    m->globals().change_scene(NEXT_SCENE);
}

}  // namespace rudoz
