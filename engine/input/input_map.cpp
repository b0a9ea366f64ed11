/*
 * Maps key names and mouse buttons to named actions. Actions sit in a list in the order they were
 * added and are found by exact name, whereas key names are compared loosely, and only when
 * actions_for matches an event. Bindings come from the built-in defaults, from single bind calls
 * or from load, which replaces the bindings of the actions it names and leaves the others alone.
 */
#include "engine/input/input_map.hpp"

#include <cctype>

#include "engine/log.hpp"

namespace rudoz {

namespace {
std::string canonical_key(std::string_view k) {
    std::string out;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : k) out += char(std::tolower(static_cast<unsigned char>(c)));
    // The whole name is compared, so "Keypad Enter" stays a separate key.
    if (out == "enter") out = "return";
    return out;
}
}  // namespace

bool same_key(std::string_view a, std::string_view b) { return canonical_key(a) == canonical_key(b); }

InputMap InputMap::defaults() {
    InputMap m;
    const std::pair<const char*, std::vector<const char*>> keys[] = {
        {"skip", {"Escape", "Space"}},  {"screenshot", {"F12"}}, {"f5", {"F5"}},
        {"fullscreen", {"F11"}},        {"savedit", {"F9"}},     {"ui_left", {"Left"}},
        {"ui_right", {"Right"}},        {"ui_accept", {"Return", "Space", "Keypad Enter"}},
    };
    for (const auto& [action, names] : keys) {
        m.add_action(action);
        for (const char* k : names) m.bind_key(action, k);
    }
    return m;
}

// The pointer goes into actions_, so adding an action may invalidate it.
InputMap::Action* InputMap::find(std::string_view action) {
    for (Action& a : actions_)
        if (a.name == action) return &a;
    return nullptr;
}

const InputMap::Action* InputMap::find(std::string_view action) const {
    for (const Action& a : actions_)
        if (a.name == action) return &a;
    return nullptr;
}

void InputMap::add_action(std::string_view action) {
    if (!find(action)) actions_.push_back({std::string(action), {}});
}

bool InputMap::has_action(std::string_view action) const { return find(action) != nullptr; }

void InputMap::bind_key(std::string_view action, std::string_view key) {
    // Creates the action if needed, so the find below cannot return null. Bindings are appended to
    // those already there.
    add_action(action);
    find(action)->bindings.push_back({std::string(key), 0});
}

void InputMap::bind_mouse_button(std::string_view action, int button) {
    add_action(action);
    // An empty key marks a mouse binding, and actions_for relies on this to tell the two kinds
    // apart.
    find(action)->bindings.push_back({"", button});
}

void InputMap::clear_action(std::string_view action) {
    if (Action* a = find(action)) a->bindings.clear();
}

const std::vector<InputMap::Binding>* InputMap::bindings(std::string_view action) const {
    const Action* a = find(action);
    return a ? &a->bindings : nullptr;
}

std::vector<std::string> InputMap::actions() const {
    std::vector<std::string> out;
    for (const Action& a : actions_) out.push_back(a.name);
    return out;
}

std::vector<std::string> InputMap::actions_for(const InputEvent& event) const {
    std::vector<std::string> out;
    const bool key = event.kind == InputEvent::Kind::Key, mouse = event.kind == InputEvent::Kind::MouseButton;
    if (!key && !mouse) return out;
    // One event can trigger several actions: under the defaults, Space gives both "skip" and
    // "ui_accept". The break lists an action once even if two of its bindings match.
    for (const Action& a : actions_)
        for (const Binding& b : a.bindings)
            if ((key && !b.key.empty() && same_key(b.key, event.key)) ||
                (mouse && b.key.empty() && b.button == event.button)) {
                out.push_back(a.name);
                break;
            }
    return out;
}

bool InputMap::load(const Variant& config) {
    if (!config.is_dict()) {
        log_error("key map: expected an object of action -> list of keys");
        return false;
    }
    // This first pass checks the shape of every entry before anything changes, so a config
    // rejected here leaves the map as it was.
    for (const auto& [action, list] : config.dict()) {
        if (!action.is_string() || !list.is_array()) {
            log_error("key map: action " + action.to_string() + " needs a list of keys");
            return false;
        }
    }
    for (const auto& [action, list] : config.dict()) {
        add_action(action.as_string());
        // The config's list replaces the old bindings; an empty list leaves the action present but
        // unbound.
        clear_action(action.as_string());
        for (const Variant& k : list.arr()) {
            const std::string& name = k.str();
            // rfind from position 0 tests the prefix only, and 6 is its length: "mouse:2" binds
            // button 2.
            if (name.rfind("mouse:", 0) == 0) bind_mouse_button(action.as_string(), std::atoi(name.c_str() + 6));
            else if (!name.empty()) bind_key(action.as_string(), name);
        }
    }
    return true;
}

}  // namespace rudoz
