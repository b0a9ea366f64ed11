#pragma once
// The notification label `notif`: one short text (colour tags allowed) shown
// with an animation; it frees itself when any of its animations ends. Its maker
// sets `label` before adding it to the tree.
//
// Scene "game/notif"; nodes: Frame/Text (rich text) and Anim ("show").
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class Notif : public Control {
    RUDOZ_NODE(Notif, Control)
public:
    static void bind_type(TypeBuilder<Notif>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/notif";
    std::string label;

    void _on_anim_animation_finished(const std::string& name);

protected:
    void ready() override;
};

}  // namespace rudoz
