#pragma once
// Development scenes that set up a game part-way through and open one of the
// galleries, for looking at them and for screenshots
// (`rudoz --scene dev/gallery_route --frames 200 --screenshot route.png`).
// The root's name picks the screen: "gallery_menu", "gallery_route",
// "gallery_route_npc", "gallery_pose", "gallery_forms", "gallery_evo",
// "gallery_foods" or "gallery_items".
#include "engine/canvas_item.hpp"

namespace rudoz {

class GalleryShowcase : public Node2D {
    RUDOZ_NODE(GalleryShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<GalleryShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

}  // namespace rudoz
