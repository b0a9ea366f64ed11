#pragma once
// Named input actions ("skip", "ui_accept") mapped to keys (by the platform's key
// names: "Space", "Return", "A") and mouse buttons (1 left, 2 middle, 3 right).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class InputMap {
public:
    struct Binding {
        std::string key;  // a key name, or empty for a mouse button
        int button = 0;
    };

    // The game's actions and their keys.
    static InputMap defaults();

    void add_action(std::string_view action);
    bool has_action(std::string_view action) const;
    void bind_key(std::string_view action, std::string_view key);
    void bind_mouse_button(std::string_view action, int button);
    void clear_action(std::string_view action);
    const std::vector<Binding>* bindings(std::string_view action) const;
    std::vector<std::string> actions() const;

    // Actions a key or mouse-button event triggers, in the order they were added.
    std::vector<std::string> actions_for(const InputEvent& event) const;

    // A key map file: {"action": ["Key", "mouse:1", ...], ...}. Replaces the named
    // actions' bindings; false (logged) for anything that is not that shape.
    bool load(const Variant& config);

private:
    struct Action {
        std::string name;
        std::vector<Binding> bindings;
    };
    Action* find(std::string_view action);
    const Action* find(std::string_view action) const;
    std::vector<Action> actions_;
};

// Key names are compared without regard to case, and "Enter" and "Return" name one key.
bool same_key(std::string_view a, std::string_view b);

}  // namespace rudoz
