/*
 * Drives the on-screen keyboard by clicks and by physical keys and checks the words it sends
 * through its enter signal; a last test covers the notification that frees itself. The fixture
 * hangs the keyboard under the UI fixture's scene and collects the words. Letters count as soon as
 * the keyboard starts to show, but Enter counts only after the slide has ended, so most tests go
 * through shown, which waits for that.
 */
#include <gtest/gtest.h>

#include "engine/scene_loader.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_fields.hpp"
#include "engine/ui_fixture.hpp"
#include "game/shell/keyboard.hpp"
#include "game/shell/notif.hpp"
#include "game/shell/shell_types.hpp"

using namespace rudoz;

namespace {
struct KeyboardFixture : ::testing::Test, test::UiFixture {
    Keyboard* kb = nullptr;
    std::vector<std::string> words;

    void SetUp() override {
        register_shell_types();
        auto node = tree.scenes().instance(Keyboard::SCENE);
        ASSERT_TRUE(node);
        // Fetched before the node is moved into the scene, which owns it from then on; kb only
        // points to it.
        kb = node->as<Keyboard>();
        ASSERT_TRUE(kb);
        scene->add_child_node(std::move(node));
        kb->enter.connect([this](std::string w) { words.push_back(w); });
    }
    // Takes the middle of the button, maps it through the global transform and clicks at that
    // point. The press thus goes through real hit testing, and the panel has to have slid into
    // place first.
    void click_key(const std::string& name) {
        auto* b = kb->get_node_as<BaseButton>("Panel/" + name);
        ASSERT_TRUE(b) << name;
        const Vector2 at = b->global_transform().apply(b->size() * 0.5);
        click(at.x, at.y);
    }
    void physical(const std::string& name, bool echo = false) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.key = name;
        e.pressed = true;
        e.echo = echo;
        tree.dispatch_input(e);
    }
    // The 0.6 s outlasts the slide. Tests that need the state during the slide call show_keyboard
    // themselves.
    void shown() {
        kb->show_keyboard(true);
        tree.advance(0.6);
    }
};
}  // namespace

TEST_F(KeyboardFixture, KeysJoinTheirGroupNamedAfterWhatTheyType) {
    const auto keys = tree.nodes_in_group(Keyboard::GROUP);
    EXPECT_EQ(keys.size(), 40u);  // 36 characters, dash, Space, Backspace, Enter
    for (const char* name : {"A", "Z", "0", "dash", "Space", "Backspace", "Enter"})
        EXPECT_TRUE(kb->get_node("Panel/" + std::string(name))) << name;
    // Close sits on the same panel but types nothing, so it must stay out of the group.
    EXPECT_FALSE(kb->get_node("Panel/Close")->is_in_group(Keyboard::GROUP));
}

TEST_F(KeyboardFixture, TypesAWordByClicks) {
    shown();
    EXPECT_DOUBLE_EQ(kb->get_node_as<Control>("Panel")->position().y, Keyboard::SHOWN_Y);
    EXPECT_TRUE(kb->get_node_as<Control>("Filter")->visible());
    // Space and dash each add one character after "CAT", and the two Backspaces take both off
    // again.
    for (const char* k : {"C", "A", "T", "Space", "dash", "Backspace", "Backspace"}) click_key(k);
    EXPECT_EQ(kb->text(), "CAT");
    click_key("Enter");
    EXPECT_EQ(words, std::vector<std::string>{"CAT"});
    EXPECT_EQ(kb->text(), "");
    EXPECT_FALSE(kb->keyboard_showing);
    EXPECT_FALSE(kb->enter_enabled);
    // The keyboard counts as hidden at once, but its filter stays until the slide out is over,
    // hence the wait before the check.
    tree.advance(0.6);
    EXPECT_FALSE(kb->get_node_as<Control>("Filter")->visible());
}

TEST_F(KeyboardFixture, TypesAWordByKeysAndEnterWaitsForTheSlide) {
    kb->show_keyboard(true);
    physical("T");
    physical("E");
    physical("A");
    physical("Return");  // before the slide has ended: letters yes, Enter no
    EXPECT_EQ(kb->text(), "TEA");
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(kb->keyboard_showing);
    tree.advance(0.6);
    physical("A", true);  // auto-repeat types nothing
    physical("-");        // no button is named "-": the minus key does not type "~"
    physical("Space");
    physical("Backspace");
    // Of the four presses above, only Space adds a character, and Backspace removes it again.
    EXPECT_EQ(kb->text(), "TEA");
    physical("Return");
    EXPECT_EQ(words, std::vector<std::string>{"TEA"});
}

TEST_F(KeyboardFixture, HiddenKeyboardIgnoresKeysAndEmptyWordsSendNothing) {
    physical("A");
    // Calls the handler directly as well, so the refusal while hidden is shown for both ways in.
    kb->key_pressed("B");
    EXPECT_EQ(kb->text(), "");
    shown();
    physical("Backspace");  // on an empty box
    EXPECT_EQ(kb->text(), "");
    // With nothing typed, Enter still closes the keyboard but sends no empty word.
    click_key("Enter");
    EXPECT_TRUE(words.empty());
    EXPECT_FALSE(kb->keyboard_showing);
    shown();
    click_key("A");
    // Closing drops the typed "A" without sending it, unlike Enter.
    kb->_on_close_pressed();
    EXPECT_FALSE(kb->keyboard_showing);
    EXPECT_TRUE(words.empty());
    // Showing and hiding quickly leaves no filter over a hidden keyboard.
    kb->show_keyboard(true);
    tree.advance(0.2);
    kb->show_keyboard(false);
    tree.advance(0.6);
    EXPECT_FALSE(kb->get_node_as<Control>("Filter")->visible());
}

TEST(NotificationLabel, ShowsItsTextThenFreesItself) {
    register_shell_types();
    SceneTree tree;
    auto node = tree.scenes().instance(Notif::SCENE);
    ASSERT_TRUE(node);
    auto* notif = node->as<Notif>();
    ASSERT_TRUE(notif);
    // Set before the node enters the tree, which is when the text is filled in; no frame is
    // stepped before it is read.
    notif->label = "New Area Unlocked :\n[color=green]Mall[/color]";
    NodeRef<Node> ref(notif);
    tree.root()->add_child_node(std::move(node));
    auto* text = notif->get_node_as<RichTextLabel>("Frame/Text");
    EXPECT_EQ(text->text(), "New Area Unlocked :\n[color=green]Mall[/color]");
    // Its two lines stay between the frame's gold rules (y 12 and 72 of the
    // frame), with the game font's line spacing of about 1.45 times its size.
    EXPECT_GE(text->position().y, 12.0);
    EXPECT_LE(text->position().y + text->size().y, 72.0);
    // The rules leave 72 - 12 = 60 units, and two lines take 2.9 times the font size, so the font
    // can be no larger than about 20.
    EXPECT_LE(2 * 1.45 * text->font_size(), text->size().y);
    tree.advance(1.0);
    EXPECT_TRUE(ref.valid());
    // Makes 4.0 s in all, by which time the label must have freed itself; the NodeRef shows this
    // without touching the node.
    tree.advance(3.0);
    EXPECT_FALSE(ref.valid());
}
