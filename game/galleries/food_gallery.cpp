/*
 * Sorts the price list into price tabs once, when the node becomes ready, and from then on fills
 * the grid with copies of a hidden cell template. open_tab cuts a tab's foods into pages,
 * update_pages sets the page bar, and draw_grid fills the grid and relabels the tabs; go_to_page
 * joins that path with the pages already cut. Whether a food is found is asked of the progression
 * at draw time and not stored, so show_panel redraws before it slides. The shown and sliding flags
 * make show_panel a toggle that cannot be reversed in mid-slide.
 */
#include "game/galleries/food_gallery.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/galleries/gallery_found.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/page_bar.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"
#include "model/wallet.hpp"
#include "text/translate.hpp"

namespace rudoz {

// The setter refuses a value that is not a string by returning false, and the cell then keeps its
// old code.
void FoodCell::bind_type(TypeBuilder<FoodCell>& t) {
    t.property(
        "code", PropType::String, [](const FoodCell& c) { return Variant(c.code); },
        [](FoodCell& c, const Variant& v) {
            if (!v.is_string()) return false;
            c.code = v.str();
            return true;
        });
}

// show_panel is bound as a method because the gallery menu calls it by that name on the node,
// without knowing this class.
void FoodGallery::bind_type(TypeBuilder<FoodGallery>& t) {
    t.method("show_panel", &FoodGallery::show_panel)
        .handler("_on_test_pressed", &FoodGallery::_on_test_pressed)
        .handler("_on_close_pressed", &FoodGallery::_on_close_pressed)
        .handler("_on_Prev_pressed", &FoodGallery::_on_Prev_pressed)
        .handler("_on_Next_pressed", &FoodGallery::_on_Next_pressed);
}

// 50 and 300 give "50" and "300". 250 leaves a remainder of 50, 10100 is above the limit and 0
// fails the price > 0 test, so all three go to the special tab, as does "crumpledpaper" whatever
// it costs.
std::string FoodGallery::tab_of(const std::string& code, int64_t price) {
    const bool priced = (price % 100 == 0 && price > 0) || price == 50;
    return priced && price <= 10000 && code != "crumpledpaper" ? std::to_string(price) : SPECIAL_TAB;
}

// If one of the checked nodes is missing, this stops before the tabs are built; tabs stays empty
// and open_tab then returns at once.
void FoodGallery::ready() {
    panel_ = get_node_as<Control>("Panel");
    column_ = get_node_as<Control>("Panel/ScrollBox/ColumnBox");
    grid_ = get_node_as<Control>("Panel/GridBox");
    tab_template_ = get_node_as<BaseButton>("ListButton");
    cell_template_ = get_node_as<FoodCell>("FoodItem");
    viewer_ = get_node_as<FoodViewer>("ItemViewer");
    filter_ = get_node_as<Control>("filter");
    prev_ = get_node_as<BaseButton>("Panel/Prev");
    next_ = get_node_as<BaseButton>("Panel/Next");
    if (!panel_ || !column_ || !grid_ || !tab_template_ || !cell_template_ || !viewer_ || !filter_) {
        log_error("food gallery: the scene lacks some of its nodes");
        return;
    }
    tab_template_->hide();
    cell_template_->hide();
    // The resting places must be read before the shift below, since show_panel computes both ends
    // of the slide from them. Closed, the panel waits 1000 to the right of its place and the
    // viewer 1000 above its own.
    panel_place_ = panel_->position();
    viewer_place_ = viewer_->position();
    panel_->set_position(panel_place_ + Vector2{AWAY, 0});
    viewer_->set_position(viewer_place_ - Vector2{0, AWAY});
    // Transparent as well as hidden, because show_panel fades the backdrop from whatever modulate
    // it has at that moment.
    filter_->set_modulate(Color{1, 1, 1, 0});
    filter_->hide();
    if (Node* pages = get_node("Panel/Pages"))
        for (Node* n : pages->children())
            if (auto* b = dynamic_cast<BaseButton*>(n)) {
                page_buttons_.push_back(b);
                // The caption is read at the press, not here, so the button follows whatever
                // number it shows by then. "3" leads to page index 2; an empty caption or one with
                // anything but digits does nothing.
                b->pressed.connect(this, [this, b] {
                    const std::string text = page_button_caption(b);
                    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
                        go_to_page(std::stoll(text) - 1);
                });
            }
    if (Node* test = get_node("Panel/Test")) {
        // Without Globals the Test button is hidden, the same as outside dev mode.
        const Globals* g = globals_of(*this);
        test->set("visible", Variant(g && g->dev_mode));
    }
    // Must come before build_tabs, or the new buttons and cells would be freed too. The old ones
    // remain children for a while after queue_free, which is why tab_buttons and cells skip queued
    // nodes.
    for (Node* old : column_->children()) old->queue_free();
    for (Node* old : grid_->children()) old->queue_free();
    build_tabs();
    Translate::translate_nodes(language_of(*this), *this);
}

// With no Model nothing counts as found, so the whole gallery is drawn locked.
bool FoodGallery::found(const std::string& code) const {
    const Model* m = Model::of(*this);
    return m && gallery::food_indexed(m->progression(), code);
}

// 0 stands for an unknown code, a missing Model and a food without an amount in the list alike;
// draw_grid shows neither number nor coins for it.
int64_t FoodGallery::amount_of(const std::string& code) const {
    const Model* m = Model::of(*this);
    const auto id = find_item(code);
    if (!m || !id) return 0;
    return m->vender().dynamiclist.amount_of(*id).value_or(0);
}

void FoodGallery::build_tabs() {
    tabs.clear();
    Tab special{SPECIAL_TAB, {}};
    for (ItemId id : Vender::pricelist()) {
        const std::string code(item_code(id));
        const std::string key = tab_of(code, item_price(id));
        if (key == SPECIAL_TAB) {
            special.foods.push_back(code);
            continue;
        }
        auto it = std::find_if(tabs.begin(), tabs.end(), [&](const Tab& t) { return t.key == key; });
        if (it == tabs.end()) {
            tabs.push_back({key, {}});
            // push_back may move the vector's storage, so the iterator from the search is taken
            // anew.
            it = tabs.end() - 1;
        }
        it->foods.push_back(code);
    }
    if (!special.foods.empty()) tabs.push_back(std::move(special));
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto copy = tab_template_->duplicate();
        // The raw pointer stays usable after the move below, which hands the button over to the
        // column.
        auto* b = static_cast<BaseButton*>(copy.get());
        b->set_name(tabs[i].key);
        b->show();
        if (auto* l = b->get_node_as<Label>("Label")) l->set_text(tabs[i].key);
        column_->add_child_node(std::move(copy));
        // The press holds an index, so the tabs must keep their order once the buttons exist.
        b->pressed.connect(this, [this, i] { open_tab(i); });
    }
    if (!tabs.empty()) open_tab(0);
}

