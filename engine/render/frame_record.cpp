/*
 * Stores a frame's drawing calls in local coordinates, each with its transform and modulate, so
 * that they can be played onto another canvas later. Clip changes are entries in the same
 * sequence, so the clip at any call is that of the last Clip entry before it. Two queries work on
 * the stored calls: last_cover() finds the last texture that covers an area, and changed_box()
 * bounds what differs between two records. clear() empties the record for reuse.
 */
#include "engine/render/frame_record.hpp"

#include <algorithm>
#include <set>

namespace rudoz {

FrameRecord::Call& FrameRecord::add(Kind kind) {
    Call& c = calls_.emplace_back();
    c.kind = kind;
    const Transform2D& t = transform();
    c.tx = t.x;
    c.ty = t.y;
    c.origin = t.origin;
    // The modulate is kept apart from the call's own colour, because replay() sets it on the
    // target canvas; multiplying it in here as well would tint twice.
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
    // The spans and text views belong to the caller, so their contents are copied to last until
    // the replay.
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

// Gives calls_.size() when nothing covers the area. A caller has to tell that case apart, since
// replay() from that index draws nothing.
size_t FrameRecord::last_cover(const Rect2& area, const std::function<bool(const Texture&)>& opaque) const {
    size_t found = calls_.size();
    bool clipped = false;
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.kind == Kind::Clip) clipped = c.clip.has_value();
        if (c.kind != Kind::Texture || clipped || !c.texture || c.texture->placeholder || !c.texture->gpu) continue;
        // With tx.y and ty.x at zero there is no rotation or skew, so the texture fills its whole
        // box; a turned picture would leave the corners bare. Tint and modulate count together: 1
        // times 0.5 is see-through and is passed over.
        if (c.tx.y != 0 || c.ty.x != 0 || c.color.a * c.modulate.a < 1 || !opaque(*c.texture)) continue;
        Transform2D t;
        t.x = c.tx;
        t.y = c.ty;
        t.origin = c.origin;
        const Rect2 box = transformed_box(t, c.rect);
        // The scan goes on after a match, so a later cover replaces an earlier one.
        if (box.position.x <= area.position.x && box.position.y <= area.position.y &&
            rect_end(box).x >= rect_end(area).x && rect_end(box).y >= rect_end(area).y)
            found = i;
    }
    return found;
}

// No value means the difference could not be bounded, while an empty box means the records match.
// Calls are compared by position, so a differing count gives up at once.
std::optional<Rect2> FrameRecord::changed_box(const FrameRecord& before) const {
    if (calls_.size() != before.calls_.size()) return std::nullopt;
    std::optional<Rect2> box;
    const auto add_box = [&box](const Call& c) {
        Transform2D t;
        t.x = c.tx;
        t.y = c.ty;
        t.origin = c.origin;
        Rect2 b = transformed_box(t, c.rect);
        if (c.kind == Kind::Rect && !c.filled) {
            // An outline's width is in local units: bounded by the box of its
            // widened rectangle.
            const double w = c.width;
            // A rectangle at (10, 10) of size 20 by 20 with width 2 becomes (8, 8) and 24 by 24.
            b = transformed_box(t, Rect2{c.rect.position - Vector2{w, w}, c.rect.size + Vector2{2 * w, 2 * w}});
        }
        if (!box) {
            box = b;
            return;
        }
        const Vector2 lo{std::min(box->position.x, b.position.x), std::min(box->position.y, b.position.y)};
        const Vector2 hi{std::max(rect_end(*box).x, rect_end(b).x), std::max(rect_end(*box).y, rect_end(b).y)};
        box = Rect2{lo, hi - lo};
    };
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call &now = calls_[i], &then = before.calls_[i];
        if (now == then) continue;
        // Text records a zero-size rectangle, a polyline sets none, and a clip affects the calls
        // after it, so their stored rectangles cannot bound the change.
        if (now.kind != then.kind || (now.kind != Kind::Texture && now.kind != Kind::Rect)) return std::nullopt;
        // Both places count, the one now covered and the one left behind: a picture 10 wide moving
        // from x = 0 to x = 100 gives a box from 0 to 110.
        add_box(now);
        add_box(then);
    }
    return box ? *box : Rect2{};
}

void FrameRecord::replay(Canvas& canvas, size_t from) const {
    // Skipped calls are not drawn, but the last clip among them still governs what follows, so it
    // is set first.
    if (from > 0) {
        std::optional<Rect2> clip;
        for (size_t i = 0; i < from && i < calls_.size(); ++i)
            if (calls_[i].kind == Kind::Clip) clip = calls_[i].clip;
        canvas.set_clip(clip);
    }
    for (size_t i = from; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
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
    // Leaves the target with the record's current transform and modulate rather than those of the
    // last call played.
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
    // The base class's clip stack is not emptied here, so each push_clip() should have had its
    // pop_clip() before this.
    clip_.reset();
    set_transform(Transform2D{});
    set_modulate(COLOR_WHITE);
}

}  // namespace rudoz
