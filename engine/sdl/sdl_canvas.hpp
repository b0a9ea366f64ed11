#pragma once
// The window's canvas: draws through SDL's renderer, whose logical size is the
// 1280x720 canvas scaled to the window.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/canvas.hpp"
#include "engine/sdl/sdl_fonts.hpp"

namespace rudoz {

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts) : renderer_(renderer), fonts_(std::move(fonts)) {}

    void draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) override;
    void draw_rect(const Rect2& rect, Color color, bool filled, float line_width) override;
    void draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) override;
    void draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                       size_t visible) override;
    void set_clip(const std::optional<Rect2>& canvas_rect) override;

    // Whether a made picture has no see-through pixel (it is drawn without
    // blending unless faded).
    static bool opaque(const Texture& texture);

    // Keeps every draw inside a box of the logical canvas (the clips nest in
    // it); none draws everywhere. Applies from the next set_clip on.
    void set_bounds(const std::optional<Rect2>& box) { bounds_ = box; }

    // Window pixels per logical unit: text is rasterised at this scale.
    void set_raster_scale(float s) { raster_scale_ = s; }
    float raster_scale() const { return raster_scale_; }
    SdlFonts* fonts() const { return fonts_.get(); }

private:
    void quad(SDL_Texture* tex, const Vector2 corners[4], const Rect2& uv, const Color colors[4]);
    void draw_placeholder(const TextureRef& texture, const Rect2& dst, Color tint);
    void sample_for(SDL_Texture* tex, const Vector2 corners[4], const Rect2& uv);
    SDL_Renderer* renderer_;
    std::shared_ptr<SdlFonts> fonts_;
    float raster_scale_ = 1;
    std::optional<Rect2> bounds_;
};

}  // namespace rudoz
