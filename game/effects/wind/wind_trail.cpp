/*
 * Draws a moving trail by sending a row of followers along a curve and using their places as the
 * points of a line. Getting ready shapes the curve, spaces the followers and parses the gradient,
 * in that order. Nothing is stepped until the flowing flag is set, which the delay call does once
 * its wait is over; from then on each frame advances all followers and rebuilds the line. When the
 * rearmost follower reaches the end of the curve, the trail frees itself.
 */
#include "game/effects/wind/wind_trail.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace rudoz {

namespace {
constexpr int MAX_SEGMENTS = 200;

// A plain member as a scene property.
template <class T, class V>
void field(TypeBuilder<T>& t, const char* name, V T::*member) {
    t.property(
        name, detail::prop_type_of<V>(), [member](const T& o) { return detail::value_to_variant(o.*member); },
        [member](T& o, const Variant& v) {
            // The value is converted into a temporary, so one that does not convert leaves the
            // member as it was.
            V x{};
            if (!detail::value_from_variant(v, x)) return false;
            o.*member = x;
            return true;
        });
}

}  // namespace

void TrailFollow::bind_type(TypeBuilder<TrailFollow>& t) { field(t, "trail_offset", &TrailFollow::trail_offset); }

void WindTrail::bind_type(TypeBuilder<WindTrail>& t) {
    field(t, "reverse_direction", &WindTrail::reverse_direction);
    field(t, "line_segments", &WindTrail::line_segments);
    field(t, "trail_length", &WindTrail::trail_length);
    field(t, "trail_speed", &WindTrail::trail_speed);
    field(t, "trail_color_gradient", &WindTrail::trail_color_gradient);
    field(t, "random_y_offset", &WindTrail::random_y_offset);
    t.method("trail_delay", [](WindTrail& w, const Array& args) {
        w.trail_delay(args.empty() ? 0.0 : args[0].as_float());
    });
}

WindTrail::WindTrail() : rng_(Rng::entropy()) {}

// A stop is a pair of offset and colour. Entries of another shape are skipped, and the order is
// kept as given, so the offsets must already rise for sample_gradient() to work.
WindTrail::Stops WindTrail::parse_gradient(const Variant& gradient) {
    Stops stops;
    for (const Variant& s : gradient.arr()) {
        Color c;
        if (s.size() == 2 && s.at(0).is_number() && from_variant(s.at(1), c)) stops.emplace_back(s.at(0).as_float(), c);
    }
    return stops;
}

