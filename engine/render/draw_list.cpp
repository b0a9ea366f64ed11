/*
 * Walks the node tree to place controls and collect the items to draw, then paints them in order.
 * Transform, modulate, z and clip pass down as arguments, so what one node sets reaches its
 * descendants but not its siblings. Without an output list the same walk is a layout pass alone.
 * The items hold plain node pointers, so a list must be used while its nodes still exist.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

namespace {

struct Walk {
    std::vector<DrawItem>* out;  // null: the layout alone
    Gather what;

    bool keeps(const Control* control) const {
        if (!out) return false;
        // Canvas items that are not controls arrive here as null and are kept only by Gather::All.
        return what == Gather::All || (control && control->mouse_filter() != MouseFilter::Ignore);
    }

    void visit(Node* n, const Transform2D& parent_xf, const Color& parent_mod, int parent_z,
               const std::optional<Rect2>& clip, Vector2 area) {
        Transform2D xf = parent_xf;
        Color mod = parent_mod;
        int z = parent_z;
        std::optional<Rect2> child_clip = clip;
        Vector2 child_area = area;
        if (CanvasItem* ci = n->as_canvas_item()) {
            // Returning here leaves out the whole subtree: hidden items and their descendants are
            // neither laid out nor listed.
            if (!ci->visible()) return;
            Control* control = ci->as_control();
            // Layout has to run before the walk goes down, since the size settled here becomes the
            // area the children are placed in.
            if (control) control->update_layout(area);
            xf = parent_xf * ci->local_transform();
            mod = parent_mod * ci->modulate();
            z = parent_z + ci->z_index();
            // self_modulate() tints this item alone; the children inherit mod without it. The item
            // also gets the incoming clip, as its own clip_contents() limits only its descendants.
            if (keeps(control)) out->push_back(DrawItem{ci, xf, mod * ci->self_modulate(), z, clip});
            if (control) {
                child_area = control->size();
                if (control->clip_contents()) {
                    Rect2 box = transformed_box(xf, Rect2{{0, 0}, control->size()});
                    child_clip = clip ? intersect_rects(*clip, box) : box;
                }
            }
        }
        for (size_t i = 0; i < n->child_count(); ++i) visit(n->child(i), xf, mod, z, child_clip, child_area);
    }
};

}  // namespace

std::vector<DrawItem> collect_draw_list(Node* root, Gather what) {
    std::vector<DrawItem> items;
    if (!root) return items;
    items.reserve(what == Gather::All ? 256 : 64);
    Walk{&items, what}.visit(root, Transform2D{}, Color{}, 0, std::nullopt, Canvas::LOGICAL_SIZE);
    // Most frames raise nothing above its place in the tree: no sort is needed then.
    // A stable sort of the controls alone keeps them in the order they have in the whole list.
    auto by_z = [](const DrawItem& a, const DrawItem& b) { return a.z < b.z; };
    // Stability keeps tree order among equal z: with z values 0, 1, 0 the third item moves before
    // the second but stays after the first.
    if (!std::is_sorted(items.begin(), items.end(), by_z)) std::stable_sort(items.begin(), items.end(), by_z);
    return items;
}

void lay_out(Node* root) {
    if (root) Walk{nullptr, Gather::All}.visit(root, Transform2D{}, Color{}, 0, std::nullopt, Canvas::LOGICAL_SIZE);
}

void draw_items(Canvas& canvas, const std::vector<DrawItem>& items) {
    std::optional<Rect2> clip;
    canvas.set_clip(clip);
    for (const DrawItem& d : items) {
        if (d.modulate.a <= 0) continue;  // fully transparent: nothing to draw (a faded-out layer)
        // The local clip mirrors what the canvas was last given, so a run of items under the same
        // clip costs one set_clip() call.
        if (d.clip != clip) {
            clip = d.clip;
            canvas.set_clip(clip);
        }
        canvas.set_transform(d.transform);
        canvas.set_modulate(d.modulate);
        d.item->draw(canvas);
    }
    if (clip) canvas.set_clip(std::nullopt);
    canvas.set_transform(Transform2D{});
    canvas.set_modulate(Color{});
}

void draw_tree(Canvas& canvas, Node* root) { draw_items(canvas, collect_draw_list(root)); }

}  // namespace rudoz
