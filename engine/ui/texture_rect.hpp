#pragma once
// A picture as a UI control, so containers can place it (item icons in a grid).
// Stretch: "scale" fills the rectangle, "keep" draws the picture at its own size
// at the top-left, "keep_centered" at its own size in the middle, and
// "keep_aspect_centered" as large as fits without distortion, centred.
#include "engine/ui/control.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class TextureRect : public Control {
    RUDOZ_NODE(TextureRect, Control)
public:
    static void bind_type(TypeBuilder<TextureRect>& t);
    TextureRect() { set_mouse_filter(MouseFilter::Pass); }

    const std::string& texture() const { return texture_.path(); }
    void set_texture(const std::string& p) { texture_.set_path(p); }
    const std::string& stretch() const { return stretch_; }
    void set_stretch(const std::string& s) { stretch_ = s; }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool f) { flip_h_ = f; }

    Vector2 minimum_size() const override { return stretch_ == "scale" ? Vector2{0, 0} : texture_.size(); }
    // Where the picture is drawn, in local coordinates.
    Rect2 picture_rect() const;
    void draw(Canvas& canvas) override;

private:
    TextureSlot texture_;
    std::string stretch_ = "keep_aspect_centered";
    bool flip_h_ = false;
};

}  // namespace rudoz