// Blends linearly between the two stops around `at` and holds the end colours outside them;
// without stops the answer is white. With alpha 0 at 0 and alpha 1 at 0.5, a sample at 0.125 lies
// a quarter of the way and gets alpha 0.25.
Color WindTrail::sample_gradient(const Stops& stops, double at) {
    if (stops.empty()) return Color{1, 1, 1, 1};
    if (at <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (at <= stops[i].first) {
            const auto& [o0, c0] = stops[i - 1];
            const auto& [o1, c1] = stops[i];
            const double t = o1 > o0 ? (at - o0) / (o1 - o0) : 1;
            return {c0.r + (c1.r - c0.r) * t, c0.g + (c1.g - c0.g) * t, c0.b + (c1.b - c0.b) * t,
                    c0.a + (c1.a - c0.a) * t};
        }
    return stops.back().second;
}

void WindTrail::flip_curve() {
    // The points are copied out because the curve is emptied before they go back in, last to
    // first.
    std::vector<CurvePoint> pts;
    for (size_t i = 0; i < curve_->point_count(); ++i) pts.push_back(curve_->point(i));
    curve_->clear_points();
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        curve_->add_point(it->position, it->in * -1.0, it->out * -1.0);
}

void WindTrail::ready() {
    curve_ = get_node_as<Path2D>("TrailCurve");
    if (!curve_) {
        log_error("wind trail " + name() + ": no curve \"TrailCurve\"; the trail removes itself");
        queue_free();
        return;
    }
    // At least one segment is needed, as the follower spacing below divides by this number; the
    // upper limit bounds the child nodes a trail creates.
    line_segments = std::clamp(line_segments, 1, MAX_SEGMENTS);
    if (reverse_direction) flip_curve();
    if (random_y_offset > 0) {
        rng_.randomize();
        for (size_t i = 0; i < curve_->point_count(); ++i) {
            Vector2 p = curve_->point(i).position;
            p.y += rng_.randf_range(-random_y_offset, random_y_offset);
            curve_->set_point_position(i, p);
        }
    }
    for (int k = 0; k <= line_segments; ++k) {
        auto* f = curve_->make_child<TrailFollow>("Follow" + std::to_string(k));
        // The followers start spread over one trail length behind the curve's start. With 4
        // segments and a length of 0.5 the offsets are -0.5, -0.375, -0.25, -0.125 and 0, so the
        // first follower is the tail and the last the head.
        f->trail_offset = double(k) / line_segments * trail_length - trail_length;
        followers_.push_back(f);
    }
    stops_ = parse_gradient(trail_color_gradient);
    // One colour per segment, which is one fewer than the followers; step() takes its colour count
    // from this size.
    std::vector<Color> line(size_t(line_segments), Color{1, 1, 1, 1});
    set_gradient(std::move(line));
}

void WindTrail::trail_delay(double seconds) {
    if (!tree()) return;
    // A negative delay counts as none.
    tree()->after(std::max(0.0, seconds), [this] { flowing_ = true; }, this);
}

void WindTrail::process(double) {
    if (flowing_) step();
}

void WindTrail::step() {
    // One pass over the followers (many trails fly at once, and each follower
    // is a node of its own): each moves on, then gives its colour and its
    // point. The line sits in its own space: the curve's place in it, then
    // each follower's place on the curve (the same as their canvas places
    // brought back into it, without walking up the whole tree for every follower).
    const bool tinted = !stops_.empty();
    std::vector<Color> g;
    if (tinted) {
        g = gradient();
        if (along_.size() != g.size()) {
            // The colour along the line at each point: the same every frame.
            along_.resize(g.size());
            // With 4 colours the samples are taken at 0.25, 0.5, 0.75 and 1, so the head gets the
            // gradient's end.
            for (size_t i = 0; i < g.size(); ++i) along_[i] = sample_gradient(stops_, double(i + 1) / double(g.size()));
        }
    }
    const Transform2D curve = curve_->local_transform();
    std::vector<Vector2> pts;
    pts.reserve(followers_.size());
    for (size_t i = 0; i < followers_.size(); ++i) {
        TrailFollow* f = followers_[i];
        // The speed is a share of the curve per step, not per second.
        f->trail_offset += trail_speed;
        // A follower with a negative offset has not entered the curve yet and keeps its progress;
        // the cap holds those that have arrived at the end while the rest catch up.
        if (f->trail_offset >= 0) f->set_progress_ratio(std::min(f->trail_offset, 1.0));
        if (i < g.size()) {
            Color c = along_[i];
            // The gradient's alpha is applied a second time by progress along the curve, so the
            // whole trail also fades as it travels: 0.5 along the line and 0.5 at that progress
            // give 0.25.
            c.a *= sample_gradient(stops_, f->progress_ratio()).a;
            g[i] = c;
        }
        pts.push_back(curve.apply(f->local_transform().apply({0, 0})));
    }
    // The first follower is the tail, so once it arrives the others have too. With a length of 0.5
    // and a speed of 0.01 that takes about 150 steps.
    if (followers_.empty() || followers_.front()->progress_ratio() >= 1.0) {
        // Clearing the flag keeps process() from stepping again while the node waits to be freed.
        flowing_ = false;
        queue_free();
        return;
    }
    if (tinted) set_gradient(std::move(g));
    set_points(std::move(pts));
}

}  // namespace rudoz
