#pragma once
// The frame's drawing order: every visible canvas item under a root, in tree
// order (a parent before its children, older siblings first), sorted stably by
// z index (a child's z adds to its parent's). Each item carries its transform to
// the canvas, its draw colour (modulates through the tree times its own
// self-modulate) and the clip of the clipping controls above it. The same list
// answers which control is on top under the pointer.
#include <optional>
#include <vector>

#include "engine/canvas_item.hpp"

namespace rudoz {

class Canvas;

struct DrawItem {
    CanvasItem* item;
    Transform2D transform;
    Color modulate;
    int z;
    std::optional<Rect2> clip;  // on the canvas
};

// What a walk over the tree keeps: every visible canvas item (to draw), or
// only the controls that take the mouse (to find the one under the pointer).
// The walk places anchored controls and container children first either way.
enum class Gather { All, MouseTargets };
std::vector<DrawItem> collect_draw_list(Node* root, Gather what = Gather::All);
// The walk's layout alone, keeping nothing: controls placed as a frame's drawing places them.
void lay_out(Node* root);
void draw_items(Canvas& canvas, const std::vector<DrawItem>& items);
void draw_tree(Canvas& canvas, Node* root);

}  // namespace rudoz
