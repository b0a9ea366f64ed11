#pragma once
// Pictures in the scene. Sprite draws a texture (or one frame of a sheet of
// hframes x vframes); AnimatedSprite steps through named frame sequences;
// Line2D draws a polyline whose colour runs along a gradient.
#include <map>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class Sprite : public CanvasItem {
    RUDOZ_NODE(Sprite, CanvasItem)
public:
    static void bind_type(TypeBuilder<Sprite>& t);
    using CanvasItem::CanvasItem;

    const std::string& texture() const { return texture_.path(); }
    void set_texture(const std::string& path) { texture_.set_path(path); }
    const TextureRef& texture_ref() const { return texture_.texture(); }
    bool centered() const { return centered_; }
    void set_centered(bool c) { centered_ = c; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool f) { flip_h_ = f; }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool f) { flip_v_ = f; }
    int hframes() const { return hframes_; }
    void set_hframes(int n) { hframes_ = n < 1 ? 1 : n; }
    int vframes() const { return vframes_; }
    void set_vframes(int n) { vframes_ = n < 1 ? 1 : n; }
    int frame() const { return frame_; }
    void set_frame(int f);

    // The drawn rectangle in local coordinates.
    Rect2 get_rect() const;
    void draw(Canvas& canvas) override;

private:
    TextureSlot texture_;
    bool centered_ = true;
    Vector2 offset_;
    bool flip_h_ = false, flip_v_ = false;
    int hframes_ = 1, vframes_ = 1, frame_ = 0;
};

// Named animations of whole pictures: "frames" is {"walk": {"frames": ["a", "b"],
// "fps": 8, "loop": true}, ...}.
class AnimatedSprite : public Sprite {
    RUDOZ_NODE(AnimatedSprite, Sprite)
public:
    static void bind_type(TypeBuilder<AnimatedSprite>& t);
    using Sprite::Sprite;

    const Variant& frames() const { return frames_; }
    void set_frames(const Variant& frames);
    const std::string& animation() const { return animation_; }
    void set_animation(const std::string& name);
    bool playing() const { return playing_; }
    void set_playing(bool p) { playing_ = p; }
    void play(const std::string& name = "");
    void stop() { playing_ = false; }
    int anim_frame() const { return index_; }
    void set_anim_frame(int i);
    double speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }
    // Seconds of one pass of an animation (0 for an unknown one).
    double animation_length(const std::string& name) const;

    Signal<> animation_finished;  // at the end of a one-shot pass, and after every loop
    Signal<> frame_changed;

protected:
    void process(double delta) override;

private:
    struct Clip {
        std::vector<std::string> frames;
        double fps = 5;
        bool loop = true;
    };
    const Clip* clip() const;
    void show_frame();
    Variant frames_;
    std::map<std::string, Clip> clips_;
    std::string animation_ = "default";
    bool playing_ = false;
    int index_ = 0;
    double time_ = 0, speed_scale_ = 1;
};

class Line2D : public CanvasItem {
    RUDOZ_NODE(Line2D, CanvasItem)
public:
    static void bind_type(TypeBuilder<Line2D>& t);
    using CanvasItem::CanvasItem;

    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> p) { points_ = std::move(p); }
    void add_point(Vector2 p) { points_.push_back(p); }
    void clear_points() { points_.clear(); }
    double width() const { return width_; }
    void set_width(double w) { width_ = w; }
    Color default_color() const { return default_color_; }
    void set_default_color(const Color& c) { default_color_ = c; }
    // Colours spread evenly from the first point to the last; none uses default_color.
    const std::vector<Color>& gradient() const { return gradient_; }
    void set_gradient(std::vector<Color> g) { gradient_ = std::move(g); }
    // The gradient's colour at 0..1 along it.
    Color gradient_at(double t) const;

    void draw(Canvas& canvas) override;

private:
    std::vector<Vector2> points_;
    double width_ = 10;
    Color default_color_;
    std::vector<Color> gradient_;
};

}  // namespace rudoz
