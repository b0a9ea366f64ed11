#pragma once
// Buttons. BaseButton has the behaviour: hover, press (button_down), release
// (button_up, then "toggled" in toggle mode and "pressed" when released over the
// button), disabled. Button draws the game's button pictures with a caption;
// TextureButton draws its own pictures and can take clicks only on the drawn
// pixels of its normal (or hover) picture.
#include <string>

#include "engine/render/bitmap.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class BaseButton : public Control {
    RUDOZ_NODE(BaseButton, Control)
public:
    static void bind_type(TypeBuilder<BaseButton>& t);
    using Control::Control;

    enum class DrawState { Normal, Hover, Pressed, Disabled };
    DrawState draw_state() const;

    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool t) { toggle_mode_ = t; }
    // The toggle state; setting it emits "toggled" when it changes.
    bool button_pressed() const { return button_pressed_; }
    void set_button_pressed(bool p);
    void set_pressed_no_signal(bool p) { button_pressed_ = p; }
    // Held down by the pointer right now.
    bool is_held() const { return held_; }

    void gui_input(InputEvent& event) override;

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

protected:
    void on_hover_changed() override {}

private:
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool button_pressed_ = false;
    bool held_ = false;
};

class Button : public BaseButton {
    RUDOZ_NODE(Button, BaseButton)
public:
    static void bind_type(TypeBuilder<Button>& t);
    Button();

    const std::string& text() const { return text_; }
    void set_text(const std::string& t) { text_ = t; }
    int font_size() const { return font_size_; }
    void set_font_size(int s) { font_size_ = s > 0 ? s : 1; }
    Color font_color() const { return font_color_; }
    void set_font_color(const Color& c) { font_color_ = c; }
    // Pictures per state; the game's button pictures by default.
    const std::string& texture_normal() const { return normal_.path(); }
    void set_texture_normal(const std::string& p) { normal_.set_path(p); }
    const std::string& texture_hover() const { return hover_.path(); }
    void set_texture_hover(const std::string& p) { hover_.set_path(p); }
    const std::string& texture_pressed() const { return pressed_pic_.path(); }
    void set_texture_pressed(const std::string& p) { pressed_pic_.set_path(p); }
    const std::string& texture_disabled() const { return disabled_pic_.path(); }
    void set_texture_disabled(const std::string& p) { disabled_pic_.set_path(p); }

    void draw(Canvas& canvas) override;

private:
    std::string text_;
    int font_size_ = 24;
    Color font_color_{0.95, 0.93, 0.86, 1};
    TextureSlot normal_, hover_, pressed_pic_, disabled_pic_;
};

class TextureButton : public BaseButton {
    RUDOZ_NODE(TextureButton, BaseButton)
public:
    static void bind_type(TypeBuilder<TextureButton>& t);
    using BaseButton::BaseButton;

    const std::string& texture_normal() const { return normal_.path(); }
    void set_texture_normal(const std::string& p);
    const std::string& texture_hover() const { return hover_.path(); }
    void set_texture_hover(const std::string& p);
    const std::string& texture_pressed() const { return pressed_pic_.path(); }
    void set_texture_pressed(const std::string& p) { pressed_pic_.set_path(p); }
    const std::string& texture_disabled() const { return disabled_pic_.path(); }
    void set_texture_disabled(const std::string& p) { disabled_pic_.set_path(p); }

    // A click mask made from the normal picture's opaque pixels (or the hover
    // picture's when there is no normal one).
    bool click_mask() const { return use_mask_; }
    void set_click_mask(bool on);
    void set_click_mask_bitmap(Bitmap mask);
    // Made from the picture when first needed (a pointer over the button), so
    // a menu's buttons open without decoding their pictures.
    const Bitmap& mask() const;

    Vector2 minimum_size() const override { return normal_ ? normal_.size() : hover_.size(); }
    bool has_point(Vector2 local) const override;
    void draw(Canvas& canvas) override;

private:
    void rebuild_mask() { mask_stale_ = use_mask_; }
    TextureSlot normal_, hover_, pressed_pic_, disabled_pic_;
    bool use_mask_ = false;
    mutable Bitmap mask_;
    mutable bool mask_stale_ = false;
};

}  // namespace rudoz
