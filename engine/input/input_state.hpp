#pragma once
// What is held down now and what went down or up this frame: keys, mouse
// buttons, the mouse position and the named actions. The frame loop calls
// `begin_frame()` before it feeds the frame's events.
#include <set>
#include <string>
#include <string_view>

#include "engine/input/input_map.hpp"

namespace rudoz {

class InputState {
public:
    InputState() : map_(InputMap::defaults()) {}

    void begin_frame();
    // Updates the state from one event (auto-repeats change nothing).
    void feed(const InputEvent& event);
    // Forgets everything held (the window lost focus, a test starts over).
    void reset();

    bool is_action_pressed(std::string_view action) const { return held_actions_.count(std::string(action)) > 0; }
    bool is_action_just_pressed(std::string_view action) const { return just_pressed_.count(std::string(action)) > 0; }
    bool is_action_just_released(std::string_view action) const {
        return just_released_.count(std::string(action)) > 0;
    }
    bool is_key_pressed(std::string_view key) const;
    bool is_mouse_button_pressed(int button) const { return buttons_.count(button) > 0; }
    Vector2 mouse_position() const { return mouse_; }

    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }

private:
    void press_action(const std::string& a);
    void release_action(const std::string& a);
    InputMap map_;
    std::set<std::string> keys_;
    std::set<int> buttons_;
    std::set<std::string> held_actions_, just_pressed_, just_released_;
    Vector2 mouse_;
};

// The game's input state, fed by the window's events (and by tests).
InputState& input();

}  // namespace rudoz
