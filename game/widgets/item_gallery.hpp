#pragma once
// The inventory pager (`item_gallery`): a list of item records as a grid of
// cells, eight to a page, equal foods stacked into one cell with a count, and
// a page bar of seven numbered buttons between Prev and Next. It changes no
// list but one: it regroups the game record's inventory by kind whenever it
// relabels its page bar, so the next rebuild shows the kinds together.
//
// Hosts call create_inventory_pages, update_pagination and update_page, in that
// order, after every change of the list.
//
// Scene "game/widgets/item_gallery"; nodes: FoodItem (the template cell, an
// ItemCell), GridBox (the cells), PageButton (the template page button),
// RowBox (the seven page buttons), Prev and Next.
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "game/widgets/item_cell.hpp"
#include "game/widgets/page_bar.hpp"

namespace rudoz {

class ItemGallery : public Control {
    RUDOZ_NODE(ItemGallery, Control)
public:
    static void bind_type(TypeBuilder<ItemGallery>& t);
    static constexpr size_t PER_PAGE = 8;
    static constexpr int PAGE_BUTTONS = PAGE_BAR_BUTTONS;
    static constexpr const char* PAPER = "crumpledpaper";

    ItemGallery() { set_mouse_filter(MouseFilter::Pass); }

    // Page number -> the records shown on it, one per cell.
    std::vector<Array> gallery_arr;
    // Item code -> records of that code in the list (1 for crumpled paper).
    Dictionary item_count;
    // The records shown, one per cell, in list order.
    Array new_inv;
    int64_t page_idx = 0;
    // The host's selection: its kind is selected again after a rebuild.
    std::string active_item_name;
    Variant active_item;

    void create_inventory_pages(const Variant& list);
    void create_inventory_pages();
    void update_pagination();
    void update_page(const Variant& list);
    void update_page();

    // A cell was pressed, or the pager selected the host's kind again.
    Signal<ItemCell*, Variant> clicked;
    // The page was shown: the re-selected cell, or nullptr.
    Signal<ItemCell*> page;

    void _on_Prev_pressed();
    void _on_Next_pressed();
    void go_to_page(int64_t index);

    int64_t page_count() const { return int64_t(gallery_arr.size()); }
    std::vector<ItemCell*> cells() const;
    BaseButton* page_button(int i) const;  // 1..7
    BaseButton* prev_button() const { return prev_; }
    BaseButton* next_button() const { return next_; }
    // The caption of a page button.
    static std::string caption(const BaseButton* b);

protected:
    void ready() override;

private:
    const Variant& inventory() const;
    void clamp_page();
    ItemCell* template_ = nullptr;
    Control* grid_ = nullptr;
    Control* row_ = nullptr;
    BaseButton* prev_ = nullptr;
    BaseButton* next_ = nullptr;
    std::vector<BaseButton*> buttons_;
};

}  // namespace rudoz
