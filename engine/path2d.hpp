#pragma once
// A curve in the scene and the nodes that ride it. Path2D holds a cubic curve:
// points with in and out handles (relative to the point). PathFollow2D, a child
// of a Path2D, sits at `progress_ratio` (0..1) of the curve's length.
// Scene files write the curve as "curve": [[x, y, in_x, in_y, out_x, out_y], ...].
#include <vector>

#include "engine/canvas_item.hpp"

namespace rudoz {

struct CurvePoint {
    Vector2 position, in, out;
};

class Path2D : public Node2D {
    RUDOZ_NODE(Path2D, Node2D)
public:
    static void bind_type(TypeBuilder<Path2D>& t);
    using Node2D::Node2D;

    Variant curve() const;
    void set_curve(const Variant& v);
    size_t point_count() const { return points_.size(); }
    const CurvePoint& point(size_t i) const { return points_[i]; }
    void set_point_position(size_t i, Vector2 p);
    void add_point(Vector2 position, Vector2 in = {}, Vector2 out = {});
    void clear_points();
    // The curve's length, and the point at a fraction of it (clamped to 0..1).
    double length() const;
    Vector2 sample_ratio(double ratio) const;

private:
    void bake() const;
    std::vector<CurvePoint> points_;
    mutable std::vector<Vector2> baked_;
    mutable std::vector<double> baked_len_;  // running length at each baked point
    mutable bool dirty_ = true;
};

class PathFollow2D : public Node2D {
    RUDOZ_NODE(PathFollow2D, Node2D)
public:
    static void bind_type(TypeBuilder<PathFollow2D>& t);
    using Node2D::Node2D;

    double progress_ratio() const { return ratio_; }
    // Moves the follower to that fraction of its parent curve (clamped to 0..1).
    void set_progress_ratio(double r);

protected:
    void enter_tree() override { set_progress_ratio(ratio_); }

private:
    double ratio_ = 0;
};

}  // namespace rudoz
