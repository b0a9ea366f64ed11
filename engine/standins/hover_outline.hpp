#pragma once
// The hover outline: a rim of `width` logical pixels around the opaque pixels
// of its parent's picture (a Sprite, or a TextureButton's normal picture), drawn
// when width > 0. The rim is made once per picture and width from the picture's
// alpha and kept as a picture of its own. Scenes set "width" (0.0 off, 3.0 on)
// as they would a material parameter.
#include <memory>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/render/image.hpp"

namespace rudoz {

class HoverOutline : public Node2D {
    RUDOZ_NODE(HoverOutline, Node2D)
public:
    static void bind_type(TypeBuilder<HoverOutline>& t);
    using Node2D::Node2D;

    double width() const { return width_; }
    void set_width(double w) { width_ = w < 0 ? 0 : w; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

    void draw(Canvas& canvas) override;

    // The rim of an image's opaque pixels (alpha > 0.1), `radius` pixels wide,
    // on a picture padded by `radius` on every side; white where the rim is.
    static Image outline_image(const Image& source, int radius);

private:
    double width_ = 0.0;
    Color color_{0.431, 1.0, 0.067, 1.0};  // the game's green
};

}  // namespace rudoz
