/*
 * Turns cubic curve points into a polyline with running lengths, so that a fraction of the curve's
 * length can be looked up as a position. Edits change the points and raise a dirty flag; the next
 * length() or sample_ratio() does the baking. A follower asks its parent path for a position when
 * its ratio is set or it enters the tree, so an edit of the curve reaches it at the next such
 * call.
 */
#include "engine/path2d.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace rudoz {

namespace {
constexpr int SAMPLES_PER_SEGMENT = 24;
constexpr size_t MAX_POINTS = 4096;

Vector2 cubic(Vector2 a, Vector2 b, Vector2 c, Vector2 d, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
}  // namespace

void Path2D::bind_type(TypeBuilder<Path2D>& t) { t.property("curve", &Path2D::curve, &Path2D::set_curve); }

Variant Path2D::curve() const {
    Array out;
    for (const CurvePoint& p : points_)
        out.emplace_back(Variant::array({p.position.x, p.position.y, p.in.x, p.in.y, p.out.x, p.out.y}));
    return Variant(std::move(out));
}

void Path2D::set_curve(const Variant& v) {
    if (!v.is_array() || v.size() > MAX_POINTS) {
        log_error("Path2D: a curve is a list of at most " + std::to_string(MAX_POINTS) + " points");
        return;
    }
    // Points gather in a local list first, so a malformed entry returns with the old curve
    // untouched.
    std::vector<CurvePoint> pts;
    for (const Variant& p : v.arr()) {
        if (!p.is_array() || (p.size() != 2 && p.size() != 6)) {
            log_error("Path2D: a curve point is [x, y] or [x, y, in_x, in_y, out_x, out_y]");
            return;
        }
        // Indexes past the end read as 0, so the short form [10, 20] becomes a point at (10, 20)
        // with both handles at (0, 0).
        auto f = [&](size_t i) { return i < p.size() ? p.at(i).as_float() : 0.0; };
        pts.push_back({{f(0), f(1)}, {f(2), f(3)}, {f(4), f(5)}});
    }
    points_ = std::move(pts);
    dirty_ = true;
}

void Path2D::set_point_position(size_t i, Vector2 p) {
    if (i >= points_.size()) return;
    points_[i].position = p;
    dirty_ = true;
}

void Path2D::add_point(Vector2 position, Vector2 in, Vector2 out) {
    if (points_.size() >= MAX_POINTS) return;
    points_.push_back({position, in, out});
    dirty_ = true;
}

void Path2D::clear_points() {
    points_.clear();
    dirty_ = true;
}

void Path2D::bake() const {
    if (!dirty_) return;
    dirty_ = false;
    baked_.clear();
    baked_len_.clear();
    if (points_.empty()) return;
    baked_.push_back(points_[0].position);
    baked_len_.push_back(0);
    // Each segment starts at s = 1 because its first point is already the last one baked: three
    // points give 1 + 2 * 24 = 49 samples. Both lists grow together, so an index means the same
    // sample in each.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const CurvePoint& a = points_[i];
        const CurvePoint& b = points_[i + 1];
        for (int s = 1; s <= SAMPLES_PER_SEGMENT; ++s) {
            const Vector2 p = cubic(a.position, a.position + a.out, b.position + b.in, b.position,
                                    double(s) / SAMPLES_PER_SEGMENT);
            baked_len_.push_back(baked_len_.back() + (p - baked_.back()).length());
            baked_.push_back(p);
        }
    }
}

double Path2D::length() const {
    bake();
    return baked_len_.empty() ? 0.0 : baked_len_.back();
}

Vector2 Path2D::sample_ratio(double ratio) const {
    bake();
    if (baked_.empty()) return {};
    const double total = baked_len_.back();
    if (baked_.size() == 1 || total <= 0) return baked_.front();
    const double at = std::clamp(ratio, 0.0, 1.0) * total;
    const auto it = std::lower_bound(baked_len_.begin(), baked_len_.end(), at);
    // A ratio of 0 lands on the first sample; returning here keeps i - 1 below from going under
    // zero.
    if (it == baked_len_.begin()) return baked_.front();
    if (it == baked_len_.end()) return baked_.back();
    const size_t i = size_t(it - baked_len_.begin());
    // The wanted length lies between samples i - 1 and i. With running lengths 10 and 14 there and
    // at = 11, t is 0.25, a quarter of the way along that chord.
    const double seg = baked_len_[i] - baked_len_[i - 1];
    const double t = seg > 0 ? (at - baked_len_[i - 1]) / seg : 0;
    return baked_[i - 1] + (baked_[i] - baked_[i - 1]) * t;
}

void PathFollow2D::bind_type(TypeBuilder<PathFollow2D>& t) {
    t.property("progress_ratio", &PathFollow2D::progress_ratio, &PathFollow2D::set_progress_ratio);
}

void PathFollow2D::set_progress_ratio(double r) {
    ratio_ = std::clamp(r, 0.0, 1.0);
    if (auto* path = dynamic_cast<Path2D*>(parent())) set_position(path->sample_ratio(ratio_));
}

}  // namespace rudoz
