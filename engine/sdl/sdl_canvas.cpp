/*
 * Draws pictures, rectangles, lines and text by reducing each to four-cornered quads for SDL's
 * renderer. The draw methods put their corners through the current transform, apply the tint once
 * and hand both to one routine that emits two triangles. Composite shapes such as outlines and
 * placeholders call the other draw methods with untransformed coordinates, so nothing is
 * transformed or tinted twice. A texture's blend mode also serves as the record of whether it is
 * opaque, so any temporary change to it must be undone.
 */
#include "engine/sdl/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace rudoz {

namespace {
SDL_Color sdl_color(Color c) { return SDL_Color{channel8(c.r), channel8(c.g), channel8(c.b), channel8(c.a)}; }
}  // namespace

bool SdlCanvas::opaque(const Texture& texture) {
    // Starting from blending means a null texture or a failed query is reported as not opaque.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    auto* tex = static_cast<SDL_Texture*>(texture.gpu.get());
    return tex && SDL_GetTextureBlendMode(tex, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

void SdlCanvas::quad(SDL_Texture* tex, const Vector2 corners[4], const Rect2& uv, const Color colors[4]) {
    const float u0 = float(uv.position.x), v0 = float(uv.position.y), u1 = float(rect_end(uv).x),
                v1 = float(rect_end(uv).y);
    // Corners, colours and texture points share one order: top left, top right, bottom left,
    // bottom right. A caller using another order would get a twisted quad.
    const SDL_FPoint tc[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{float(corners[i].x), float(corners[i].y)}, sdl_color(colors[i]), tc[i]};
    // The two triangles share the diagonal from corner 1 to corner 2.
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    // Opaque pictures draw without blending, unless this draw fades them.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    const bool fading = tex && SDL_GetTextureBlendMode(tex, &mode) == 0 && mode == SDL_BLENDMODE_NONE &&
                        (colors[0].a < 1 || colors[1].a < 1 || colors[2].a < 1 || colors[3].a < 1);
    if (fading) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
    // SDL records the blend mode with each queued draw, so restoring it now does not affect the
    // quad above. Left blending, the texture would no longer count as opaque.
    if (fading) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
}

void SdlCanvas::draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) {
    if (!texture) return;
    // Loading is put off until the first draw. The checks below come after it, so a picture that
    // still has no texture gets the placeholder.
    if (texture->pending) textures().load(texture);
    if (texture->placeholder || !texture->gpu) {
        draw_placeholder(texture, dst, tint);
        return;
    }
    const Transform2D& t = transform();
    const Vector2 corners[4] = {t.apply(dst.position), t.apply(dst.position + Vector2{dst.size.x, 0}),
                             t.apply(dst.position + Vector2{0, dst.size.y}), t.apply(rect_end(dst))};
    const Color c = tinted(tint);
    const Color colors[4] = {c, c, c, c};
    auto* tex = static_cast<SDL_Texture*>(texture->gpu.get());
    // The sampling must be settled before the quad is queued, since it depends on where these
    // corners land.
    sample_for(tex, corners, uv);
    quad(tex, corners, uv, colors);
}

// A picture drawn pixel for pixel onto whole window pixels (a backdrop at its
// raster size) looks the same sampled nearest as smoothed, and costs a
// software GL much less; every other draw is smoothed. The mode is changed
// only when it must be, after the draws queued with the old one.
void SdlCanvas::sample_for(SDL_Texture* tex, const Vector2 corners[4], const Rect2& uv) {
    int tw = 0, th = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
    // Corners times this scale are window pixels: at 1.5, x = 100 lands on 150, which is whole,
    // but x = 101 lands on 151.5 and is smoothed.
    const double s = raster_scale_;
    const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-3; };
    const double x0 = corners[0].x * s, y0 = corners[0].y * s;
    const double w = (corners[3].x - corners[0].x) * s, h = (corners[3].y - corners[0].y) * s;
    // A rotated or sheared quad fails this test and is smoothed.
    const bool axis_aligned = corners[1].y == corners[0].y && corners[2].x == corners[0].x;
    // The drawn size must equal the texels covered: half of a 1920-wide texture needs 960 window
    // pixels, so 640 units at scale 1.5. The sizes keep their sign, so flipping only the quad
    // fails the test.
    const bool pixel_for_pixel = axis_aligned && whole(x0) && whole(y0) && whole(uv.position.x * tw) &&
                                 whole(uv.position.y * th) && std::fabs(w - uv.size.x * tw) < 1e-3 &&
                                 std::fabs(h - uv.size.y * th) < 1e-3;
    const SDL_ScaleMode want = pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(tex, &now) != 0 || now == want) return;
    // The scale mode belongs to the texture and not to each queued draw, so waiting draws must go
    // out before it changes.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(tex, want);
}

// A missing picture: a dark violet box with a crossed frame and its path, so it
// is obvious on screen what is missing.
void SdlCanvas::draw_placeholder(const TextureRef& texture, const Rect2& dst, Color tint) {
    draw_rect(dst, Color{0.23f, 0.10f, 0.28f, 0.85f} * tint, true, 1);
    draw_rect(dst, Color{1.0f, 0.0f, 0.8f, 1.0f} * tint, false, 2);
    const Vector2 diag1[2] = {dst.position, rect_end(dst)};
    const Vector2 diag2[2] = {dst.position + Vector2{dst.size.x, 0}, dst.position + Vector2{0, dst.size.y}};
    // A single colour for two points makes the polyline use it for the whole line.
    const Color line[1] = {Color{1.0f, 0.0f, 0.8f, 0.35f} * tint};
    draw_polyline(diag1, line, 1.5f);
    draw_polyline(diag2, line, 1.5f);
    if (texture && !texture->path.empty())
        draw_text_run(texture->path, FontStyle{14, false}, dst.position + Vector2{6, 4}, COLOR_WHITE * tint, ALL_CHARACTERS);
}

