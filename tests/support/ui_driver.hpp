#pragma once
// Simulated pointer input for headless scene tests.
#include "engine/input/input_state.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/gui.hpp"

namespace rudoz::test {

// A left click at a canvas point: the pointer moves there, presses and
// releases, all within one frame.
inline void send_click(Gui& gui, Node* root, Vector2 p) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMotion;
    e.position = p;
    gui.handle(root, e);
    e.kind = InputEvent::Kind::MouseButton;
    e.button = 1;
    e.pressed = true;
    gui.handle(root, e);
    e.pressed = false;
    gui.handle(root, e);
}

}  // namespace rudoz::test
