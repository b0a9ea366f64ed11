/*
 * Works out a canvas item's visibility, tint and transform on demand by walking up its parents.
 * Nothing is cached, so a change to an ancestor shows at the next query. Ancestors that are not
 * canvas items are passed over and do not break the chain.
 */
#include "engine/canvas_item.hpp"

#include <numbers>

namespace rudoz {

void CanvasItem::bind_type(TypeBuilder<CanvasItem>& t) {
    t.property("position", &CanvasItem::position, &CanvasItem::set_position)
        .property("scale", &CanvasItem::scale, &CanvasItem::set_scale)
        .property("rotation", &CanvasItem::rotation, &CanvasItem::set_rotation)
        .property("rotation_degrees", &CanvasItem::rotation_degrees, &CanvasItem::set_rotation_degrees)
        .property("pivot", &CanvasItem::pivot, &CanvasItem::set_pivot)
        .property("visible", &CanvasItem::visible, &CanvasItem::set_visible)
        .property("modulate", &CanvasItem::modulate, &CanvasItem::set_modulate)
        .property("self_modulate", &CanvasItem::self_modulate, &CanvasItem::set_self_modulate)
        .property("z_index", &CanvasItem::z_index, &CanvasItem::set_z_index)
        .method("show", &CanvasItem::show)
        .method("hide", &CanvasItem::hide);
}

double CanvasItem::rotation_degrees() const { return rotation_ * 180.0 / std::numbers::pi; }

// Only radians are stored: 90 degrees is kept as about 1.5708.
void CanvasItem::set_rotation_degrees(double degrees) { rotation_ = degrees * std::numbers::pi / 180.0; }

bool CanvasItem::is_visible_in_tree() const {
    if (!is_inside_tree()) return false;
    for (const Node* n = this; n; n = n->parent())
        if (auto* c = n->as_canvas_item(); c && !c->visible_) return false;
    return true;
}

Color CanvasItem::modulate_in_tree() const {
    // self_modulate stays out of the product, since it must not reach the children.
    Color out = modulate_;
    for (const Node* n = parent(); n; n = n->parent())
        if (auto* c = n->as_canvas_item()) out = c->modulate_ * out;
    return out;
}

Transform2D CanvasItem::parent_global_transform() const {
    for (const Node* n = parent(); n; n = n->parent())
        if (auto* c = n->as_canvas_item()) return c->global_transform();
    return Transform2D{};
}

// The local transform applies first, then the parent's. With zero pivots and no rotation, a child
// at (10, 0) under a parent at (100, 0) scaled by 2 lands at (120, 0).
Transform2D CanvasItem::global_transform() const { return parent_global_transform() * local_transform(); }

}  // namespace rudoz
