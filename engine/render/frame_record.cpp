#include "engine/render/frame_record.hpp"

#include <set>

namespace rudoz {

FrameRecord::Call& FrameRecord::add(Kind kind) {
    Call& c = calls_.emplace_back();
    c.kind = kind;
    const Transform2D& t = transform();
    c.tx = t.x;
    c.ty = t.y;
    c.origin = t.origin;
    c.modulate = modulate();
    return c;
}

void FrameRecord::draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) {
    Call& c = add(Kind::Texture);
    c.texture = texture;
    c.rect = dst;
    c.uv = uv;
    c.color = tint;
}

void FrameRecord::draw_rect(const Rect2& rect, Color color, bool filled, float line_width) {
    Call& c = add(Kind::Rect);
    c.rect = rect;
    c.color = color;
    c.filled = filled;
    c.width = line_width;
}

void FrameRecord::draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) {
    Call& c = add(Kind::Polyline);
    c.points.assign(points.begin(), points.end());
    c.colors.assign(colors.begin(), colors.end());
    c.width = width;
}

void FrameRecord::draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                                size_t visible) {
    Call& c = add(Kind::Text);
    c.text = std::string(utf8);
    c.style = style;
    c.rect = Rect2{position, {0, 0}};
    c.color = color;
    c.visible = visible;
}

void FrameRecord::set_clip(const std::optional<Rect2>& canvas_rect) {
    clip_ = canvas_rect;
    add(Kind::Clip).clip = canvas_rect;
}

void FrameRecord::replay(Canvas& canvas) const {
    for (const Call& c : calls_) {
        Transform2D t;
        t.x = c.tx;
        t.y = c.ty;
        t.origin = c.origin;
        canvas.set_transform(t);
        canvas.set_modulate(c.modulate);
        switch (c.kind) {
            case Kind::Texture: canvas.draw_texture_region(c.texture, c.rect, c.uv, c.color); break;
            case Kind::Rect: canvas.draw_rect(c.rect, c.color, c.filled, c.width); break;
            case Kind::Polyline: canvas.draw_polyline(c.points, c.colors, c.width); break;
            case Kind::Text: canvas.draw_text_run(c.text, c.style, c.rect.position, c.color, c.visible); break;
            case Kind::Clip: canvas.set_clip(c.clip); break;
        }
    }
    canvas.set_transform(transform());
    canvas.set_modulate(modulate());
}

std::vector<TextureRef> FrameRecord::pending_textures() const {
    std::vector<TextureRef> out;
    std::set<const Texture*> seen;
    for (const Call& c : calls_)
        if (c.kind == Kind::Texture && c.texture && c.texture->pending && seen.insert(c.texture.get()).second)
            out.push_back(c.texture);
    return out;
}

void FrameRecord::clear() {
    calls_.clear();
    clip_.reset();
    set_transform(Transform2D{});
    set_modulate(COLOR_WHITE);
}

}  // namespace rudoz
