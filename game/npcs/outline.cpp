/*
 * Walks a figure's tree and puts a rim child under each sprite or texture button it meets, reusing
 * that child on later calls.
 */
#include "game/npcs/outline.hpp"

#include "engine/render/sprite.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/ui/button.hpp"

namespace rudoz {

namespace {

void outline_one(Node* picture, double width) {
    auto* rim = picture->get_node_as<HoverOutline>("outline");
    if (!rim) {
        // Clearing a picture that never had a rim makes no node.
        if (width <= 0) return;
        rim = picture->make_child<HoverOutline>("outline");
        // Behind the picture's own children, in front of nothing else.
        picture->move_child(rim, 0);
    }
    rim->set_width(width);
}

}  // namespace

void set_outline(Node* figure, double width) {
    if (!figure || figure->is_queued_for_deletion()) return;
    if (dynamic_cast<Sprite*>(figure) || dynamic_cast<TextureButton*>(figure)) outline_one(figure, width);
    // Rims are skipped, so the walk does not go into them.
    for (Node* child : figure->children())
        if (!dynamic_cast<HoverOutline*>(child)) set_outline(child, width);
}

}  // namespace rudoz
