/*
 * Fits a node's picture into its control box: the stretch setting, a registered property, picks
 * the rectangle, and draw pairs it with texture coordinates.
 */
#include "engine/ui/texture_rect.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"

namespace rudoz {

void TextureRect::bind_type(TypeBuilder<TextureRect>& t) {
    t.property("texture", &TextureRect::texture, &TextureRect::set_texture)
        .property("stretch", &TextureRect::stretch, &TextureRect::set_stretch)
        .property("flip_h", &TextureRect::flip_h, &TextureRect::set_flip_h);
}

Rect2 TextureRect::picture_rect() const {
    const Vector2 box = combined_size(), pic = texture_.size();
    if (stretch_ == "scale" || pic.x <= 0 || pic.y <= 0) return Rect2{{0, 0}, box};
    if (stretch_ == "keep") return Rect2{{0, 0}, pic};
    if (stretch_ == "keep_centered") return Rect2{(box - pic) * 0.5, pic};
    // The smaller ratio keeps both sides inside: a 100x50 box and a 50x50 picture give k = 1,
    // drawn at (25, 0).
    const double k = std::min(box.x / pic.x, box.y / pic.y);
    const Vector2 fit = pic * k;
    return Rect2{(box - fit) * 0.5, fit};
}

void TextureRect::draw(Canvas& canvas) {
    if (!texture_) return;
    // Starting at u = 1 with width -1 mirrors the picture.
    const Rect2 uv = flip_h_ ? Rect2{{1, 0}, {-1, 1}} : Rect2{{0, 0}, {1, 1}};
    canvas.draw_texture_region(texture_.texture(), picture_rect(), uv, COLOR_WHITE);
}

}  // namespace rudoz
