#pragma once
// The tree that clones, `game/item_cloner` (place key "everythingtree"):
// the player gives it one item from the inventory, it holds the item for a
// time drawn from the item's price, and then gives it back with a copy. The
// job lives in `cloner_queue` of Progression (clone_jobs.hpp), so it keeps
// counting in every scene and is saved with the progress block; the scene
// only shows one clone panel per job. The tree holds one job at a time.
//
// Nodes: BG (TheTree with Outline, and the hover button "Tree" over it),
// ItemGallery (the pager), FoodViewer (ColumnBox/Consume labelled "Clone",
// ColumnBox/Inspect), ItemViewer, filter, dialogue_ui, ClonePanel (the
// hidden template), ScrollBox/RowBox (the panels), UI/map, UI/inventory_close.
//
// ClonePanel nodes: Progress (a bar, with PicBox and Label), Done, Timer.
#include <cstdint>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class ItemCell;
class ItemGallery;
class FoodViewer;
class Label;
class ProgressBar;
class TextureRect;
class BaseButton;

class ClonePanel : public Control {
    RUDOZ_NODE(ClonePanel, Control)
public:
    static void bind_type(TypeBuilder<ClonePanel>& t);
    ClonePanel() { set_mouse_filter(MouseFilter::Pass); }

    static constexpr double REFRESH_SECONDS = 0.5;
    static constexpr const char* COMPLETE = "CLONE COMPLETE!";

    std::string id;
    // The job was collected: the host rebuilds its pager.
    Signal<> new_item;

    void refresh();
    void _on_Done_pressed();
    bool complete() const { return complete_; }
    bool broken() const { return broken_; }

protected:
    void ready() override;

private:
    bool complete_ = false;
    bool broken_ = false;
};

class ItemCloner : public Node2D {
    RUDOZ_NODE(ItemCloner, Node2D)
public:
    static void bind_type(TypeBuilder<ItemCloner>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/item_cloner";
    static constexpr double SLIDE_SECONDS = 0.3;

    bool inventory_open = false;
    // The picked cell, gone when its page is turned or the pager rebuilt.
    NodeRef<ItemCell> active_item;
    Variant active_item_data;

    void _on_Tree_pressed();
    void _on_Tree_mouse_entered() { set_outline(true); }
    void _on_Tree_mouse_exited() { set_outline(false); }
    void _on_inventory_close_pressed() { toggle_inventory(); }
    void _on_ItemGallery_clicked(ItemCell* cell, const Variant& record);
    void _on_consume_pressed();  // "Clone"
    void _on_inspect_pressed();
    void _on_map_pressed();
    void _on_dialogue_ui_finished(const Variant& outcome);

    void toggle_inventory();
    // Starts the job for the selected item.
    void add_cloner();
    ClonePanel* make_clone_panel(const std::string& id);
    void rebuild_pager();
    size_t panel_count() const;

protected:
    void ready() override;

private:
    void set_outline(bool on);
    void hide_unused_buttons();
    ItemGallery* gallery() const;
    FoodViewer* viewer() const;
};

}  // namespace rudoz
