#pragma once
// Simulated pointer input for headless scene tests.
#include <algorithm>
#include <cmath>

#include "engine/input/input_state.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/gui.hpp"

namespace rudoz::test {

// The pointer moves to a canvas point (the hover goes to the top-most control there).
inline void send_motion(Gui& gui, Node* root, Vector2 p) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMotion;
    e.position = p;
    gui.handle(root, e);
}

// The left button pressed and released at a canvas point.
inline void send_press_release(Gui& gui, Node* root, Vector2 p) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.position = p;
    e.button = 1;
    e.pressed = true;
    gui.handle(root, e);
    e.pressed = false;
    gui.handle(root, e);
}

// A left click at a canvas point: the pointer moves there, presses and
// releases, all within one frame.
inline void send_click(Gui& gui, Node* root, Vector2 p) {
    send_motion(gui, root, p);
    send_press_release(gui, root, p);
}

// A left-button pointer event at a canvas point, seen by the input state and
// by the controls.
inline void send_pointer(Gui& gui, Node* root, InputEvent::Kind kind, Vector2 p, bool pressed = false) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    e.button = 1;
    e.pressed = pressed;
    input().feed(e);
    gui.handle(root, e);
}

// The middle of a control on the canvas.
inline Vector2 centre_of(const Control& c) { return c.global_transform().apply(c.size() * 0.5); }

// Where a control is drawn on the canvas: its size, or its picture's when it
// has no size of its own, under its global transform (a flipped or turned
// control still answers a rectangle of positive size).
inline Rect2 shown_rect(const Control& c) {
    const Transform2D t = c.global_transform();
    const Vector2 a = t.apply({0, 0});
    const Vector2 b = t.apply(c.combined_size());
    return Rect2{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// Where a sprite's picture is drawn on the canvas, under its global transform.
inline Rect2 shown_rect(const Sprite& s) {
    const Transform2D t = s.global_transform();
    const Rect2 r = s.get_rect();
    const Vector2 a = t.apply(r.position);
    const Vector2 b = t.apply(r.position + r.size);
    return Rect2{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// A drag with the left button: pressed at `from`, moved to `to` in four steps
// and released there, a frame after each.
inline void send_drag(Gui& gui, SceneTree& tree, Vector2 from, Vector2 to) {
    send_pointer(gui, tree.root(), InputEvent::Kind::MouseMotion, from);
    send_pointer(gui, tree.root(), InputEvent::Kind::MouseButton, from, true);
    tree.step_frames(1);
    for (int i = 1; i <= 4; ++i) {
        send_pointer(gui, tree.root(), InputEvent::Kind::MouseMotion, from + (to - from) * (i / 4.0));
        tree.step_frames(1);
    }
    send_pointer(gui, tree.root(), InputEvent::Kind::MouseButton, to, false);
    tree.step_frames(1);
}

}  // namespace rudoz::test
