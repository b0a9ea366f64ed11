#pragma once
// The gallery menu `gallery` (scene "game/gallery"): one button per route,
// each opening the route gallery on that route, and the ways to the other
// collections: the character gallery, the food gallery, the item catalogue and
// the evolution panel (the last two slide in over this screen). The main
// menu's Gallery button comes here after loading the save.
//
// Nodes: Title, ScrollBox/RowBox (the route buttons), button (the route
// button template, with its caption "Label"), Forms, Foods, Items, Evolution,
// MenuButton, foodgallery (a food gallery) and evo_gallery (an evolution panel).
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/ui/button.hpp"

namespace rudoz {

class GalleryMenu : public Node2D {
    RUDOZ_NODE(GalleryMenu, Node2D)
public:
    static void bind_type(TypeBuilder<GalleryMenu>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/gallery";
    static constexpr const char* VIEWER = "game/gallery_viewer";
    static constexpr const char* CATALOGUE = "game/items/item_gallery";

    // Sets the chosen route and opens the route gallery.
    void open_route(const std::string& route);

    void _on_MenuButton_pressed();
    void _on_Forms_pressed();
    void _on_Foods_pressed();
    void _on_Items_pressed();
    void _on_Evolution_pressed();

    // The route buttons, in route order.
    const std::vector<BaseButton*>& route_buttons() const { return buttons_; }

protected:
    void ready() override;

private:
    std::vector<BaseButton*> buttons_;
};

}  // namespace rudoz