// Buttons come in the order build_tabs added them, so button i belongs to tabs[i]. open_tab and
// refresh_tab_labels rely on this, and a button still waiting for deletion would shift the match.
std::vector<BaseButton*> FoodGallery::tab_buttons() const {
    std::vector<BaseButton*> out;
    if (!column_) return out;
    for (Node* n : column_->children())
        if (auto* b = dynamic_cast<BaseButton*>(n); b && !b->is_queued_for_deletion()) out.push_back(b);
    return out;
}

void FoodGallery::open_tab(size_t index) {
    if (index >= tabs.size()) return;
    open_tab_index = index;
    const std::vector<BaseButton*> buttons = tab_buttons();
    // The open tab's button is disabled and the others enabled, which also marks the open one.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->set_disabled(i == index);
    pages.clear();
    const std::vector<std::string>& foods = tabs[index].foods;
    for (size_t i = 0; i < foods.size(); ++i) {
        // A page starts at foods 0, 12, 24 and so on: 25 foods make pages of 12, 12 and 1.
        if (i % PER_PAGE == 0) pages.emplace_back();
        pages.back().push_back(foods[i]);
    }
    page_idx = 0;
    update_pages();
    draw_grid();
}

// page_idx counts from 0 while the page bar is given a number counted from 1.
void FoodGallery::update_pages() {
    show_page_bar(page_buttons_, prev_, next_, int64_t(pages.size()), page_idx + 1);
}

void FoodGallery::go_to_page(int64_t index) {
    // Prev on the first page asks for -1 and Next on the last for pages.size(); both end here with
    // the page unchanged.
    if (index < 0 || index >= int64_t(pages.size())) return;
    page_idx = index;
    update_pages();
    draw_grid();
}

