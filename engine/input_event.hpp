#pragma once
// One input event as the scene tree hands it to `Node::input`. The platform layer
// fills it in from window events; the UI layer may add fields it needs.
#include <string>

#include "engine/math.hpp"

namespace rudoz {

struct InputEvent {
    enum class Kind { Key, MouseButton, MouseMotion, Action, MouseWheel, Text };
    Kind kind = Kind::Key;
    bool pressed = false;
    bool echo = false;        // a key's auto-repeat
    std::string key;          // key name as the platform names it: "A", "Space", "Enter"
    std::string action;       // a named input action ("skip", "ui_accept") for Kind::Action
    int button = 0;           // mouse button, 1 = left
    Vector2 position;         // mouse position on the 1280x720 canvas
    double wheel = 0;         // MouseWheel: steps turned, positive away from the player (scrolls up)
    std::string text;         // Text: characters typed (UTF-8), for text fields
    bool handled = false;     // set by a receiver to stop the event
};

}  // namespace rudoz
