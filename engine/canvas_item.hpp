#pragma once
// The base of everything drawn: transform (position, scale, rotation around a
// pivot), visibility, modulate (tints this node and its children) and
// self_modulate (this node only), z order. Sprites, labels and controls derive
// from CanvasItem and draw themselves in `draw(Canvas&)`; children draw after
// (above) their parent in child order. `Node2D` is a plain canvas item for grouping.
#include "engine/math.hpp"
#include "engine/node.hpp"

namespace rudoz {

class Canvas;

class CanvasItem : public Node {
    RUDOZ_NODE(CanvasItem, Node)
public:
    static void bind_type(TypeBuilder<CanvasItem>& t);
    using Node::Node;
    CanvasItem* as_canvas_item() final { return this; }
    const CanvasItem* as_canvas_item() const final { return this; }

    Vector2 position() const { return position_; }
    void set_position(Vector2 p) { position_ = p; }
    Vector2 scale() const { return scale_; }
    void set_scale(Vector2 s) { scale_ = s; }
    double rotation() const { return rotation_; }                     // radians, clockwise on screen
    void set_rotation(double radians) { rotation_ = radians; }
    double rotation_degrees() const;
    void set_rotation_degrees(double degrees);
    Vector2 pivot() const { return pivot_; }                           // local point scale and rotation turn about
    void set_pivot(Vector2 p) { pivot_ = p; }

    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool is_visible_in_tree() const;  // in a tree, and this and every canvas ancestor visible

    Color modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& c) { self_modulate_ = c; }
    // The product of the modulates of this node and its canvas ancestors; a draw
    // colour is this times self_modulate.
    Color modulate_in_tree() const;

    int z_index() const { return z_index_; }  // higher draws later among the items the renderer sorts
    void set_z_index(int z) { z_index_ = z; }

    Transform2D local_transform() const { return Transform2D::make(position_, rotation_, scale_, pivot_); }
    // Local to canvas coordinates, through every canvas ancestor.
    Transform2D global_transform() const;
    Transform2D parent_global_transform() const;  // identity without a canvas ancestor
    Vector2 global_position() const { return parent_global_transform().apply(position_); }
    void set_global_position(Vector2 p) { position_ = parent_global_transform().inverse().apply(p); }

    // Draws this node alone (children are drawn by the renderer walking the tree).
    virtual void draw(Canvas& canvas) { (void)canvas; }

private:
    Vector2 position_;
    Vector2 scale_{1, 1};
    double rotation_ = 0;
    Vector2 pivot_;
    bool visible_ = true;
    Color modulate_;
    Color self_modulate_;
    int z_index_ = 0;
};

class Node2D : public CanvasItem {
    RUDOZ_NODE(Node2D, CanvasItem)
public:
    using CanvasItem::CanvasItem;
};

}  // namespace rudoz
