#pragma once
// The on-screen keyboard `keyboard`: the player types a word with the picture
// keys or the physical keyboard and submits it with Enter; the host handles
// `enter` (word). Keys are buttons named after what they type ("A", "Space",
// "Backspace", "dash", "Enter"), gathered in the group "keybuttons".
//
// Scene "game/keyboard"; nodes: Filter (the dimming filter), Panel (LineEdit,
// the key buttons, Close).
#include <memory>
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class LineEdit;
class Tween;

class Keyboard : public Control {
    RUDOZ_NODE(Keyboard, Control)
public:
    static void bind_type(TypeBuilder<Keyboard>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/keyboard";
    static constexpr const char* GROUP = "keybuttons";
    static constexpr double SHOWN_Y = 115;
    static constexpr double HIDDEN_Y = -600;
    static constexpr double SLIDE_SECONDS = 0.5;

    bool keyboard_showing = false;
    bool enter_enabled = false;

    void show_keyboard(bool show);
    void key_pressed(const std::string& name);
    void _on_enter_pressed();
    void _on_close_pressed();

    std::string text() const;
    LineEdit* line_edit() const { return line_edit_; }

    Signal<std::string> enter;

protected:
    void ready() override;
    void input(InputEvent& event) override;

private:
    void set_text(const std::string& t);
    Control* panel_ = nullptr;
    Control* filter_ = nullptr;
    LineEdit* line_edit_ = nullptr;
    std::shared_ptr<Tween> slide_;
};

}  // namespace rudoz
