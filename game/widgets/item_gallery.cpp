/*
 * Groups a list of item records into stacks, cuts the stacks into pages and draws one page as
 * cells. create_inventory_pages fills gallery_arr and item_count, update_pagination fits page_idx
 * and the page bar to them, and update_page draws the cells, so a changed list needs the three
 * calls in that order. Turning a page repeats the last two on the pages already cut. Presses on
 * cells leave as clicked, which is also emitted after drawing when the remembered food is on the
 * page.
 */
#include "game/widgets/item_gallery.hpp"

#include "engine/log.hpp"
#include "engine/ui/label.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/page_bar.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/utilities.hpp"

namespace rudoz {

void ItemGallery::bind_type(TypeBuilder<ItemGallery>& t) {
    t.signal("clicked", &ItemGallery::clicked)
        .signal("page", &ItemGallery::page)
        .handler("_on_Prev_pressed", &ItemGallery::_on_Prev_pressed)
        .handler("_on_Next_pressed", &ItemGallery::_on_Next_pressed);
}

void ItemGallery::ready() {
    template_ = get_node_as<ItemCell>("FoodItem");
    grid_ = get_node_as<Control>("GridBox");
    row_ = get_node_as<Control>("RowBox");
    prev_ = get_node_as<BaseButton>("Prev");
    next_ = get_node_as<BaseButton>("Next");
    auto* page_template = get_node_as<BaseButton>("PageButton");
    if (!template_ || !grid_ || !row_ || !page_template)
        log_error("inventory pager: the scene lacks its cell, grid, page row or page button");
    if (template_) template_->hide();
    if (page_template) page_template->hide();
    if (!row_ || !page_template) return;
    // The buttons are made in the order 1, 2, 3, so button i is found at buttons_[i - 1].
    for (int i = 1; i <= PAGE_BUTTONS; ++i) {
        auto copy = page_template->duplicate();
        auto* b = static_cast<BaseButton*>(copy.get());
        b->set_name(std::to_string(i));
        b->show();
        row_->add_child_node(std::move(copy));
        // The caption is read when the button is pressed, not when it is made, so the number shown
        // at that moment counts: "4" leads to index 3. An empty caption does nothing; other text
        // has to start with a number for stoll.
        b->pressed.connect(this, [this, b] {
            const std::string text = caption(b);
            if (!text.empty()) go_to_page(std::stoll(text) - 1);
        });
        buttons_.push_back(b);
    }
}

std::string ItemGallery::caption(const BaseButton* b) { return page_button_caption(b); }

const Variant& ItemGallery::inventory() const {
    // A static empty array gives the function something to refer to when there is no Globals.
    static const Variant none = Array{};
    const Globals* g = globals_of(*this);
    return g ? g->game_data["inventory"] : none;
}

void ItemGallery::create_inventory_pages() { create_inventory_pages(inventory()); }

// The first record of a kind stands for its stack. Codes a, b, a give new_inv two entries in the
// order a, b, with counts 2 and 1.
void ItemGallery::create_inventory_pages(const Variant& list) {
    gallery_arr.clear();
    item_count.clear();
    new_inv.clear();
    for (const Variant& record : shown_records(list, "inventory pager")) {
        const std::string code = record.at(1).str();
        if (code == PAPER) {
            // Every paper holds its own note: never stacked.
            new_inv.push_back(record);
            // Set to 1 again for further papers, so that none of their cells shows a count.
            item_count[Key(code)] = 1;
        } else if (Variant* n = item_count.find(Key(code))) {
            *n = n->as_int() + 1;
        } else {
            item_count[Key(code)] = 1;
            new_inv.push_back(record);
        }
    }
    for (size_t i = 0; i < new_inv.size(); ++i) {
        // A page is opened just when an entry needs it: PER_PAGE entries fill one page, one more
        // starts a second, and an empty list leaves gallery_arr empty.
        if (i % PER_PAGE == 0) gallery_arr.emplace_back();
        gallery_arr.back().push_back(new_inv[i]);
    }
}

void ItemGallery::clamp_page() {
    // The list may have shrunk: the nearest earlier page that still exists.
    if (page_idx >= page_count()) page_idx = page_count() - 1;
    // With a page count of 0 the line above gives -1, so the lower limit has to be applied second.
    if (page_idx < 0) page_idx = 0;
}

void ItemGallery::update_pagination() {
    clamp_page();
    const int64_t n = page_count();
    // The page bar counts from 1, page_idx from 0.
    const int64_t c = page_idx + 1;
    show_page_bar(buttons_, prev_, next_, n, c);
    // The inventory is kept grouped by kind, whichever list this pager shows.
    if (Globals* g = globals_of(*this))
        if (Variant* inv = g->game_data.find("inventory"); inv && inv->is_array())
            *inv = update_inventory_order(inv->arr());
}

// The index may lie outside the range: Prev on the first page passes -1, which update_pagination
// brings back to 0. The pages aren't cut anew, so a changed list shows after
// create_inventory_pages has run.
void ItemGallery::go_to_page(int64_t index) {
    page_idx = index;
    update_pagination();
    update_page();
}

void ItemGallery::_on_Prev_pressed() { go_to_page(page_idx - 1); }
void ItemGallery::_on_Next_pressed() { go_to_page(page_idx + 1); }

std::vector<ItemCell*> ItemGallery::cells() const {
    std::vector<ItemCell*> out;
    if (!grid_) return out;
    // Cells waiting for deletion are still children of the grid and must not be taken for current
    // ones.
    for (Node* n : grid_->children())
        if (auto* c = dynamic_cast<ItemCell*>(n); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

// Takes the number from 1 as on the buttons, and gives null outside the range.
BaseButton* ItemGallery::page_button(int i) const {
    return i >= 1 && size_t(i) <= buttons_.size() ? buttons_[size_t(i - 1)] : nullptr;
}

void ItemGallery::update_page() { update_page(inventory()); }

// The list passed in isn't used: the cells come from gallery_arr. So a pager filled with another
// list keeps showing it while its pages are turned.
void ItemGallery::update_page(const Variant&) {
    // The cells may be the sender of the press that led here: freed at the end of the frame.
    for (ItemCell* c : cells()) {
        // Hidden at once, since the deferred deletion would leave the old cells visible beside the
        // new.
        c->hide();
        c->queue_free();
    }
    // With no pages the old cells are gone and neither clicked nor page is emitted.
    if (gallery_arr.empty() || !grid_ || !template_) return;
    // Repeated here because a caller may come without update_pagination, and the index is used
    // directly below.
    clamp_page();
    ItemCell* target = nullptr;
    for (const Variant& record : gallery_arr[size_t(page_idx)]) {
        const std::string code = record.at(1).str();
        auto copy = template_->duplicate();
        auto* cell = static_cast<ItemCell*>(copy.get());
        cell->set_name("cell" + std::to_string(grid_->child_count()));
        if (TextureRect* pic = cell->pic_box()) pic->set_texture(tree() ? item_texture(*tree(), code) : std::string());
        const int64_t count = item_count.get(Key(code), 1).as_int();
        if (Label* l = cell->count_label()) {
            l->set_text("x" + std::to_string(count));
            l->set_visible(count > 1);
        }
        cell->info = record;
        cell->show();
        grid_->add_child_node(std::move(copy));
        // The record is read from the cell at the time of the press, so a later change to info is
        // what gets sent.
        if (BaseButton* b = cell->button()) b->pressed.connect(cell, [this, cell] { clicked.emit(cell, cell->info); });
        // Several papers can share this code, and then the last one on the page is taken.
        if (!active_item_name.empty() && code == active_item_name) target = cell;
    }
    // Emitted after the loop, when the page is complete, because a handler may redraw this
    // gallery.
    if (target) clicked.emit(target, target->info);
    // Carries null when the remembered food isn't on this page.
    page.emit(target);
}

}  // namespace rudoz
