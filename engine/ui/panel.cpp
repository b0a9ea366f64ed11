/*
 * Paints a flat colour if its alpha is above zero, then a stretched picture over it, so both can
 * show at once.
 */
#include "engine/ui/panel.hpp"

#include "engine/render/canvas.hpp"

namespace rudoz {

void Panel::bind_type(TypeBuilder<Panel>& t) {
    t.property("texture", &Panel::texture, &Panel::set_texture).property("color", &Panel::color, &Panel::set_color);
}

void Panel::draw(Canvas& canvas) {
    const Rect2 box{{0, 0}, size()};
    if (color_.a > 0) canvas.draw_rect(box, color_);
    if (texture_) canvas.draw_texture(texture_.texture(), box);
}

}  // namespace rudoz
