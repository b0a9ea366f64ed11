/*
 * Draws pictures and gradient lines onto a Canvas in the node's local coordinates. A still picture
 * is one cell of a sheet, picked through texture coordinates. An animation keeps an index and a
 * time within the current clip, and process() turns elapsed time into index steps, each of which
 * swaps the whole texture through set_texture(), so drawing itself stays that of Sprite. A line
 * works out one colour per point from the distance run so far and passes both lists on together.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/frame_steps.hpp"
#include "engine/render/canvas.hpp"

namespace rudoz {

// --- Sprite ------------------------------------------------------------------------

void Sprite::bind_type(TypeBuilder<Sprite>& t) {
    t.property("texture", &Sprite::texture, &Sprite::set_texture)
        .property("centered", &Sprite::centered, &Sprite::set_centered)
        .property("offset", &Sprite::offset, &Sprite::set_offset)
        .property("flip_h", &Sprite::flip_h, &Sprite::set_flip_h)
        .property("flip_v", &Sprite::flip_v, &Sprite::set_flip_v)
        .property("hframes", &Sprite::hframes, &Sprite::set_hframes)
        .property("vframes", &Sprite::vframes, &Sprite::set_vframes)
        .property("frame", &Sprite::frame, &Sprite::set_frame);
}

// The limit comes from the sheet size at the time of the call, so hframes and vframes have to be
// set first: with the default 1 x 1 sheet any value becomes 0.
void Sprite::set_frame(int f) {
    const int count = hframes_ * vframes_;
    frame_ = f < 0 ? 0 : f >= count ? count - 1 : f;
}

Rect2 Sprite::get_rect() const {
    Vector2 size = texture_.size();
    // One cell's size, not the sheet's: a 400 x 200 sheet of 4 x 2 gives 100 x 100, and when
    // centred with offset (10, 0) the box starts at (-40, -50).
    size = Vector2{size.x / hframes_, size.y / vframes_};
    Vector2 at = offset_;
    if (centered_) at -= size * 0.5;
    return Rect2{at, size};
}

void Sprite::draw(Canvas& canvas) {
    if (!texture_) return;
    const double fw = 1.0 / hframes_, fh = 1.0 / vframes_;
    // Cells count along the rows from the top left: frame 5 of a 4 x 2 sheet is column 1, row 1,
    // so uv starts at (0.25, 0.5) with size (0.25, 0.5).
    Rect2 uv{{(frame_ % hframes_) * fw, (frame_ / hframes_) * fh}, {fw, fh}};
    // A flip starts at the far edge and runs back with a negative size, which leaves the drawn box
    // as it was. Both flips can apply, as each changes one axis.
    if (flip_h_) uv = Rect2{{uv.position.x + uv.size.x, uv.position.y}, {-uv.size.x, uv.size.y}};
    if (flip_v_) uv = Rect2{{uv.position.x, uv.position.y + uv.size.y}, {uv.size.x, -uv.size.y}};
    canvas.draw_texture_region(texture_.texture(), get_rect(), uv, COLOR_WHITE);
}

// --- AnimatedSprite -------------------------------------------------------------------

void AnimatedSprite::bind_type(TypeBuilder<AnimatedSprite>& t) {
    // A "play" call without arguments passes an empty name, which starts the current animation
    // without changing it.
    t.property("frames", &AnimatedSprite::frames, &AnimatedSprite::set_frames)
        .property("animation", &AnimatedSprite::animation, &AnimatedSprite::set_animation)
        .property("playing", &AnimatedSprite::playing, &AnimatedSprite::set_playing)
        .property("anim_frame", &AnimatedSprite::anim_frame, &AnimatedSprite::set_anim_frame)
        .property("speed_scale", &AnimatedSprite::speed_scale, &AnimatedSprite::set_speed_scale)
        .signal("animation_finished", &AnimatedSprite::animation_finished)
        .signal("frame_changed", &AnimatedSprite::frame_changed)
        .method("play", [](AnimatedSprite& s, const Array& a) { s.play(a.empty() ? "" : a[0].str()); })
        .method("stop", &AnimatedSprite::stop);
}

void AnimatedSprite::set_frames(const Variant& frames) {
    frames_ = frames;
    clips_.clear();
    for (const auto& [name, spec] : frames.dict()) {
        Clip c;
        for (const Variant& f : spec["frames"].arr()) c.frames.push_back(f.str());
        c.fps = spec["fps"].as_float(5.0);
        // The negated test catches NaN as well as zero and negative rates. With the cap below it,
        // 1 / fps in process() is finite and positive.
        if (!(c.fps > 0)) c.fps = 5;
        c.fps = std::min(c.fps, 1.0 / MIN_STEP);
        c.loop = spec.has("loop") ? spec["loop"].as_bool(true) : true;
        clips_[name.to_string()] = std::move(c);
    }
    index_ = 0;
    show_frame();
}

// Null for an unknown name and also for a clip without pictures, so callers can take the modulo or
// the last index of a non-null clip.
const AnimatedSprite::Clip* AnimatedSprite::clip() const {
    auto it = clips_.find(animation_);
    return it == clips_.end() || it->second.frames.empty() ? nullptr : &it->second;
}

void AnimatedSprite::show_frame() {
    // Without a usable clip the texture shown before stays.
    if (const Clip* c = clip()) set_texture(c->frames[size_t(index_) % c->frames.size()]);
}

void AnimatedSprite::set_animation(const std::string& name) {
    // Asking for the current name changes nothing, so play("walk") may be called every frame
    // without restarting the walk.
    if (name == animation_) return;
    animation_ = name;
    index_ = 0;
    time_ = 0;
    show_frame();
}

void AnimatedSprite::play(const std::string& name) {
    if (!name.empty()) set_animation(name);
    playing_ = true;
}

void AnimatedSprite::set_anim_frame(int i) {
    const Clip* c = clip();
    // Clamped to the clip's pictures, or 0 when there is no clip. Clearing the time below gives
    // the chosen picture a full step on screen.
    index_ = !c || i < 0 ? 0 : i >= int(c->frames.size()) ? int(c->frames.size()) - 1 : i;
    time_ = 0;
    show_frame();
}

double AnimatedSprite::animation_length(const std::string& name) const {
    auto it = clips_.find(name);
    // Plain clip time, without speed_scale: 12 pictures at 8 fps give 1.5 seconds.
    return it == clips_.end() ? 0.0 : double(it->second.frames.size()) / it->second.fps;
}

void AnimatedSprite::process(double delta) {
    const Clip* c = clip();
    if (!playing_ || !c) return;
    // Time left over from a step carries into the next call: at 8 fps a step is 0.125, so a delta
    // of 0.3 makes two steps and leaves 0.05.
    time_ += delta * speed_scale_;
    const double step = 1.0 / c->fps;
    NodeRef<AnimatedSprite> self = this;
    // A little slack, so frames of the fixed clock add up to whole animation steps.
    for (int n = 0; time_ + 1e-9 >= step && self && playing_; ++n) {
        // After a long stall the remaining whole steps are dropped and just the part within a step
        // is kept, which bounds the work and the signals of one call.
        if (n == MAX_CATCH_UP) {
            time_ = std::fmod(time_, step);
            break;
        }
        time_ -= step;
        if (index_ + 1 < int(c->frames.size())) {
            ++index_;
        } else if (c->loop) {
            index_ = 0;
        } else {
            // The index stays on the last picture. Playing is switched off before the signal, so a
            // handler that calls play() is not overruled afterwards.
            playing_ = false;
            animation_finished.emit();
            return;
        }
        show_frame();
        frame_changed.emit();
        // Index 0 here marks a wrap to the start of a looping clip. A clip of one picture wraps at
        // each step.
        if (self && index_ == 0) animation_finished.emit();
    }
}

// --- Line2D ---------------------------------------------------------------------------

void Line2D::bind_type(TypeBuilder<Line2D>& t) {
    t.property(
         "points", PropType::Variant,
         [](const Line2D& l) {
             Array a;
             for (Vector2 p : l.points()) a.push_back(to_variant(p));
             return Variant(a);
         },
         [](Line2D& l, const Variant& v) {
             std::vector<Vector2> pts;
             for (const Variant& p : v.arr()) {
                 Vector2 q;
                 if (!from_variant(p, q)) return false;
                 pts.push_back(q);
             }
             // Reached once all elements have converted, so a bad one leaves the old points in
             // place.
             l.set_points(std::move(pts));
             return v.is_array();
         })
        .property("width", &Line2D::width, &Line2D::set_width)
        .property("default_color", &Line2D::default_color, &Line2D::set_default_color)
        .property(
            "gradient", PropType::Variant,
            [](const Line2D& l) {
                Array a;
                for (const Color& c : l.gradient()) a.push_back(to_variant(c));
                return Variant(a);
            },
            [](Line2D& l, const Variant& v) {
                std::vector<Color> cols;
                for (const Variant& c : v.arr()) {
                    Color q;
                    if (!from_variant(c, q)) return false;
                    cols.push_back(q);
                }
                // An empty array is valid and brings default_color back.
                l.set_gradient(std::move(cols));
                return v.is_array();
            });
}

Color Line2D::gradient_at(double t) const {
    if (gradient_.empty()) return default_color_;
    if (gradient_.size() == 1 || t <= 0) return gradient_.front();
    if (t >= 1) return gradient_.back();
    // With three colours, t = 0.75 gives f = 1.5, so i = 1 and k = 0.5: halfway from the second
    // colour to the third. The return for t >= 1 keeps i + 1 inside the list.
    const double f = t * double(gradient_.size() - 1);
    const size_t i = size_t(f);
    const double k = f - double(i);
    const Color& a = gradient_[i];
    const Color& b = gradient_[i + 1];
    return Color{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

void Line2D::draw(Canvas& canvas) {
    if (points_.size() < 2) return;
    // The gradient runs along the line's length, not its point count.
    std::vector<double> along(points_.size(), 0.0);
    // Running distance to each point: segments of 30 and 70 give 0, 30, 100, hence gradient
    // positions 0, 0.3 and 1.
    for (size_t i = 1; i < points_.size(); ++i) along[i] = along[i - 1] + (points_[i] - points_[i - 1]).length();
    const double total = along.back();
    std::vector<Color> colors;
    colors.reserve(points_.size());
    // When all points coincide the total is 0, and the first colour is used instead of dividing by
    // it.
    for (size_t i = 0; i < points_.size(); ++i) colors.push_back(gradient_at(total > 0 ? along[i] / total : 0));
    canvas.draw_polyline(points_, colors, float(width_));
}

}  // namespace rudoz
