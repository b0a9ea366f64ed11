#pragma once
// Overlap areas: an axis-aligned rectangle in the node's space (`offset`,
// `size`) that, while `monitoring`, notices other `monitorable` areas entering
// and leaving it, checked once per processed frame. Hidden areas (a template
// kept out of sight) take no part. Enough for zones a moving
// sprite crosses; there is no physics.
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"

namespace rudoz {

class Area2D : public Node2D {
    RUDOZ_NODE(Area2D, Node2D)
public:
    static void bind_type(TypeBuilder<Area2D>& t);
    using Node2D::Node2D;
    static constexpr const char* GROUP = "__areas";

    Vector2 size() const { return size_; }
    void set_size(Vector2 s) { size_ = s; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    bool monitoring() const { return monitoring_; }
    void set_monitoring(bool m);
    bool monitorable() const { return monitorable_; }
    void set_monitorable(bool m) { monitorable_ = m; }

    // The rectangle on the canvas (the bounds of its corners, for a rotated area).
    Rect2 global_rect() const;
    bool overlaps(const Area2D& other) const;
    // The areas inside this one as of the last check.
    std::vector<Area2D*> overlapping_areas() const;

    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;

protected:
    void enter_tree() override;
    void exit_tree() override;
    void engine_process(double scaled_delta) override;

private:
    Vector2 size_{64, 64};
    Vector2 offset_{0, 0};
    bool monitoring_ = true;
    bool monitorable_ = true;
    std::vector<NodeRef<Area2D>> inside_;
};

}  // namespace rudoz
