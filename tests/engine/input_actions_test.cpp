/*
 * Feeds hand-made key and mouse events into the input state and checks what the action queries
 * answer. Events pass through an InputMap that turns key and button names into actions.
 * begin_frame ends the "just pressed" and "just released" answers of the frame before, so it has
 * to come before the events of a new frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input_state.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

using namespace rudoz;

namespace {
InputEvent key(const std::string& name, bool pressed, bool echo = false) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = name;
    e.pressed = pressed;
    e.echo = echo;
    return e;
}
InputEvent mouse(int button, bool pressed) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.button = button;
    e.pressed = pressed;
    e.position = {40, 50};
    return e;
}
}  // namespace

TEST(InputActions, GameActionsAreMappedByDefault) {
    InputMap m = InputMap::defaults();
    for (const char* a : {"skip", "screenshot", "f5", "fullscreen", "savedit", "ui_left", "ui_right", "ui_accept"})
        EXPECT_TRUE(m.has_action(a)) << a;
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Return", {"ui_accept"}}, {"Enter", {"ui_accept"}}, {"Space", {"skip", "ui_accept"}},
        {"F5", {"f5"}},           {"Left", {"ui_left"}},    {"A", {}},
    };
    // The whole list is compared, so the order of the actions matters too: Space gives skip before
    // ui_accept.
    for (const auto& [name, actions] : cases) EXPECT_EQ(m.actions_for(key(name, true)), actions) << name;
}

TEST(InputActions, JustPressedLastsOneFrameAndIgnoresRepeats) {
    InputState in;
    in.begin_frame();
    in.feed(key("Return", true));
    EXPECT_TRUE(in.is_action_just_pressed("ui_accept"));
    EXPECT_TRUE(in.is_action_pressed("ui_accept"));
    // Return and Enter are two names for one key, so a press fed as one is found under the other.
    EXPECT_TRUE(in.is_key_pressed("Enter"));
    in.begin_frame();
    in.feed(key("Return", true, true));  // auto-repeat
    EXPECT_FALSE(in.is_action_just_pressed("ui_accept"));
    EXPECT_TRUE(in.is_action_pressed("ui_accept"));
    in.begin_frame();
    in.feed(key("Return", false));
    EXPECT_TRUE(in.is_action_just_released("ui_accept"));
    EXPECT_FALSE(in.is_action_pressed("ui_accept"));
    in.begin_frame();
    EXPECT_FALSE(in.is_action_just_released("ui_accept"));
    // Pressed and released within one frame still counts as just pressed.
    in.feed(key("F12", true));
    in.feed(key("F12", false));
    EXPECT_TRUE(in.is_action_just_pressed("screenshot"));
}

TEST(InputActions, MouseButtonsAndAKeyMapFile) {
    InputState in;
    auto cfg = parse_json_variant(R"({"skip": ["Escape", "mouse:3"], "shout": ["S"]})");
    ASSERT_TRUE(cfg);
    // Loading replaces the keys of the actions it names, adds new actions such as shout, and
    // leaves the others with their defaults.
    ASSERT_TRUE(in.map().load(*cfg));
    in.feed(mouse(3, true));
    EXPECT_TRUE(in.is_action_just_pressed("skip"));
    EXPECT_TRUE(in.is_mouse_button_pressed(3));
    EXPECT_EQ(in.mouse_position(), (Vector2{40, 50}));
    in.begin_frame();
    in.feed(key("Space", true));  // no longer "skip" after the file replaced its keys
    EXPECT_FALSE(in.is_action_just_pressed("skip"));
    EXPECT_TRUE(in.is_action_just_pressed("ui_accept"));
    // The map says "S" and the event says "s": key names match whatever their case.
    in.feed(key("s", true));
    EXPECT_TRUE(in.is_action_pressed("shout"));
    LogCapture log;
    EXPECT_FALSE(in.map().load(Variant("nonsense")));
    EXPECT_FALSE(in.map().load(*parse_json_variant(R"({"skip": "Escape"})")));
    // One line for each refused load: a value that is no table, and a key list given as a bare
    // string.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(in.map().has_action("shout"));
}
