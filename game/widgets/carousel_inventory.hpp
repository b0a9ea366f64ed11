#pragma once
// The carousel inventory (`inventoryv_2`, node "inventoryv2" of a play scene):
// a strip of nine slots with one slot per kind of food carried, the chosen
// kind in the centre, a select toggle on the centre slot and a yes/no prompt.
// It eats nothing itself: on "yes" it hands the chosen record to its host
// (`item_release`) and asks for the eating step (`action` with "item", true).
// It rebuilds only on creation and after a "yes".
//
// Scene "game/widgets/inventoryv2"; nodes: Panel/Control with the slots "-4"
// .. "4" (each with a count Label; "0" also holds the toggle "select"),
// AnimDeck ("intro"), Panel/Item (the picture food, the prompt Label and the
// answer buttons "yes" and "no"), Panel/up and Panel/down with their glows
// Panel/up_glow and Panel/down_glow, filter and close.
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

class InventoryV2 : public Control {
    RUDOZ_NODE(InventoryV2, Control)
public:
    static void bind_type(TypeBuilder<InventoryV2>& t);
    static constexpr int SLOTS = 4;  // slots -4 .. 4
    static constexpr double STEP_SECONDS = 0.2;
    InventoryV2() { set_mouse_filter(MouseFilter::Ignore); }

    // The first record of each item code, in inventory order.
    Array entries;
    Dictionary counts;
    int64_t centre = 0;
    Variant chosen;
    std::string chosen_picture;
    bool shown = false;
    bool hold_prev = false;
    bool hold_next = false;

    void show_inventory(bool show);
    void update_inventory();
    void update_inventory_order();
    // The prompt of the centre food for this host ("Do you want to eat this?").
    std::string prompt() const;

    Signal<Variant> item_release;
    Signal<Variant, bool> action;
    Signal<bool> inventory;
    Signal<std::string> tutorial;

    void _on_select_toggled(bool on);
    void _on_close_pressed();
    void _on_AnimDeck_animation_finished(const std::string& name);
    void answer(const std::string& name);

    Control* slot(int k) const;
    BaseButton* select() const { return select_; }
    BaseButton* up() const { return up_; }
    BaseButton* down() const { return down_; }
    Control* item_panel() const { return item_panel_; }
    Label* prompt_label() const { return prompt_; }
    bool stepping() const { return step_prev_ || step_next_; }

protected:
    void ready() override;
    void process(double delta) override;

private:
    struct Look {
        Vector2 position;
        Vector2 scale;
        Color modulate;
    };
    void refill();
    void navigation();
    void record_looks();
    void restore_looks();
    void step(int direction);
    bool first_game_before_hunger() const;
    bool tutorial_done(const std::string& key) const;
    std::string parent_name() const;

    std::vector<Look> looks_;
    std::vector<std::shared_ptr<Tween>> slides_;
    bool step_prev_ = false;
    bool step_next_ = false;
    BaseButton* select_ = nullptr;
    BaseButton* up_ = nullptr;
    BaseButton* down_ = nullptr;
    Control* item_panel_ = nullptr;
    Label* prompt_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    Control* filter_ = nullptr;
};

}  // namespace rudoz
