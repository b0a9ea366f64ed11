#pragma once
// The vending machine `game/main_scene` (root "mainscene"): where the girl
// buys food. Coins paid through the coin slot drop foods into the tray by the
// coin-amount list (more at higher disruption tiers); the oldest drop is
// claimed into the item viewer, and confirming it puts it into the inventory.
// Most of the first-game tutorial plays here.
//
// What lasts lies in the game record: "vending_queue" holds every record in
// the tray, a claimed one until the viewer confirms it (so leaving with a food
// in the girl's hands finds it in the tray again), and "vending_overflow" the
// paid drops still waiting for room.
//
// Nodes: BG/bganim (day and night), BG/Vending/{ItemZone (markers Start, End,
// Bottom), CoinArea/Amount, CoinSlotButton, ItemZoneButton, Evolve},
// Character/{Body/Character, Body2/Character (body holders with Anim), Anim
// ("toggle")}, CoinSlot, ItemViewer, consumption_system, dialogue_ui,
// Tutorial, HUD, action_box, noteviewer, SfxItem.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/machine/item_tray.hpp"
#include "game/machine/vending_rules.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class CoinSlot;
class ItemViewer;
class Label;
class SnackItem;
class Tutorial;

class VendingMachine : public PlayScene {
    RUDOZ_NODE(VendingMachine, PlayScene)
public:
    static void bind_type(TypeBuilder<VendingMachine>& t);
    VendingMachine() : tray_(*this, TRAY) {}

    static constexpr const char* TRAY = "BG/Vending/ItemZone";
    static constexpr const char* DISPLAY = "BG/Vending/CoinArea/Amount";

    bool claim_disable = false;
    int64_t machine_limit = machine::MACHINE_LIMIT;
    // Paid drops waiting for room, oldest first; kept in the game record too.
    std::deque<int64_t> item_full_queue;

    void _on_coin_slot_button_pressed();
    void _on_coin_slot_confirmed(int64_t amount);
    void _on_coin_slot_hide() { update_girl_stance("default"); }
    void _on_item_zone_button_pressed();
    void _on_item_viewer_confirmed(const Variant& record);
    void _on_item_viewer_view(const Variant& record);
    void _on_inventory_inventory(bool shown);
    void _on_refresh_pressed();

    // Dispenses one food for an amount (or lets it wait for room).
    void new_item(int64_t amount);
    // Drops one item record into the tray.
    void spawn_item(const Variant& record);
    void load_vending_queue();
    void update_girl_stance(const std::string& stance);
    void change_stance_animation(const std::string& view);

    // Children of the tray, its markers included.
    int64_t tray_children() const;
    machine::Display display() const;
    // Drops paid for and still to fall in this visit (the extra drops of a tier).
    size_t pending_drops() const { return pending_drops_.size(); }

    // The play-scene pattern, as this place has it.
    std::vector<BodyHolder> body_holders() const override;
    std::vector<std::string> day_night_players() const override { return {"BG/bganim"}; }
    std::vector<std::string> gameover_hides() const override {
        return {"consumption_system", "ItemViewer", "CoinSlot", "Tutorial", "dialogue_ui"};
    }
    bool recompute_form_on_create() const override { return true; }
    std::string location_key() const override { return "machine"; }
    void after_eating(const std::string& code) override;

protected:
    void ready() override;
    void process(double delta) override;
    void exit_tree() override;
    void rebuild_bodies() override;

private:
    void dispense(const machine::Dispense& d);
    void show_display(const machine::Display& d);
    void let_waiting_drops_in();
    void save_overflow();
    void drop_next_pending();
    bool first_game() const;
    bool tutorial_done(const char* step) const;
    void play_tutorial(const char* step);

    CoinSlot* slot() const;
    ItemViewer* viewer() const;
    Tutorial* tutorial() const;

    std::deque<int64_t> pending_drops_;
    // The item nodes in the tray; the landed ones can be claimed, oldest first.
    ItemTray tray_;
};

}  // namespace rudoz
