#include "engine/render/canvas.hpp"

#include <algorithm>

#include "engine/render/utf8.hpp"

namespace rudoz {

Rect2 Canvas::canvas_box(const Rect2& r) const {
    Vector2 c[4] = {transform_.apply(r.position), transform_.apply(r.position + Vector2(r.size.x, 0)),
                 transform_.apply(r.position + Vector2(0, r.size.y)), transform_.apply(rect_end(r))};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return Rect2(lo, hi - lo);
}

void RecordingCanvas::draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) {
    Command c;
    c.kind = Kind::Texture;
    c.box = canvas_box(dst);
    c.color = tinted(tint);
    if (texture) {
        c.path = texture->path;
        c.placeholder = texture->placeholder;
    }
    c.uv = uv;
    commands_.push_back(std::move(c));
}

void RecordingCanvas::draw_rect(const Rect2& rect, Color color, bool filled, float line_width) {
    Command c;
    c.kind = Kind::Rect;
    c.box = canvas_box(rect);
    c.color = tinted(color);
    c.width = filled ? 0 : line_width;
    commands_.push_back(std::move(c));
}

void RecordingCanvas::draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) {
    Command c;
    c.kind = Kind::Polyline;
    c.box = {};
    c.color = tinted(colors.empty() ? COLOR_WHITE : colors.front());
    for (const Vector2& p : points) c.points.push_back(transform().apply(p));
    for (const Color& col : colors) c.colors.push_back(tinted(col));
    c.width = width;
    commands_.push_back(std::move(c));
}

void RecordingCanvas::draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                                    size_t visible) {
    std::u32string text = utf8_to_u32(utf8);
    if (visible < text.size()) text.resize(visible);
    Command c;
    c.kind = Kind::Text;
    c.box = canvas_box(Rect2(position, Vector2(0, 0)));
    c.color = tinted(color);
    c.text = u32_to_utf8(text);
    c.font_size = style.size;
    c.bold = style.bold;
    commands_.push_back(std::move(c));
}

void RecordingCanvas::push_clip(const Rect2& rect) { clips_.push_back(canvas_box(rect)); }

void RecordingCanvas::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
}

std::string RecordingCanvas::all_text() const {
    std::string out;
    for (const Command& c : commands_)
        if (c.kind == Kind::Text) out += c.text;
    return out;
}

}  // namespace rudoz
