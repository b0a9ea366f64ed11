/*
 * Shows one item in close-up and reports what the player does with it. `show_item` copies the
 * record off the node, sets the picture and starts the animation; the button handlers then emit
 * that stored record, so they don't need the node any more. `accept` lets one showing hand its
 * item over once, and the next `show_item` clears it.
 */
#include "game/widgets/item_viewer.hpp"

#include "engine/log.hpp"
#include "engine/node_property.hpp"
#include "game/widgets/snack_item.hpp"
#include "text/translate.hpp"
#include "model/model.hpp"

namespace rudoz {

void ItemViewer::bind_type(TypeBuilder<ItemViewer>& t) {
    t.signal("confirmed", &ItemViewer::confirmed)
        .signal("view", &ItemViewer::view)
        .handler("_on_Confirm_pressed", &ItemViewer::_on_Confirm_pressed)
        .handler("_on_view_pressed", &ItemViewer::_on_view_pressed);
}

void ItemViewer::ready() {
    Translate::translate_nodes(language_of(*this), *this);
    item_ = get_node_as<Sprite>("Hands/Item");
    anim_ = get_node_as<AnimationPlayer>("AnimDeck");
    confirm_ = get_node_as<BaseButton>("Confirm");
    view_ = get_node_as<BaseButton>("view");
    if (!item_ || !anim_ || !confirm_ || !view_) log_error("item viewer: the scene lacks some of its nodes");
    if (view_) view_->hide();
}

void ItemViewer::show_item(Node* node) {
    if (!node) return;
    std::string error;
    Variant info;
    // Read into a local first, so a node without a record leaves `item_info` and the current
    // showing as they were.
    if (!get_property(*node, "info", info, error)) {
        log_error("item viewer: " + node->name() + " carries no item record (" + error + ")");
        return;
    }
    item_info = info;
    Node* pic = node->get_node(inspect ? "PicBox" : "Control/PicBox");
    Variant texture;
    if (!pic || !get_property(*pic, "texture", texture, error)) texture = Variant("");
    if (item_) item_->set_texture(texture.as_string());
    // Handed over, the item has left its tray.
    if (!inspect) node->queue_free();
    if (view_) view_->set_visible(item_code_of(item_info) == "crumpledpaper");
    if (anim_) anim_->play("show");
    showing = true;
    accept = false;
}

void ItemViewer::hide_item() {
    showing = false;
    if (anim_) anim_->play_backwards("show");
}

void ItemViewer::_on_Confirm_pressed() {
    // Set only when handing over, so a second press neither emits again nor restarts the closing
    // animation. When inspecting it stays false and Confirm simply closes.
    if (accept) return;
    if (item_) item_->set_texture("");
    if (!inspect) {
        accept = true;
        confirmed.emit(item_info);
    }
    hide_item();
}

void ItemViewer::_on_view_pressed() {
    // Going through Confirm first puts `confirmed` ahead of `view` when handing over. `item_info`
    // outlives the closing, so it can still be sent.
    _on_Confirm_pressed();
    if (view_) view_->hide();
    view.emit(item_info);
}

}  // namespace rudoz
