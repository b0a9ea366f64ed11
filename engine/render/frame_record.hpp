#pragma once
// One frame's drawing kept as the list of calls it made, to be drawn onto
// another canvas afterwards. The window draws every frame this way: the
// pictures a frame shows are made together before it is drawn (side by side,
// not one after another), and a frame whose calls are the very ones of the
// frame before is not drawn again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/canvas.hpp"

namespace rudoz {

class FrameRecord : public Canvas {
public:
    void draw_texture_region(const TextureRef& texture, const Rect2& dst, const Rect2& uv, Color tint) override;
    void draw_rect(const Rect2& rect, Color color, bool filled, float line_width) override;
    void draw_polyline(std::span<const Vector2> points, std::span<const Color> colors, float width) override;
    void draw_text_run(std::string_view utf8, const FontStyle& style, Vector2 position, Color color,
                       size_t visible) override;
    void set_clip(const std::optional<Rect2>& canvas_rect) override;

    // Makes the same calls on `canvas`, in order, with the same transforms,
    // tints and clips, from the call `from` on (the clip in force there is set first).
    void replay(Canvas& canvas, size_t from = 0) const;
    // The last call that paints all of `area` (a box on the logical canvas)
    // with pixels nothing shows through: an unrotated picture that `opaque`
    // knows to have no see-through pixel, drawn at full alpha and unclipped.
    // Nothing drawn before it can show; size() when there is none.
    size_t last_cover(const Rect2& area, const std::function<bool(const Texture&)>& opaque) const;
    // A box on the logical canvas holding every call that differs from the
    // same call of `before`, as drawn in either frame (empty when none
    // differs); nothing when the change cannot be bounded (calls added or
    // removed, text, lines or clips changed).
    std::optional<Rect2> changed_box(const FrameRecord& before) const;
    // The pictures drawn whose backend copies are still to be made.
    std::vector<TextureRef> pending_textures() const;
    void clear();
    size_t size() const { return calls_.size(); }
    bool same_as(const FrameRecord& other) const { return calls_ == other.calls_; }

private:
    enum class Kind { Texture, Rect, Polyline, Text, Clip };
    struct Call {
        Kind kind = Kind::Rect;
        Vector2 tx{1, 0}, ty{0, 1}, origin{0, 0};  // the transform
        Color modulate;
        TextureRef texture;
        Rect2 rect, uv;
        Color color;
        bool filled = true;
        float width = 0;
        std::vector<Vector2> points;
        std::vector<Color> colors;
        std::string text;
        FontStyle style;
        size_t visible = 0;
        std::optional<Rect2> clip;
        bool operator==(const Call&) const = default;
    };
    Call& add(Kind kind);
    std::vector<Call> calls_;
};

}  // namespace rudoz
