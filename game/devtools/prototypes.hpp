#pragma once
// Two prototype scenes that stand apart from the game; nothing leads to them.
//
// ChangerScene ("game/changer_scene"): the girl walks up to a board that shows
// a fixed sum of 458 yen as coins of the sprite bank "money" (group "yen")
// scattered on it. The board's animations call `spawn_coins`, `grab_board` and
// `fade_money`; the take button plays "Board/Anim2". It touches no wallet.
// Nodes: Character/Girl, Character/Start, Character/End, Board/Anim,
// Board/Anim2, Board/Center, money, HUD/Amount, Take.
//
// MotherScene ("game/mother_scene"): the girl gives foods from the first
// inventory "Inventory" to her mother, which fills the mother's hunger; the
// mother button starts a one-line talk, the street button leaves for the main
// street. Nodes: action_box, dialogue_ui, HUD, Inventory, InventoryButton,
// Mother, Street.
#include <cstdint>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"
#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class ChangerScene : public Node2D {
    RUDOZ_NODE(ChangerScene, Node2D)
public:
    static void bind_type(TypeBuilder<ChangerScene>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/changer_scene";
    static constexpr int64_t BOARD_SUM = 458;

    Vector2 pos_start, pos_end;
    int64_t current_amount = 0;

    void spawn_coins() { show_currency(BOARD_SUM, "yen"); }
    void show_currency(int64_t amount, const std::string& group);
    void grab_board();
    void fade_money();
    void _on_Take_pressed();
    void write_amount();

protected:
    void ready() override;

private:
    Rng rng_;
};

class MotherScene : public Node2D {
    RUDOZ_NODE(MotherScene, Node2D)
public:
    static void bind_type(TypeBuilder<MotherScene>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/mother_scene";
    static constexpr const char* STREET = "game/locations/main";

    // The mother's own hunger, which the gifts fill (this scene's alone).
    int64_t mother_hunger = 0;
    // The last cell pressed: {"cell", "data", "place"}; empty after each gift.
    Dictionary active_item_data;

    void _on_inventory_item_release(Node* cell, const Variant& data, int64_t place);
    void _action_done(const Variant& code, bool confirmed);
    void _on_InventoryButton_pressed();
    void _on_Mother_pressed();
    void _on_Street_pressed();
    void _on_dialogue_ui_finished(const Variant& outcome);

protected:
    void ready() override;

private:
    Rng rng_;
    NodeRef<Node> active_cell_;
};

}  // namespace rudoz
