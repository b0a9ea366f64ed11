#pragma once
// The food gallery `foodgallery` (scene "game/items/foodgallery"): every food
// of the price list in tabs by price, twelve to a page on the seven-button
// page bar. A food stays dark and locked until it has been obtained once; a
// found food shows its picture and the coin amount that buys it in the
// current coin-amount list (written, and laid out as coins), and pressing it
// shows it in a read-only food viewer. It slides in over a dimmed backdrop;
// the gallery menu's Food button and the panel's close button toggle it.
//
// Nodes: Panel with ScrollBox/ColumnBox (the tabs), GridBox, Pages (seven page
// buttons), Prev, Next, Close and Test; the templates ListButton (with Label)
// and FoodItem (a FoodCell: PicBox, Button, Label, Lock, Coins); ItemViewer
// (a food viewer); filter, the backdrop.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "game/widgets/item_cell.hpp"

namespace rudoz {

class FoodViewer;

// One cell of the food gallery: an item cell that also names its item code.
class FoodCell : public ItemCell {
    RUDOZ_NODE(FoodCell, ItemCell)
public:
    static void bind_type(TypeBuilder<FoodCell>& t);
    std::string code;
    Control* lock() const { return get_node_as<Control>("Lock"); }
    Node* coins() const { return get_node("Coins"); }
};

class FoodGallery : public Control {
    RUDOZ_NODE(FoodGallery, Control)
public:
    static void bind_type(TypeBuilder<FoodGallery>& t);
    FoodGallery() { set_mouse_filter(MouseFilter::Ignore); }

    static constexpr size_t PER_PAGE = 12;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double AWAY = 1000;
    static constexpr const char* SPECIAL_TAB = "?????";
    static constexpr const char* LOCKED_TAB = "???";
    // Coins laid out under a found food's amount, at most.
    static constexpr int64_t MAX_COINS = 8;

    // The tab of a food of this code and price: its price for 50 and the
    // hundreds up to 10000, the special tab for every other food.
    static std::string tab_of(const std::string& code, int64_t price);

    struct Tab {
        std::string key;
        std::vector<std::string> foods;
    };
    std::vector<Tab> tabs;
    size_t open_tab_index = 0;
    std::vector<std::vector<std::string>> pages;
    int64_t page_idx = 0;
    bool shown = false;
    bool sliding = false;

    void show_panel();
    void open_tab(size_t index);
    void draw_grid();
    void go_to_page(int64_t index);
    bool found(const std::string& code) const;
    // The first amount of the coin-amount list that buys the food, or 0.
    int64_t amount_of(const std::string& code) const;

    void _on_test_pressed() { show_panel(); }
    void _on_close_pressed() { show_panel(); }
    void _on_Prev_pressed() { go_to_page(page_idx - 1); }
    void _on_Next_pressed() { go_to_page(page_idx + 1); }

    std::vector<FoodCell*> cells() const;
    std::vector<BaseButton*> tab_buttons() const;
    const std::vector<BaseButton*>& page_buttons() const { return page_buttons_; }
    BaseButton* prev_button() const { return prev_; }
    BaseButton* next_button() const { return next_; }
    FoodViewer* viewer() const { return viewer_; }
    Control* panel() const { return panel_; }

protected:
    void ready() override;

private:
    void build_tabs();
    void update_pages();
    void refresh_tab_labels();
    void lay_out_coins(FoodCell* cell, int64_t amount);
    void pressed(FoodCell* cell);
    Control* panel_ = nullptr;
    Control* column_ = nullptr;
    Control* grid_ = nullptr;
    BaseButton* tab_template_ = nullptr;
    FoodCell* cell_template_ = nullptr;
    FoodViewer* viewer_ = nullptr;
    Control* filter_ = nullptr;
    BaseButton* prev_ = nullptr;
    BaseButton* next_ = nullptr;
    std::vector<BaseButton*> page_buttons_;
    Vector2 panel_place_;
    Vector2 viewer_place_;
    std::shared_ptr<Tween> tween_;
};

}  // namespace rudoz
