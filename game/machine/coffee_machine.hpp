#pragma once
// The coffee machine `game/locations/coffeemachine` (root "coffeemachine"),
// beside the dark street: coins buy credits through the coin slot "CoinSlot2"
// (100 yen a credit), a name typed on the keyboard pours a drink of the first
// name of `cm_items` that contains it for one credit, the drop waits in the tray
// and is claimed through the item viewer. The copy button pours the last name
// that worked once more.
//
// What lasts lies in the game record: "credit" and "coffeemachine_queue", every
// record in the tray, a claimed one until the viewer confirms it (so leaving
// with a drink in the girl's hands finds it in the tray again).
//
// Nodes: BG/bganim (day and night), Machine/{body/{credit, input, claim,
// coinslot, keyboard, copy}, ItemZone (markers Start, End, Bottom),
// Cover/PicBox}, Character/Body/Character (the girl's back, with Anim), UI
// (left, right and their glows), CoinSlot2, Keyboard, ItemViewer, HUD,
// consumption_system, inventoryv2, action_box.
#include <cstdint>
#include <optional>
#include <string>

#include "game/machine/item_tray.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class CoinSlot;
class ItemViewer;
class Keyboard;
class Label;

class CoffeeMachine : public PlayScene {
    RUDOZ_NODE(CoffeeMachine, PlayScene)
public:
    static void bind_type(TypeBuilder<CoffeeMachine>& t);
    CoffeeMachine() : tray_(*this, TRAY) {}

    static constexpr const char* SCENE = "game/locations/coffeemachine";
    static constexpr const char* TRAY = "Machine/ItemZone";
    static constexpr const char* CREDIT = "Machine/body/credit";
    static constexpr const char* INPUT = "Machine/body/input";
    static constexpr const char* COVER = "Machine/Cover/PicBox";
    static constexpr double COVER_OPEN_Y = -119;
    static constexpr double COVER_SECONDS = 0.4;

    // The last typed text that made a drop; lives with the scene only.
    std::optional<std::string> active_name;

    void load_coffeemachine_queue();
    std::optional<std::string> get_item(const std::string& text);
    // Makes the pick's record and drops it; "ERROR" when it has no price.
    void spawn_drink(const std::string& code, const std::string& text);
    // Spends a credit for a drop of `text` and shows it.
    void spawn_tween(const std::string& text);
    void spawn_item(const Variant& record);

    void _on_coinslot_pressed();
    void _on_coin_slot_confirmed(int64_t amount);
    void _on_keyboard_pressed();
    void _on_keyboard_enter(const std::string& text);
    void _on_claim_pressed();
    void _on_item_viewer_confirmed(const Variant& record);
    void _on_copy_pressed();

    int64_t credit() const;
    // Drops lying in the tray that can be claimed.
    size_t tray_items() { return tray_.landed(); }
    bool cover_open() const;
    Label* credit_label() const;
    Label* input_label() const;

    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", BACK_FOLDER}}; }
    std::vector<std::string> day_night_players() const override { return {"BG/bganim"}; }
    std::vector<std::string> gameover_hides() const override { return {}; }
    std::string arrow_group() const override { return "UI"; }
    bool saves_after_move() const override { return true; }
    // Rebuilds the girl without recomputing her form.
    void form_update() override { rebuild_bodies(); }

protected:
    void ready() override;

private:
    void pour(const std::string& text);
    void show_credit(bool missing);
    void show_input(const std::string& text, const char* colour);
    void slide_cover(bool open);
    Variant& queue();
    CoinSlot* slot() const;
    ItemViewer* viewer() const;
    Keyboard* keyboard() const;

    ItemTray tray_;
};

}  // namespace rudoz
