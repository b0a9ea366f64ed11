#pragma once
// A headless run of the whole game for the vending machine and the street map:
// the game installed over a temporary data folder, real scene changes behind
// the fade, coins dragged into the slot and clicks on the scenes' buttons.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_state.hpp"
#include "engine/render/draw_list.hpp"
#include "game/machine/vending_machine.hpp"
#include "game/map/street_map.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

struct MachineRun {
    std::filesystem::path dir;
    std::unique_ptr<MenuRun> run;

    explicit MachineRun(const std::filesystem::path& data_dir) : dir(data_dir) { start(); }

    // A fresh program over the same data folder (quitting and starting again).
    void start() {
        run.reset();
        run = std::make_unique<MenuRun>(dir, true);
        globals().text_speed = 0.01;
    }
    Globals& globals() { return run->globals; }
    Model& model() { return run->model; }
    SceneTree& tree() { return run->tree; }
    Variant& record() { return globals().game_data; }

    // A game past its tutorial with the day's coin-amount list drawn.
    void running_game() {
        model().vender().update_list();
        globals().active = true;
        globals().new_game = false;
    }
    // Changes scene as the game does, and lets the fade run out.
    Node* go(const std::string& path) {
        globals().change_scene(path);
        run->settle();
        tree().step_frames(2);
        return tree().current_scene();
    }
    VendingMachine* machine() { return dynamic_cast<VendingMachine*>(tree().current_scene()); }
    StreetMap* map() { return dynamic_cast<StreetMap*>(tree().current_scene()); }
    template <class T = Control>
    T* node(const std::string& path) { return run->node<T>(path); }
    // The coin slot `insert` drags into: the vending machine's, or the coffee machine's "CoinSlot2".
    std::string slot_name = "CoinSlot";
    CoinSlot* slot() { return node<CoinSlot>(slot_name); }
    ItemViewer* viewer() { return node<ItemViewer>("ItemViewer"); }

    void set_wallet(std::initializer_list<std::pair<int64_t, int64_t>> coins) {
        Dictionary w = globals().get_coin_list();
        for (auto [d, n] : coins) w[Key(d)] = Variant(n);
        record().set("wallet", Variant(w));
    }
    int64_t wallet_total() { return globals().count_wallet(); }

    void click(const std::string& path) {
        run->click(path);
        tree().step_frames(1);
    }
    void seconds(double s) { tree().advance(s); }

    // --- Paying by hand ---
    void pointer(InputEvent::Kind kind, Vector2 p, bool pressed = false) {
        send_pointer(run->gui, tree().root(), kind, p, pressed);
    }
    static Vector2 centre(const Control& c) { return centre_of(c); }
    // Drags one coin of d from the table into the slot and lets it land.
    void insert(int64_t d) {
        Coin* coin = nullptr;
        for (Coin* c : slot()->table_coins())
            if (c->value() == d) coin = c;
        ASSERT_NE(coin, nullptr) << "no coin of " << d << " on the table";
        coin->raise();
        collect_draw_list(tree().root());
        send_drag(run->gui, tree(), centre(*coin->button()), centre(*slot()->get_node_as<Control>("CoinArea/Slot")));
        seconds(0.4);
    }
    // Opens the slot on the machine, drags the coins in and confirms.
    void pay(const std::vector<int64_t>& coins) {
        click("BG/Vending/CoinSlotButton");
        seconds(0.6);
        for (int64_t d : coins) insert(d);
        click("CoinSlot/Confirm");
        seconds(0.5);  // the drop and its tier drops land
    }
    size_t tray_items() { return size_t(machine()->tray_children()) - 3; }
    const Array& vending_queue() { return record()["vending_queue"].arr(); }
    const Array& inventory() { return record()["inventory"].arr(); }
    // Fills the saved tray with n records of a food, as if dropped earlier.
    void lay_in_tray(size_t n, const std::string& code = "banana") {
        Variant& queue = record().edit("vending_queue");
        for (size_t i = 0; i < n; ++i) queue.edit_arr().push_back(model().vender().get_new_item(code));
    }
};

}  // namespace rudoz::test
