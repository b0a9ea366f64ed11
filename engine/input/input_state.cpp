/*
 * Turns a stream of input events into held state and per-frame edges. Key and mouse-button events
 * update the raw sets first and then go through the action map, while Action events change the
 * named actions directly. Edges gather until `begin_frame()` clears them, so a press and a release
 * fed in one frame show up in both sets.
 */
#include "engine/input/input_state.hpp"

namespace rudoz {

void InputState::begin_frame() {
    just_pressed_.clear();
    just_released_.clear();
}

void InputState::reset() {
    keys_.clear();
    buttons_.clear();
    // Dropped without going through `release_action`, so a reset leaves no just-released edge
    // behind.
    held_actions_.clear();
    begin_frame();
}

bool InputState::is_key_pressed(std::string_view key) const {
    for (const std::string& k : keys_)
        if (same_key(k, key)) return true;
    return false;
}

void InputState::press_action(const std::string& a) {
    // Only a real change counts: a second key bound to an action already held gives no new edge.
    if (held_actions_.insert(a).second) just_pressed_.insert(a);
}

void InputState::release_action(const std::string& a) {
    if (held_actions_.erase(a)) just_released_.insert(a);
}

void InputState::feed(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            if (event.echo) return;
            // A key goes in under the event's own name but leaves by `same_key`, so "Return" down
            // and "Enter" up clear one entry.
            if (event.pressed) keys_.insert(event.key);
            else
                std::erase_if(keys_, [&](const std::string& k) { return same_key(k, event.key); });
            break;
        case InputEvent::Kind::MouseButton:
            mouse_ = event.position;
            if (event.pressed) buttons_.insert(event.button);
            else buttons_.erase(event.button);
            break;
        case InputEvent::Kind::MouseMotion:
            mouse_ = event.position;
            return;
        case InputEvent::Kind::Action:
            if (event.pressed) press_action(event.action);
            else release_action(event.action);
            return;
        default:
            return;
    }
    for (const std::string& a : map_.actions_for(event)) {
        if (event.pressed) press_action(a);
        else release_action(a);
    }
}

InputState& input() {
    static InputState state;
    return state;
}

}  // namespace rudoz
