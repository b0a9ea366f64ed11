/*
 * Keeps the clip stack that canvases share and implements the canvas that stores its calls as
 * data. Rectangles go through the current transform to axis-aligned boxes, for clips and recorded
 * commands alike. A command takes the transform, modulate and clip in force when it is made, so
 * later changes of canvas state do not alter it.
 */
#include "engine/render/canvas.hpp"

#include <algorithm>

#include "engine/render/utf8.hpp"

namespace rudoz {

// Takes all four corners through the transform, because under rotation or a flip any of them can
// be the extreme one. A 10 by 10 square turned by 45 degrees gives a box about 14.14 on each side.
Rect2 transformed_box(const Transform2D& t, const Rect2& r) {
    const Vector2 c[4] = {t.apply(r.position), t.apply(r.position + Vector2{r.size.x, 0}),
                          t.apply(r.position + Vector2{0, r.size.y}), t.apply(rect_end(r))};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect2{lo, hi - lo};
}

Rect2 Canvas::canvas_box(const Rect2& r) const { return transformed_box(transform_, r); }

Rect2 intersect_rects(const Rect2& a, const Rect2& b) {
    const double x0 = std::max(a.position.x, b.position.x), y0 = std::max(a.position.y, b.position.y);
    const double x1 = std::min(a.position.x + a.size.x, b.position.x + b.size.x);
    const double y1 = std::min(a.position.y + a.size.y, b.position.y + b.size.y);
    // Boxes that merely touch do not overlap: 0 to 10 and 10 to 20 give x0 = x1 = 10. The answer
    // is a zero-size box, not an absent one, which as a clip would mean drawing everywhere.
    if (x1 <= x0 || y1 <= y0) return Rect2{a.position, {0, 0}};
    return Rect2{{x0, y0}, {x1 - x0, y1 - y0}};
}

void Canvas::push_clip(const Rect2& rect) {
    // The old clip is saved even when there is none, so pop_clip() can bring back that state too.
    clip_stack_.push_back(clip_);
    Rect2 box = canvas_box(rect);
    // Neither push_clip() nor pop_clip() writes clip_ itself; an override of set_clip() has to
    // store it for nesting to work.
    set_clip(clip_ ? intersect_rects(*clip_, box) : box);
}

void Canvas::pop_clip() {
    if (clip_stack_.empty()) return;
    std::optional<Rect2> previous = clip_stack_.back();
    clip_stack_.pop_back();
    set_clip(previous);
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
    record(std::move(c));
}

void RecordingCanvas::draw_rect(const Rect2& rect, Color color, bool filled, float line_width) {
    Command c;
    c.kind = Kind::Rect;
    c.box = canvas_box(rect);
    c.color = tinted(color);
    // In the record a width of 0 marks a filled rectangle.
    c.width = filled ? 0 : line_width;
    record(std::move(c));
}

void RecordingCanvas::draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) {
    Command c;
    c.kind = Kind::Polyline;
    c.box = {};
    c.color = tinted(colors.empty() ? COLOR_WHITE : colors.front());
    for (const Vector2& p : points) c.points.push_back(transform().apply(p));
    for (const Color& col : colors) c.colors.push_back(tinted(col));
    c.width = width;
    record(std::move(c));
}

void RecordingCanvas::draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                                    size_t visible) {
    std::u32string text = utf8_to_u32(utf8);
    // The cut is made on decoded characters, not bytes, so a multi-byte one is not split.
    // ALL_CHARACTERS exceeds any length and leaves the text whole.
    if (visible < text.size()) text.resize(visible);
    Command c;
    c.kind = Kind::Text;
    c.box = canvas_box(Rect2{position, Vector2{0, 0}});
    c.color = tinted(color);
    c.text = u32_to_utf8(text);
    c.font_size = style.size;
    c.bold = style.bold;
    record(std::move(c));
}

void RecordingCanvas::record(Command c) {
    c.clip = clip();
    commands_.push_back(std::move(c));
}

std::string RecordingCanvas::all_text() const {
    std::string out;
    for (const Command& c : commands_)
        if (c.kind == Kind::Text) out += c.text;
    return out;
}

}  // namespace rudoz