std::vector<FoodCell*> FoodGallery::cells() const {
    std::vector<FoodCell*> out;
    if (!grid_) return out;
    for (Node* n : grid_->children())
        if (auto* c = dynamic_cast<FoodCell*>(n); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

void FoodGallery::draw_grid() {
    if (!grid_ || !cell_template_) return;
    // A cell may be the sender of the press that led here: freed at the end of the frame.
    for (FoodCell* c : cells()) {
        c->hide();
        c->queue_free();
    }
    const std::string lang = language_of(*this);
    // With no pages the old cells are still cleared and the tab labels still refreshed.
    if (size_t(page_idx) < pages.size())
        for (const std::string& code : pages[size_t(page_idx)]) {
            auto copy = cell_template_->duplicate();
            auto* cell = static_cast<FoodCell*>(copy.get());
            cell->set_name(code);
            cell->code = code;
            cell->info = Array{int64_t(0), code, Dictionary{}};
            // One answer decides the tint, the lock, the button and the amount. An unfound food
            // gets amount 0, so its price in coins is not given away.
            const bool lit = found(code);
            if (TextureRect* pic = cell->pic_box()) {
                pic->set_texture(tree() ? item_texture(*tree(), code) : std::string());
                pic->set_modulate(lit ? Color{1, 1, 1, 1} : *Color::parse("#000000de"));
            }
            if (Control* lock = cell->lock()) lock->set_visible(!lit);
            if (BaseButton* b = cell->button()) b->set_visible(lit);
            const int64_t amount = lit ? amount_of(code) : 0;
            if (Label* l = cell->count_label()) {
                l->set_text(std::to_string(amount));
                l->set_visible(amount > 0);
            }
            cell->show();
            grid_->add_child_node(std::move(copy));
            lay_out_coins(cell, amount);
            if (BaseButton* b = cell->button()) b->pressed.connect(cell, [this, cell] { pressed(cell); });
            // Cells are made anew at each draw, after the pass over the whole gallery in ready, so
            // they need their own translation.
            Translate::translate_nodes(lang, *cell);
        }
    // Done at each draw because a food obtained since the last one may unlock its tab's label.
    refresh_tab_labels();
}

void FoodGallery::lay_out_coins(FoodCell* cell, int64_t amount) {
    Node* row = cell->coins();
    if (!row || !tree()) return;
    for (Node* old : row->children()) old->queue_free();
    if (amount <= 0) return;
    // The amount as coins, largest first, as a greedy hand would count it out.
    std::vector<int64_t> denoms;
    // 13 is kept out of the list handed to the split, so no coin of that value is laid.
    for (int64_t d : wallet::denominations())
        if (d != 13) denoms.push_back(d);
    const Dictionary split = wallet::count_denominations(amount, denoms);
    int64_t laid = 0;
    for (const auto& [key, count] : split) {
        // laid runs on across denominations, so the limit of 8 is for the whole row: counts of 5
        // and 6 lay 5 and then 3. It also sets the place, the third coin standing at x 80.
        for (int64_t i = 0; i < count.as_int() && laid < MAX_COINS; ++i, ++laid) {
            std::unique_ptr<Node> coin = make_display_coin(*tree(), key.as_int());
            // Leaves the inner loop only: the next denomination is still tried, and as laid did
            // not advance, no gap is left in the row.
            if (!coin) break;
            if (auto* c = dynamic_cast<CanvasItem*>(coin.get())) c->set_position({double(laid) * 40.0, 0});
            row->add_child_node(std::move(coin));
        }
    }
}

void FoodGallery::refresh_tab_labels() {
    const std::vector<BaseButton*> buttons = tab_buttons();
    for (size_t i = 0; i < buttons.size() && i < tabs.size(); ++i) {
        bool any = false;
        for (const std::string& code : tabs[i].foods) any = any || found(code);
        if (auto* l = buttons[i]->get_node_as<Label>("Label")) l->set_text(any ? tabs[i].key : LOCKED_TAB);
    }
}

void FoodGallery::pressed(FoodCell* cell) {
    // Asked again here, so a press on a cell that is not found has no effect even if its button
    // can be reached.
    if (!viewer_ || !found(cell->code)) return;
    viewer_->update_viewer(cell);
    if (Control* column = viewer_->column()) column->hide();
}

void FoodGallery::show_panel() {
    const Globals* g = globals_of(*this);
    if (!panel_ || !viewer_ || !filter_ || (g && g->new_game)) return;
    // Comes before the sliding check, so a call during a slide still refreshes the cells but does
    // not turn the slide round.
    draw_grid();
    if (sliding) return;
    filter_->show();
    sliding = true;
    // shown changes only when a slide ends, so here it still tells the state being left.
    const bool opening = !shown;
    if (opening) viewer_->update_viewer(nullptr);
    if (tween_) tween_->kill();
    tween_ = create_tween();
    tween_->set_parallel(true);
    tween_->tween_property(viewer_, "position", to_variant(opening ? viewer_place_ : viewer_place_ - Vector2{0, AWAY}),
                           SLIDE_SECONDS)
        .trans(Trans::Spring)
        .ease(Ease::Out);
    tween_->tween_property(panel_, "position", to_variant(opening ? panel_place_ : panel_place_ + Vector2{AWAY, 0}),
                           SLIDE_SECONDS)
        .trans(Trans::Spring)
        .ease(Ease::Out);
    tween_->tween_property(filter_, "modulate", to_variant(opening ? Color{0.4, 0.4, 0.4, 1} : Color{1, 1, 1, 0}),
                           FADE_SECONDS);
    // Takes the callback out of the parallel group so that it follows the slide. sliding must hold
    // until then, and the backdrop may be hidden only once it has faded.
    tween_->set_parallel(false);
    tween_->tween_callback([this, opening] {
        sliding = false;
        shown = opening;
        if (!opening) filter_->hide();
    });
}

}  // namespace rudoz
