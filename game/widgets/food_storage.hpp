#pragma once
// The storage panel (`foodstorage`): foods moved between the girl's inventory
// and a second list. In the apartment the second list is the home storage,
// which lives in the settings file and outlasts saves and new games; on a
// begging street it is that street's box, filled by passers-by. The moves
// themselves, and the order of their file writes, are home_storage's.
//
// Scene "game/widgets/foodstorage"; nodes: filter, ItemGallery (the inventory
// pane) with InventoryClose, ItemGallery2 (the storage pane, with Frame and
// Title), FoodViewer (its Consume button is the action), ItemViewer
// (inspecting) and noteviewer.
#include <optional>
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/ui/control.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/widgets/parked_parts.hpp"

namespace rudoz {

class ItemViewer;
class NoteViewer;

class FoodStorage : public Control {
    RUDOZ_NODE(FoodStorage, Control)
public:
    static void bind_type(TypeBuilder<FoodStorage>& t);
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double AWAY = 1000;
    FoodStorage() { set_mouse_filter(MouseFilter::Ignore); }

    bool begging_mode = false;
    // The host's place key when it is a begging street.
    std::optional<std::string> parent;
    bool showing = false;
    Variant active_item;
    NodeRef<ItemCell> active_item_node;
    ItemGallery* active_storage = nullptr;
    ItemGallery* curr_storage = nullptr;

    // Opens in the given mode, or closes when open.
    void show_inventory(bool begging = false);
    void _on_show_inventory_pressed() { show_inventory(); }
    void _on_gallery_closed() { show_inventory(); }
    void food_clicked(ItemCell* cell, const Variant& record, ItemGallery* pane);
    void _on_food();
    void _on_inspect();
    void _on_discard_pressed();
    void _on_item_viewer_view(const Variant& record);
    void reload_inventories();
    void reset_active_item();

    // The list the storage pane shows: the street's box in begging mode, else
    // the home storage.
    Variant& right_list();

    ItemGallery* inventory_pane() const { return left_; }
    ItemGallery* storage_pane() const { return right_; }
    FoodViewer* viewer() const { return viewer_; }
    ItemViewer* item_viewer() const { return item_viewer_; }
    NoteViewer* note_viewer() const { return notes_; }

protected:
    void ready() override;

private:
    void slide(bool in);
    void rebuild(ItemGallery* pane, const Variant& list);
    void clear_selection();
    ItemGallery* left_ = nullptr;
    ItemGallery* right_ = nullptr;
    FoodViewer* viewer_ = nullptr;
    ItemViewer* item_viewer_ = nullptr;
    NoteViewer* notes_ = nullptr;
    Control* filter_ = nullptr;
    ParkedParts parts_;
};

}  // namespace rudoz
