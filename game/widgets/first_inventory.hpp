#pragma once
// The first-generation inventory (`inventory`, node "Inventory" of the
// scene that still hosts it): six kinds of food a page, each with its count,
// and a yes/no panel for the kind pressed. Like the carousel it eats nothing:
// it reports the pressed kind (`item_release`) and the answer (`action`).
//
// `item_release` carries the pressed cell, a two-field record (the food's
// price and its code) and the cell's place on the page, the three values its
// host reads.
//
// Scene "game/widgets/inventory"; nodes: Control/Panel/GridBox, ItemTemp (the
// cell template: PicBox, count, Button), AnimDeck ("intro"),
// Control/Panel/Item (the large picture), Control/Panel/Itemname,
// Control/Panel/Desc, Control/Panel2 (a prompt Label and the answer buttons:
// "Yes" accepts, any other declines), and the buttons left, right and close.
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

class FirstInventory : public Control {
    RUDOZ_NODE(FirstInventory, Control)
public:
    static void bind_type(TypeBuilder<FirstInventory>& t);
    static constexpr int PER_PAGE = 6;
    FirstInventory() { set_mouse_filter(MouseFilter::Ignore); }

    int64_t page = 0;
    int64_t last_page = 0;
    // Item code -> records of it; the kinds in order of first appearance.
    Dictionary counts;
    std::vector<std::string> kinds;

    void show_inventory();
    void hide_inventory();
    void _on_left_pressed();
    void _on_right_pressed();
    void _on_close_pressed();
    void answer(const std::string& name);
    // The prompt for a kind in this host (fixed English texts).
    std::string prompt(const std::string& code) const;

    Signal<Node*, Variant, int64_t> item_release;
    Signal<Variant, bool> action;
    Signal<bool> inventory;
    Signal<std::string> tutorial;

    std::vector<Control*> cells() const;
    Control* answer_panel() const { return panel2_; }
    Label* prompt_label() const { return prompt_; }

protected:
    void ready() override;

private:
    void fill_page();
    void clear_grid();
    void pressed(Control* cell, const std::string& code, int64_t place);
    bool first_game_before_hunger() const;
    Control* grid_ = nullptr;
    Control* template_ = nullptr;
    Control* panel2_ = nullptr;
    Label* prompt_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
};

}  // namespace rudoz
