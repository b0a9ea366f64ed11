#pragma once
// The item catalogue (scene "game/items/item_gallery"; not the inventory pager,
// which bears the same short name): the foods by transformation route. A
// column of category buttons, one per route that has foods, fills a scrolling
// area with one panel per food of the route: its picture once it has been
// claimed, a dark silhouette before, and, while the pointer rests on a claimed
// food, a box with its description. The gallery menu's Items button opens it.
//
// Nodes: FoodCategories (the column) and its template CategoryButton (with
// Label); Control/ScrollBox with %item_container; Control/RichLabel (the
// description box template, its text in the rich label "Text"); MenuButton.
// The panel scene is `item_panel`.
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

namespace rudoz {

// One food's panel: a caption `Label`, then the item it receives.
class ItemPanel : public Panel {
    RUDOZ_NODE(ItemPanel, Panel)
public:
    static void bind_type(TypeBuilder<ItemPanel>& t);
    ItemPanel() { set_mouse_filter(MouseFilter::Pass); }
    static constexpr double ITEM_SIZE = 180;

    bool not_found = false;
    std::string code;
    // Puts a new instance of the item scene in the panel, 180 by 180; a food not
    // found is drawn black on a dark red ground.
    void init_item(const std::string& scene_path);
    // The item node (the second child), or null.
    Node* item() const { return child(1); }
    // The item's picture, which reports the pointer.
    Control* picture() const;
};

class ItemCatalogue : public Node2D {
    RUDOZ_NODE(ItemCatalogue, Node2D)
public:
    static void bind_type(TypeBuilder<ItemCatalogue>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/items/item_gallery";
    // The description note's letters, smaller for the longest descriptions.
    static constexpr int DESCRIPTION_SIZE = 17;
    static constexpr int SMALLEST_DESCRIPTION_SIZE = 11;

    // The panel scene.
    std::string item_panel = "game/items/item_panel";
    // Every catalogue food counts as found.
    bool test_mode = false;

    struct Category {
        std::string route;
        std::vector<std::string> foods;
    };
    std::vector<Category> categories;
    // Categories in the order their first food is met walking the foods in
    // price-list order, each food once per route.
    static std::vector<Category> build_categories();

    void open_category(const std::string& route);
    // The pointer entered or left a panel's picture.
    void hover(ItemPanel* panel, bool entered);
    bool found(const std::string& code) const;
    void _on_menu_pressed();

    std::string open_route;
    std::vector<ItemPanel*> panels() const;
    std::vector<BaseButton*> category_buttons() const;
    // The description box shown now, or null.
    Control* description_box() const { return box_.get(); }
    // The text of the description box; empty without one.
    std::string description_text() const;

protected:
    void ready() override;

private:
    Node* container_ = nullptr;
    NodeRef<Control> box_;
};

}  // namespace rudoz