void SdlCanvas::draw_rect(const Rect2& rect, Color color, bool filled, float line_width) {
    if (filled) {
        const Transform2D& t = transform();
        const Vector2 corners[4] = {t.apply(rect.position), t.apply(rect.position + Vector2{rect.size.x, 0}),
                                 t.apply(rect.position + Vector2{0, rect.size.y}), t.apply(rect_end(rect))};
        const Color c = tinted(color);
        const Color colors[4] = {c, c, c, c};
        quad(nullptr, corners, Rect2{{0, 0}, {1, 1}}, colors);
        return;
    }
    const float w = line_width;
    const Vector2 p = rect.position, s = rect.size;
    // The frame lies inside the rectangle, and the side bars leave out the corners so that a
    // translucent colour is not blended twice there. For 100 x 50 with width 2, top and bottom are
    // 100 x 2 and the sides 2 x 46.
    draw_rect(Rect2{p, Vector2{s.x, w}}, color, true, 0);
    draw_rect(Rect2{p + Vector2{0, s.y - w}, Vector2{s.x, w}}, color, true, 0);
    draw_rect(Rect2{p + Vector2{0, w}, Vector2{w, s.y - 2 * w}}, color, true, 0);
    draw_rect(Rect2{p + Vector2{s.x - w, w}, Vector2{w, s.y - 2 * w}}, color, true, 0);
}

void SdlCanvas::draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) {
    if (points.size() < 2) return;
    const Transform2D& t = transform();
    // The width is added after the points are transformed, so a scaled node moves the points apart
    // without thickening the line.
    const float half = width * 0.5f;
    auto color_at = [&](size_t i) {
        // One colour per point blends along each segment; with any other count the first colour
        // serves for all, and with none white does.
        return tinted(colors.empty() ? COLOR_WHITE : colors.size() == points.size() ? colors[i] : colors.front());
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = t.apply(points[i]), b = t.apply(points[i + 1]);
        Vector2 d = b - a;
        float len = d.length();
        // Repeated points give a zero length, which would be divided by below.
        if (len <= 0) continue;
        // Segments overlap by half the width at each end so joints have no gaps.
        Vector2 along = d / len * half, n = Vector2{-d.y, d.x} / len * half;
        if (i > 0) a -= along;
        if (i + 2 < points.size()) b += along;
        // For a segment from (0,0) to (10,0) of width 4, n is (0,2), and the corners are (0,2),
        // (10,2), (0,-2) and (10,-2).
        const Vector2 corners[4] = {a + n, b + n, a - n, b - n};
        const Color ca = color_at(i), cb = color_at(i + 1);
        const Color cs[4] = {ca, cb, ca, cb};
        quad(nullptr, corners, Rect2{{0, 0}, {1, 1}}, cs);
    }
}

void SdlCanvas::draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                              size_t visible) {
    if (!fonts_ || visible == 0 || utf8.empty()) return;
    const Transform2D& t = transform();
    // Text is rasterised for the window's scale; a scaled node scales the texture.
    const int px = fonts_->pixel_size(style.size);
    const SdlFonts::TextTexture* tex = fonts_->text(renderer_, utf8, px, style.bold);
    if (!tex) return;
    // The texture is drawn at its own rasterised width, so glyphs are never stretched.
    const float k = float(style.size) / float(px);
    float w = float(tex->width) * k, h = float(tex->height) * k;
    float u1 = 1;
    if (visible != ALL_CHARACTERS) {
        // The whole run stays one texture and only its left part is shown. A prefix of 90 out of
        // 300 pixels gives u1 = 0.3, and the width shrinks from 200 to 60 by the same factor, so
        // the glyphs keep their shape.
        int pw = fonts_->prefix_width(utf8, visible, px, style.bold);
        u1 = std::clamp(float(pw) / float(std::max(1, tex->width)), 0.0f, 1.0f);
        w *= u1;
    }
    const Vector2 corners[4] = {t.apply(position), t.apply(position + Vector2{w, 0}), t.apply(position + Vector2{0, h}),
                             t.apply(position + Vector2{w, h})};
    const Color c = tinted(color);
    const Color colors[4] = {c, c, c, c};
    quad(tex->texture, corners, Rect2{{0, 0}, {u1, 1}}, colors);
}

void SdlCanvas::set_clip(const std::optional<Rect2>& canvas_rect) {
    // Keeps the clip as requested, before the bounds narrow it.
    clip_ = canvas_rect;
    std::optional<Rect2> in_force = canvas_rect;
    // With bounds set, removing the clip falls back to the bounds instead of the whole target.
    if (bounds_) in_force = canvas_rect ? intersect_rects(*canvas_rect, *bounds_) : *bounds_;
    if (!in_force) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect2& b = *in_force;
    // The rectangle is used as given, without the current transform. SDL takes whole numbers, so a
    // position of 10.5 with size 20.2 becomes 10 and 21.
    SDL_Rect r{int(std::floor(b.position.x)), int(std::floor(b.position.y)), int(std::ceil(b.size.x)),
               int(std::ceil(b.size.y))};
    // An empty clip must still clip everything: SDL reads a 0x0 rectangle as none.
    if (r.w <= 0 || r.h <= 0) r = SDL_Rect{-4, -4, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace rudoz
