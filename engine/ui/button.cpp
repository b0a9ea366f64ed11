/*
 * Turns pointer input into button signals and draws the picture that fits the current state. The
 * base class keeps the held, toggled and disabled flags; gui_input changes them and emits the
 * signals, and draw_state reduces them to one state for both draw methods. The subclass with a
 * click mask overrides has_point, which gui_input also asks on release, so the mask decides
 * whether a release counts as a click. Handlers run in the middle of gui_input and may destroy the
 * button, so members are touched after an emit only once the reference has been checked.
 */
#include "engine/ui/button.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

// --- BaseButton -------------------------------------------------------------------

void BaseButton::bind_type(TypeBuilder<BaseButton>& t) {
    t.property("disabled", &BaseButton::disabled, &BaseButton::set_disabled)
        .property("toggle_mode", &BaseButton::toggle_mode, &BaseButton::set_toggle_mode)
        .property("button_pressed", &BaseButton::button_pressed, &BaseButton::set_button_pressed)
        .signal("pressed", &BaseButton::pressed)
        .signal("button_down", &BaseButton::button_down)
        .signal("button_up", &BaseButton::button_up)
        .signal("toggled", &BaseButton::toggled);
}

BaseButton::DrawState BaseButton::draw_state() const {
    if (disabled_) return DrawState::Disabled;
    // Disabled has already won by here. A held button whose pointer has slid off falls through to
    // Normal, unless it is toggled on, which keeps it Pressed wherever the pointer is.
    if ((held_ && is_hovered()) || (toggle_mode_ && button_pressed_)) return DrawState::Pressed;
    if (is_hovered()) return DrawState::Hover;
    return DrawState::Normal;
}

void BaseButton::set_disabled(bool d) {
    disabled_ = d;
    // Dropping the hold means a later release finds held_ false and emits neither button_up nor
    // pressed, even if the button has been enabled again by then.
    if (d) held_ = false;
}

// Setting the current value again emits nothing. The new state is stored before the emit so that
// handlers read it, and nothing is touched afterwards because a handler may free the button.
// Outside toggle mode the flag changes silently.
void BaseButton::set_button_pressed(bool p) {
    if (p == button_pressed_) return;
    button_pressed_ = p;
    if (toggle_mode_) toggled.emit(p);
}

void BaseButton::gui_input(InputEvent& event) {
    Control::gui_input(event);
    if (disabled_ || !is_left_button(event)) return;
    NodeRef<BaseButton> self = this;  // a handler may free the button
    if (event.pressed) {
        // Another press during a hold is ignored, so button_down comes once per hold.
        if (held_) return;
        held_ = true;
        button_down.emit();
        return;
    }
    // A release only counts if the press began on this button.
    if (!held_) return;
    held_ = false;
    // Worked out before button_up is emitted, since a handler may move, resize or free the button.
    const bool inside = has_point(to_local(event.position));
    button_up.emit();
    if (!self || !inside) return;
    // The toggle comes before pressed, so handlers of pressed see the new state. Clicking a toggle
    // button that is off gives button_down, button_up, toggled(true), pressed.
    if (toggle_mode_) {
        set_button_pressed(!button_pressed_);
        if (!self) return;
    }
    pressed.emit();
}

// --- Button -----------------------------------------------------------------------

void Button::bind_type(TypeBuilder<Button>& t) {
    t.property("text", &Button::text, &Button::set_text)
        .property("font_size", &Button::font_size, &Button::set_font_size)
        .property("font_color", &Button::font_color, &Button::set_font_color)
        .property("texture_normal", &Button::texture_normal, &Button::set_texture_normal)
        .property("texture_hover", &Button::texture_hover, &Button::set_texture_hover)
        .property("texture_pressed", &Button::texture_pressed, &Button::set_texture_pressed)
        .property("texture_disabled", &Button::texture_disabled, &Button::set_texture_disabled);
}

Button::Button() {
    set_texture_normal("ui/button_normal");
    set_texture_hover("ui/button_hover");
    set_texture_pressed("ui/button_pressed");
    set_texture_disabled("ui/button_disabled");
    // Reads the size of the normal picture, so its path has to be set first.
    set_size(normal_.size());
}

