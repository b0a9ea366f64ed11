#pragma once
// The item viewer `item_viewer`: the close-up in which the girl holds one item.
// Handing over (`inspect` false), the shown item node leaves its tray (it is
// freed) and Confirm accepts it once with `confirmed`; inspecting (`inspect`
// true), an inventory cell is looked at and nothing is taken. For crumpled
// paper the "view" button asks to read its note (`view`, after `confirmed`
// when handing over).
//
// What it shows is any node with the property "info" (the item record) and a
// picture child with the property "texture": "Control/PicBox" on an item node
// (handing over), "PicBox" on an inventory cell (inspecting).
//
// Scene "game/widgets/item_viewer"; nodes: Hands/Item (sprite), AnimDeck
// ("show"), Confirm and view (buttons).
#include <string>

#include "engine/animation_player.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class ItemViewer : public Control {
    RUDOZ_NODE(ItemViewer, Control)
public:
    static void bind_type(TypeBuilder<ItemViewer>& t);
    ItemViewer() { set_mouse_filter(MouseFilter::Ignore); }

    static constexpr const char* SCENE = "game/widgets/item_viewer";

    bool inspect = false;  // the host sets it before each showing
    Variant item_info;
    bool showing = false;
    bool accept = false;

    void show_item(Node* node);
    void hide_item();

    Signal<Variant> confirmed;
    Signal<Variant> view;

    void _on_Confirm_pressed();
    void _on_view_pressed();

    Sprite* item_sprite() const { return item_; }
    BaseButton* view_button() const { return view_; }
    BaseButton* confirm_button() const { return confirm_; }

protected:
    void ready() override;

private:
    Sprite* item_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    BaseButton* confirm_ = nullptr;
    BaseButton* view_ = nullptr;
};

}  // namespace rudoz
