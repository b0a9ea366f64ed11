/*
 * Moves foods between two galleries, the inventory on the left and the home storage or a street's
 * box on the right. A click in either pane goes to food_clicked, which records the food and its
 * pane; the viewer's buttons then act on that selection and finish with reload_inventories.
 * active_storage is the pane of the current selection, while curr_storage is the pane of the last
 * successful move and decides where the selection returns after a reload. Both lists are read
 * afresh from the stored data on a reload, so the panes hold no separate truth.
 */
#include "game/widgets/food_storage.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/panel.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/globals.hpp"
#include "model/home_storage.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/utilities.hpp"
#include "text/translate.hpp"

namespace rudoz {

void FoodStorage::bind_type(TypeBuilder<FoodStorage>& t) {
    t.handler("_on_show_inventory_pressed", &FoodStorage::_on_show_inventory_pressed)
        .handler("_on_gallery_closed", &FoodStorage::_on_gallery_closed)
        .handler("_on_item_viewer_view", &FoodStorage::_on_item_viewer_view);
}

void FoodStorage::ready() {
    left_ = get_node_as<ItemGallery>("ItemGallery");
    right_ = get_node_as<ItemGallery>("ItemGallery2");
    viewer_ = get_node_as<FoodViewer>("FoodViewer");
    item_viewer_ = get_node_as<ItemViewer>("ItemViewer");
    notes_ = get_node_as<NoteViewer>("noteviewer");
    filter_ = get_node_as<Control>("filter");
    if (!left_ || !right_ || !viewer_) log_error("storage panel: the scene lacks a pane or its food viewer");

    if (auto* close = get_node_as<BaseButton>("ItemGallery/InventoryClose"))
        close->pressed.connect(this, [this] { _on_gallery_closed(); });
    // The pane is captured with the handler because both galleries send the same signal, and the
    // source decides between storing and retrieving.
    for (ItemGallery* pane : {left_, right_})
        if (pane) pane->clicked.connect(this, [this, pane](ItemCell* c, Variant r) { food_clicked(c, r, pane); });
    if (viewer_) {
        viewer_->set_show_instant(false);
        // The viewer finds its buttons in its own ready(), which must have run by now; a button
        // that is still null is left unconnected.
        if (BaseButton* b = viewer_->discard_button()) b->pressed.connect(this, [this] { _on_discard_pressed(); });
        if (BaseButton* b = viewer_->consume_button()) b->pressed.connect(this, [this] { _on_food(); });
        if (BaseButton* b = viewer_->inspect_button()) b->pressed.connect(this, [this] { _on_inspect(); });
    }
    if (item_viewer_) item_viewer_->view.connect(this, [this](Variant r) { _on_item_viewer_view(r); });
    // Its captions are its own to translate, whatever the host does with its tree.
    Translate::translate_nodes(language_of(*this), *this);

    parts_.park(left_, {AWAY, 0});
    parts_.park(viewer_, {0, -AWAY});
    parts_.park(right_, {-AWAY, 0});

    Globals* g = globals_of(*this);
    if (!g) return;
    g->active = true;
    if (filter_) filter_->hide();
    home_storage::ensure_lists(*g);
    if (const Node* scene = tree() ? tree()->current_scene() : nullptr) {
        // The scene's name becomes the key of the street's box. In a scene that isn't a begging
        // street, parent is left as it was.
        const auto& streets = Globals::begging_streets();
        if (std::find(streets.begin(), streets.end(), scene->name()) != streets.end()) parent = scene->name();
    }
    g->update_settings_data();
}

// Returns a reference into the stored data, so assigning to it changes the list itself. Globals
// must exist; reload_inventories tests that before calling. If the street or its box can't be
// found, begging mode falls back to the home storage.
Variant& FoodStorage::right_list() {
    Globals& g = *globals_of(*this);
    if (begging_mode && parent)
        if (Variant* box = home_storage::box(g, *parent)) return *box;
    return home_storage::storage(g);
}

void FoodStorage::slide(bool in) { parts_.slide_all(*this, in, SLIDE_SECONDS, Trans::Sine); }

// One call both opens and closes: showing is flipped, and the contents are reloaded in either
// direction.
void FoodStorage::show_inventory(bool begging) {
    if (!globals_of(*this)) return;
    begging_mode = begging;
    curr_storage = nullptr;
    // The old selection is dropped before the reload, but a pane still remembers its last code and
    // may select that food again while it is rebuilt.
    clear_selection();
    if (viewer_) viewer_->reset_viewer();
    if (right_) {
        // The box is a soggy carton on the pavement; the home storage a cupboard.
        if (auto* frame = right_->get_node_as<Panel>("Frame"))
            frame->set_texture(begging ? "inventory/box_frame" : "inventory/storage_frame");
        if (auto* title = right_->get_node_as<Label>("Title"))
            title->set_text(Translate::translate_text(language_of(*this), begging ? "Begging box" : "Storage"));
    }
    reload_inventories();
    showing = !showing;
    if (filter_) filter_->set_visible(showing);
    slide(showing);
}

// The order matters: pages are cut first, then the page index is limited to them, then the cells
// are drawn. The last step can emit clicked and so re-enter food_clicked, when the pane's
// remembered code is on the page.
void FoodStorage::rebuild(ItemGallery* pane, const Variant& list) {
    if (!pane) return;
    pane->create_inventory_pages(list);
    pane->update_pagination();
    pane->update_page(list);
}

void FoodStorage::reload_inventories() {
    Globals* g = globals_of(*this);
    if (!g) return;
    active_storage = nullptr;
    rebuild(left_, g->game_data["inventory"]);
    Variant& home = home_storage::storage(*g);
    // The home list is put in order even when the right pane shows a box.
    home = update_inventory_order(home.arr());
    Variant& list = right_list();
    // Comparing addresses tells whether both references are the same list, which then isn't
    // ordered a second time.
    if (&list != &home) list = update_inventory_order(list.arr());
    rebuild(right_, list);
    // Even if the caller cleared the selection, the rebuilds above may have set a new one through
    // clicked. This settles which pane keeps it.
    if (!active_item.is_null()) reset_active_item();
}

// Prefers the pane of the last move, so that an equal food there can be moved again with the next
// press. Without such a food, the selection is cleared and both panes are redrawn, which may
// select by code again.
void FoodStorage::reset_active_item() {
    ItemGallery* pane = curr_storage;
    // new_inv holds one record for a stacked kind, so this asks whether the kind's representative
    // equals the remembered record.
    if (pane && !pane->active_item.is_null() && count_equal(Variant(pane->new_inv), pane->active_item) > 0) {
        for (ItemCell* c : pane->cells())
            if (c->info == pane->active_item) {
                food_clicked(c, c->info, pane);
                return;
            }
        // The record exists but has no cell on the current page, so the selection is left as it
        // is.
        return;
    }
    clear_selection();
    curr_storage = nullptr;
    Globals* g = globals_of(*this);
    rebuild(left_, g->game_data["inventory"]);
    rebuild(right_, right_list());
}

// The record and its cell are cleared together, so that no button acts on half a selection.
void FoodStorage::clear_selection() {
    active_item = Variant();
    active_item_node = NodeRef<ItemCell>();
}

void FoodStorage::food_clicked(ItemCell* cell, const Variant& record, ItemGallery* pane) {
    if (!cell || !pane) return;
    active_item = record;
    // The cells are freed when a page is redrawn, so the cell is held through a NodeRef and tested
    // again before inspecting.
    active_item_node = NodeRef<ItemCell>(cell);
    active_storage = pane;
    // The pane keeps its own copy, which outlives clear_selection: the record serves
    // reset_active_item, the code serves update_page.
    pane->active_item = record;
    pane->active_item_name = record.at(1).str();
    if (!viewer_) return;
    viewer_->update_viewer(cell);
    BaseButton* action = viewer_->consume_button();
    if (pane == left_) {
        viewer_->set_action_label("Store");
        // Hidden because _on_food refuses to put anything into a begging box. The other branch
        // shows the button again, since an earlier click may have hidden it.
        if (action) action->set_visible(!begging_mode);
    } else {
        viewer_->set_action_label("Retrieve");
        if (action) action->show();
    }
    // The labels above are set in English, so the translation has to follow them.
    Translate::translate_nodes(language_of(*this), *viewer_);
}

void FoodStorage::_on_food() {
    Globals* g = globals_of(*this);
    Save* save = Save::of(*this);
    if (!g || active_item.is_null() || !active_storage) return;
    if (!save) {
        log_warning("storage panel: there is no save service; nothing moves");
        return;
    }
    const Variant record = active_item;
    if (active_storage == left_) {
        if (begging_mode) return;  // nothing is put into a begging box
        // Noted just on success. If one of three equal records is stored, the left pane comes back
        // with x2 and the same food selected, ready for another press.
        if (home_storage::store(*g, *save, record)) curr_storage = left_;
    } else {
        // Begging mode without a known street takes from the home storage, in step with
        // right_list.
        const bool moved = begging_mode && parent ? home_storage::retrieve_from_box(*g, *save, *parent, record)
                                                  : home_storage::retrieve(*g, *save, record);
        if (moved) curr_storage = right_;
    }
    // Cleared before the reload, so a food that has left its list doesn't stay selected when
    // nothing replaces it.
    clear_selection();
    if (viewer_) viewer_->reset_viewer();
    reload_inventories();
}

void FoodStorage::_on_inspect() {
    Globals* g = globals_of(*this);
    ItemCell* cell = active_item_node.get();
    // Inspecting is off during a new game, and the cell may have been freed since it was clicked.
    if (!g || g->new_game || !cell || !item_viewer_) return;
    item_viewer_->inspect = true;
    item_viewer_->show_item(cell);
}

// Removes the record from the list its pane shows: the inventory, the street's box or the home
// storage. curr_storage isn't touched, so it still names the pane of the last move.
void FoodStorage::_on_discard_pressed() {
    Globals* g = globals_of(*this);
    if (!g || active_item.is_null() || !active_storage) return;
    const Variant record = active_item;
    if (active_storage == left_) {
        if (Variant* inventory = g->game_data.find("inventory")) home_storage::discard_from_list(*inventory, record);
    } else if (begging_mode && parent) {
        home_storage::discard_from_list(right_list(), record);
    } else {
        home_storage::discard_from_storage(*g, record);
    }
    clear_selection();
    if (viewer_) viewer_->reset_viewer();
    reload_inventories();
}

void FoodStorage::_on_item_viewer_view(const Variant& record) {
    Model* m = Model::of(*this);
    if (m && notes_) notes_->show_note(paper_note_text(m->progression(), record));
}

}  // namespace rudoz
