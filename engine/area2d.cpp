/*
 * Once per processed frame this rebuilds the set of areas overlapping this one and signals the
 * difference from the previous set. Areas find each other through a tree group, joined on entering
 * the tree and left on exiting it. inside_ carries the result from one frame to the next, and
 * overlapping_areas reads it without testing again.
 */
#include "engine/area2d.hpp"

#include <algorithm>

#include "engine/scene_tree.hpp"

namespace rudoz {

void Area2D::bind_type(TypeBuilder<Area2D>& t) {
    t.property("size", &Area2D::size, &Area2D::set_size)
        .property("offset", &Area2D::offset, &Area2D::set_offset)
        .property("monitoring", &Area2D::monitoring, &Area2D::set_monitoring)
        .property("monitorable", &Area2D::monitorable, &Area2D::set_monitorable)
        .signal("area_entered", &Area2D::area_entered)
        .signal("area_exited", &Area2D::area_exited);
}

void Area2D::set_monitoring(bool m) {
    monitoring_ = m;
    // No area_exited is emitted here. Once monitoring is back on, areas that still overlap are
    // reported as entered again.
    if (!m) inside_.clear();
}

Rect2 Area2D::global_rect() const {
    const Transform2D xf = global_transform();
    const Vector2 corners[] = {xf.apply(offset_), xf.apply(offset_ + Vector2{size_.x, 0}),
                               xf.apply(offset_ + Vector2{0, size_.y}), xf.apply(offset_ + size_)};
    Vector2 lo = corners[0], hi = corners[0];
    // For a 64x64 area turned by 45 degrees the result is a square about 90.5 wide, so overlap
    // tests on rotated areas are generous at the corners.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

bool Area2D::overlaps(const Area2D& other) const { return global_rect().intersects(other.global_rect()); }

std::vector<Area2D*> Area2D::overlapping_areas() const {
    std::vector<Area2D*> out;
    for (const auto& r : inside_)
        if (Area2D* a = r.get()) out.push_back(a);
    return out;
}

void Area2D::enter_tree() { add_to_group(GROUP); }

void Area2D::exit_tree() {
    remove_from_group(GROUP);
    inside_.clear();
}

void Area2D::engine_process(double) {
    if (!monitoring_ || !tree() || !is_visible_in_tree()) return;
    std::vector<NodeRef<Area2D>> now;
    for (Node* n : tree()->nodes_in_group(GROUP)) {
        // The cast is unchecked and relies on the group holding nothing but Area2D nodes.
        auto* other = static_cast<Area2D*>(n);
        if (other == this || !other->monitorable_ || other->is_queued_for_deletion() || !other->is_visible_in_tree())
            continue;
        if (overlaps(*other)) now.emplace_back(other);
    }
    std::vector<NodeRef<Area2D>> before = std::move(inside_);
    // Updated before any signal, so a handler that calls overlapping_areas sees the new state. The
    // loops below run over locals, which a handler cannot change by clearing inside_.
    inside_ = now;
    auto contains = [](const std::vector<NodeRef<Area2D>>& v, const NodeRef<Area2D>& r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    // Handlers may free nodes: every area is tested again before it is reported.
    for (const auto& r : before)
        if (Area2D* a = r.get(); a && !contains(now, r)) area_exited.emit(a);
    for (const auto& r : now)
        if (Area2D* a = r.get(); a && !contains(before, r)) area_entered.emit(a);
}

}  // namespace rudoz
