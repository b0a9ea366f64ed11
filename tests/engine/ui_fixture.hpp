/*
 * Gives UI tests a scene tree, a Gui and helpers that build input events by hand, so no window is
 * needed. A test adds controls under the scene node, then calls helpers such as click or type;
 * they fill an InputEvent and pass it through send to the Gui with the tree's root. The boolean
 * results say whether the UI took the event.
 */
#pragma once
// A scene tree with the UI's event handling and simulated pointer input.
#include <string>
#include <vector>

#include "engine/input/input_state.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/gui.hpp"

namespace rudoz::test {

struct UiFixture {
    SceneTree tree;
    Gui gui;
    Node* scene;

    UiFixture() {
        auto s = std::make_unique<Node2D>();
        s->set_name("scene");
        // The raw pointer is taken before the move, which leaves s empty; the tree owns the node
        // from then on.
        scene = s.get();
        tree.change_scene_to(std::move(s));
    }

    template <class T>
    T* add(const std::string& name, Vector2 position, Vector2 size, Node* parent = nullptr) {
        auto* n = (parent ? parent : scene)->make_child<T>(name);
        n->set_position(position);
        // A width of zero or less leaves the control's own size alone, so it can follow its
        // texture or its children.
        if (size.x > 0) n->set_size(size);
        return n;
    }

    bool send(InputEvent e) { return gui.handle(tree.root(), e); }
    bool move(double x, double y) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseMotion;
        e.position = {x, y};
        return send(e);
    }
    bool button(double x, double y, bool pressed, int b = 1) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseButton;
        e.button = b;
        e.pressed = pressed;
        e.position = {x, y};
        return send(e);
    }
    // The pointer is moved there first, as a real one would be, so hover signals come before the
    // button's; the result is that of the button event alone.
    bool press(double x, double y) { return move(x, y), button(x, y, true); }
    bool release(double x, double y) { return move(x, y), button(x, y, false); }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    bool key(const std::string& name, bool pressed = true) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.key = name;
        e.pressed = pressed;
        return send(e);
    }
    bool type(const std::string& text) {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = text;
        return send(e);
    }
};

// A picture made in memory: opaque inside a circle of radius size/2, clear outside.
inline void insert_disc_picture(const std::string& path, int size) {
    Image img(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, hence the 0.5, which keeps the disc symmetric for even
            // and odd sizes.
            double dx = x + 0.5 - r, dy = y + 0.5 - r;
            img.set(x, y, 200, 180, 60, dx * dx + dy * dy <= r * r ? 255 : 0);
        }
    textures().insert_image(path, std::move(img));
}

// Records the names of signals as they fire.
struct SignalLog {
    std::vector<std::string> events;
    void add(std::string e) { events.push_back(std::move(e)); }
};

}  // namespace rudoz::test
