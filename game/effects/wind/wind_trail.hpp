#pragma once
// A wind trail ("game/effects/wind/wind_trail_1".."3"): a line redrawn every
// frame through a row of followers riding its curve "TrailCurve". The head
// leads at 0, the tail trails `trail_length` behind; every frame each follower
// advances `trail_speed` of the curve (a step per frame, not per second), and
// once the tail has reached the end the trail frees itself. An optional colour
// gradient tints the line along its length and fades it by where each follower
// is on the curve.
#include <string>
#include <vector>

#include "engine/path2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/rng.hpp"

namespace rudoz {

// A follower whose place may lie before the curve's start (waiting) or past its end.
class TrailFollow : public PathFollow2D {
    RUDOZ_NODE(TrailFollow, PathFollow2D)
public:
    static void bind_type(TypeBuilder<TrailFollow>& t);
    using PathFollow2D::PathFollow2D;
    double trail_offset = 0.0;
};

class WindTrail : public Line2D {
    RUDOZ_NODE(WindTrail, Line2D)
public:
    static void bind_type(TypeBuilder<WindTrail>& t);
    WindTrail();

    bool reverse_direction = false;
    int line_segments = 20;
    double trail_length = 1.0;
    double trail_speed = 0.001;
    // [[offset, colour], ...] with offsets 0..1; empty: the line keeps its colours.
    Variant trail_color_gradient;
    double random_y_offset = 0.0;

    // Starts the flow after `seconds` (scaled by the game speed).
    void trail_delay(double seconds);
    bool flowing() const { return flowing_; }
    const std::vector<TrailFollow*>& followers() const { return followers_; }
    Path2D* curve() const { return curve_; }

    // The colour of a gradient given as [[offset, colour], ...] at 0..1.
    using Stops = std::vector<std::pair<double, Color>>;
    static Stops parse_gradient(const Variant& gradient);
    static Color sample_gradient(const Stops& stops, double at);
    static Color sample_gradient(const Variant& gradient, double at) {
        return sample_gradient(parse_gradient(gradient), at);
    }

protected:
    void ready() override;
    void process(double delta) override;

private:
    void flip_curve();
    void step();
    Path2D* curve_ = nullptr;
    std::vector<TrailFollow*> followers_;
    Stops stops_;  // the colour gradient, read once at creation
    std::vector<Color> along_;  // its colour at each point of the line, from the first step on
    bool flowing_ = false;
    Rng rng_;
};

}  // namespace rudoz
