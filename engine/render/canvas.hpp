#pragma once
// What nodes draw through. Coordinates are local to the node being drawn: the
// canvas's current transform takes them to the 1280x720 logical canvas, and its
// current modulate tints everything. The window's canvas draws with SDL; tests
// and headless runs use a RecordingCanvas.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/paint.hpp"
#include "engine/render/font.hpp"
#include "engine/math.hpp"
#include "engine/render/texture.hpp"

namespace rudoz {

class Canvas {
public:
    static constexpr Vector2 LOGICAL_SIZE{1280, 720};

    virtual ~Canvas() = default;

    void set_transform(const Transform2D& t) { transform_ = t; }
    const Transform2D& transform() const { return transform_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }

    // The whole texture stretched over `dst`.
    void draw_texture(const TextureRef& texture, const Rect2& dst, Color tint = COLOR_WHITE) {
        draw_texture_region(texture, dst, Rect2{{0, 0}, {1, 1}}, tint);
    }
    // `uv` is the part of the texture to show, in 0..1 units of its size.
    virtual void draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) = 0;
    virtual void draw_rect(const Rect2& rect, Color color, bool filled = true, float line_width = 1) = 0;
    // One colour per point (gradient along the line), or one colour for all.
    virtual void draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) = 0;
    // One line of text with its top-left at `position`; the first `visible`
    // characters are shown.
    virtual void draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                               size_t visible) = 0;
    // Clipping to a local rectangle (as an axis-aligned box on the canvas); nests
    // within the clip in force.
    void push_clip(const Rect2& rect);
    void pop_clip();
    // The clip in force as a box on the logical canvas; none draws everywhere.
    virtual void set_clip(const std::optional<Rect2>& canvas_rect) = 0;
    const std::optional<Rect2>& clip() const { return clip_; }

protected:
    Color tinted(Color c) const { return c * modulate_; }
    // A local rectangle as an axis-aligned box on the logical canvas.
    Rect2 canvas_box(const Rect2& r) const;

    std::optional<Rect2> clip_;

private:
    Transform2D transform_;
    Color modulate_ = COLOR_WHITE;
    std::vector<std::optional<Rect2>> clip_stack_;
};

// The axis-aligned box on the canvas that a transformed local rectangle covers.
Rect2 transformed_box(const Transform2D& t, const Rect2& r);
// The overlap of two boxes (an empty box at `a` when they do not overlap).
Rect2 intersect_rects(const Rect2& a, const Rect2& b);

// Records every call with its geometry taken to the logical canvas, for tests
// and headless runs.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Texture, Rect, Polyline, Text };
    struct Command {
        Kind kind = Kind::Rect;
        Rect2 box;          // on the logical canvas
        Color color;        // tint times modulate
        std::string path;   // texture path
        std::string text;   // text run (visible part)
        Rect2 uv;
        float width = 0;
        std::vector<Vector2> points;
        std::vector<Color> colors;
        int font_size = 0;
        bool bold = false;
        bool placeholder = false;
        std::optional<Rect2> clip;  // the clip in force when it was drawn
    };

    void draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) override;
    void draw_rect(const Rect2& rect, Color color, bool filled, float line_width) override;
    void draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) override;
    void draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                       size_t visible) override;
    void set_clip(const std::optional<Rect2>& canvas_rect) override { clip_ = canvas_rect; }

    const std::vector<Command>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    // All text drawn, runs joined in order.
    std::string all_text() const;

private:
    void record(Command c);
    std::vector<Command> commands_;
};

}  // namespace rudoz