void Button::draw(Canvas& canvas) {
    const TextureSlot* pic = &normal_;
    Vector2 text_shift{0, 0};
    switch (draw_state()) {
        case DrawState::Disabled: pic = &disabled_pic_; break;
        case DrawState::Pressed: pic = &pressed_pic_; text_shift = Vector2{0, 2}; break;
        case DrawState::Hover: pic = &hover_; break;
        case DrawState::Normal: break;
    }
    // A state without a picture of its own borrows the normal one; if that is missing too, only
    // the caption is drawn.
    if (!*pic) pic = &normal_;
    const Rect2 box{{0, 0}, size()};
    if (*pic) canvas.draw_texture(pic->texture(), box);
    if (text_.empty()) return;
    TextSpan span;
    span.text = utf8_to_u32(text_);
    TextLayoutOptions o;
    o.font_size = font_size_;
    TextLayout layout = layout_text({span}, o, font_metrics());
    Color color = font_color_;
    // Fades a local copy, so font_color_ keeps its full alpha for when the button is enabled
    // again.
    if (disabled()) color.a *= 0.5;
    // Centred in the caption area (the pictures leave a shadow below).
    Vector2 at = (Vector2{size().x, size().y * 0.92} - layout.size) * 0.5 + text_shift;
    // With a 100 by 50 button the caption area is 46 high, so a 60 by 20 layout lands at (20, 13),
    // or (20, 15) while pressed.
    draw_text_layout(canvas, layout, at, color);
}

// --- TextureButton ------------------------------------------------------------------

void TextureButton::bind_type(TypeBuilder<TextureButton>& t) {
    t.property("texture_normal", &TextureButton::texture_normal, &TextureButton::set_texture_normal)
        .property("texture_hover", &TextureButton::texture_hover, &TextureButton::set_texture_hover)
        .property("texture_pressed", &TextureButton::texture_pressed, &TextureButton::set_texture_pressed)
        .property("texture_disabled", &TextureButton::texture_disabled, &TextureButton::set_texture_disabled)
        .property("click_mask", &TextureButton::click_mask, &TextureButton::set_click_mask);
}

void TextureButton::set_texture_normal(const std::string& p) {
    normal_.set_path(p);
    // Only marks the mask as stale; the picture is decoded when mask() is next called. This also
    // replaces a bitmap given through set_click_mask_bitmap.
    if (use_mask_) rebuild_mask();
}

void TextureButton::set_texture_hover(const std::string& p) {
    hover_.set_path(p);
    // The hover picture matters to the mask because it is the source when the normal path is
    // empty.
    if (use_mask_) rebuild_mask();
}

void TextureButton::set_click_mask(bool on) {
    use_mask_ = on;
    // Drops the old mask at once. Turning the mask off leaves it empty and not stale, so mask()
    // has nothing to build.
    mask_ = Bitmap();
    rebuild_mask();
}

void TextureButton::set_click_mask_bitmap(Bitmap mask) {
    use_mask_ = true;
    // Clearing the flag keeps mask() from overwriting the given bitmap with one made from a
    // picture.
    mask_stale_ = false;
    mask_ = std::move(mask);
}

const Bitmap& TextureButton::mask() const {
    if (mask_stale_) {
        // Cleared before loading, so a picture that can't be had is tried once and leaves an empty
        // mask until a setter marks it stale again.
        mask_stale_ = false;
        const std::string& path = !normal_.path().empty() ? normal_.path() : hover_.path();
        auto img = path.empty() ? nullptr : textures().image(path);
        mask_ = img ? create_bitmap(*img) : Bitmap();
    }
    return mask_;
}

bool TextureButton::has_point(Vector2 local) const {
    Vector2 s = combined_size();
    // The call to mask() brings mask_ up to date before hit reads it. An empty mask falls back to
    // the whole rectangle, so the button stays clickable without a picture.
    if (use_mask_ && !mask().empty()) return mask_.hit(local, s);
    return Rect2{{0, 0}, s}.has_point(local);
}

void TextureButton::draw(Canvas& canvas) {
    const TextureSlot* pic = &normal_;
    switch (draw_state()) {
        case DrawState::Disabled: pic = &disabled_pic_; break;
        case DrawState::Pressed: pic = &pressed_pic_; break;
        case DrawState::Hover: pic = &hover_; break;
        case DrawState::Normal: break;
    }
    if (!*pic) pic = &normal_;
    // Uses combined_size() as has_point does, so the drawn box and the clickable box agree.
    if (*pic) canvas.draw_texture(pic->texture(), Rect2{{0, 0}, combined_size()});
}

}  // namespace rudoz
