#pragma once
// Hands mouse and keyboard events to the UI controls under a root node: hover
// enter/exit for the top-most control under the pointer, presses to the top-most
// control that takes them (Pass controls let the event go on to the ones below),
// the pressed control keeps the pointer until the button is released (drags,
// sliders), and keys and typed text go to the focused control.
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class Gui {
public:
    // True when a control took the event (the game's nodes should not see it then).
    bool handle(Node* root, InputEvent& event);

    // Controls under a canvas point that take the mouse, top-most first.
    std::vector<Control*> controls_at(Node* root, Vector2 point) const;
    Control* control_at(Node* root, Vector2 point) const;

    Control* hovered() const { return hovered_.get(); }
    Control* pressed() const { return pressed_.get(); }
    Control* focused() const { return focused_.get(); }
    void set_focus(Control* c);

private:
    // Moves the hover to `top`; true when it moved (its handlers ran then).
    bool move_hover(Control* top);
    NodeRef<Control> hovered_, pressed_, focused_;
};

}  // namespace rudoz
