/*
 * Draws a rim around the parent's picture, using an image built from that picture's alpha. draw
 * reads the picture's path and rectangle from the parent, converts the rim width from local units
 * to image pixels, and has outline_image build the rim when a path and radius first come up. Later
 * frames fetch that image by name, so only the colour can change without a new rim.
 */
#include "engine/standins/hover_outline.hpp"

#include <cmath>
#include <set>

#include "engine/render/canvas.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"

namespace rudoz {

void HoverOutline::bind_type(TypeBuilder<HoverOutline>& t) {
    t.property("width", &HoverOutline::width, &HoverOutline::set_width)
        .property("color", &HoverOutline::color, &HoverOutline::set_color);
}

Image HoverOutline::outline_image(const Image& src, int r) {
    Image out(src.width + 2 * r, src.height + 2 * r);
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width && y < src.height && src.alpha(x, y) > 25;
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Output pixel (x, y) lies over source pixel (x - r, y - r). With r = 3 the output's
            // first corner maps to (-3, -3), which opaque's bounds test reports as clear.
            const int sx = x - r, sy = y - r;
            if (opaque(sx, sy)) continue;
            bool near = false;
            for (int dy = -r; dy <= r && !near; ++dy)
                for (int dx = -r; dx <= r && !near; ++dx) near = dx * dx + dy * dy <= r * r && opaque(sx + dx, sy + dy);
            if (near) out.set(x, y, 255, 255, 255, 255);
        }
    return out;
}

void HoverOutline::draw(Canvas& canvas) {
    if (width_ <= 0) return;
    std::string path;
    Rect2 rect;
    if (auto* s = dynamic_cast<Sprite*>(parent())) {
        path = s->texture();
        rect = s->get_rect();
    } else if (auto* b = dynamic_cast<TextureButton*>(parent())) {
        path = b->texture_normal();
        rect = Rect2{{0, 0}, b->size()};
    }
    if (path.empty() || rect.size.x <= 0) return;
    auto image = textures().image(path);
    if (!image || image->empty()) return;
    // A picture 200 pixels wide shown 100 units wide gives 2 pixels per unit, so a width of 3
    // becomes a radius of 6; dividing by the same ratio below turns that back into 3 units of
    // padding.
    const double px_per_unit = image->width / rect.size.x;
    const int radius = std::max(1, int(std::lround(width_ * px_per_unit)));
    const std::string rim = "outline/" + path + "@" + std::to_string(radius);
    // Made once per picture and width, then drawn like any picture.
    static std::set<std::string> made;
    if (made.insert(rim).second) textures().insert_image(rim, outline_image(*image, radius));
    const TextureRef tex = textures().get(rim);
    if (!tex) return;
    const double pad = radius / px_per_unit;
    canvas.draw_texture(tex, Rect2{rect.position - Vector2{pad, pad}, rect.size + Vector2{2 * pad, 2 * pad}}, color_);
}

}  // namespace rudoz
