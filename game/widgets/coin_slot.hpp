#pragma once
// The coin slot panel `coin_slot`: the overlay on which the player pays a
// machine by hand. The wallet's coins lie on the table; single coins or a
// selected group go into the slot; Confirm tells the host the amount
// (`confirmed`), and the host, when it accepts, charges the wallet through
// `update_global_wallet` inside its handler. Also drives the first game's
// "insert" tutorial step.
//
// Scene "game/widgets/coin_slot" (node "CoinSlot" of the vending machine,
// "CoinSlot2" of the coffee machine); nodes: Table, Wallet, CoinArea/Slot,
// CoinArea/Slot/Zone/Second, Zone, Amount, money/Label, Grabber/{single,
// group,insert}, AnimDeck ("intro"), SfxCoinslot, FPS, Refresh/Label and the
// buttons Confirm, Close, HideCup and Refresh.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/widgets/coin_table.hpp"

namespace rudoz {

class CoinSlot : public CoinTable {
    RUDOZ_NODE(CoinSlot, CoinTable)
public:
    static void bind_type(TypeBuilder<CoinSlot>& t);
    static constexpr const char* SCENE = "game/widgets/coin_slot";

    int64_t amount = 0;
    Dictionary coinsdone;
    int64_t total_coins = 0;
    std::string grab = "single";
    std::vector<NodeRef<Coin>> grabbed_coins;
    bool showing = false;
    bool hiding = false;
    bool confirm = false;

    Signal<int64_t> confirmed;
    Signal<> hide;
    Signal<std::string> tutorial;

    void show_coinslot();
    void hide_coinslot();
    void update_global_wallet();
    int64_t count_wallet();

    void _on_Confirm_pressed();
    void _on_Close_pressed();
    void _on_HideCup_pressed();
    void _on_Refresh_pressed();
    void _on_single_pressed();
    void _on_group_pressed();
    void _on_insert_pressed();
    void _on_AnimDeck_animation_finished(const std::string& name);

protected:
    void ready() override;
    void process(double delta) override;
    void coin_pressed(Coin* coin) override;
    void coin_released(Coin* coin) override;
    void insertion_arrived(int64_t d) override;
    void pop_in(Coin* coin) override;

private:
    bool tutorial_done(const char* key) const;
    bool first_game() const;
    void set_label(Label* label, const std::string& text);
    void set_grab(const std::string& mode);

    Label* amount_label_ = nullptr;
    Label* money_label_ = nullptr;
    Label* fps_label_ = nullptr;
    Label* refresh_label_ = nullptr;
    BaseButton* single_ = nullptr;
    BaseButton* group_ = nullptr;
    BaseButton* insert_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    bool insert_tutorial_sent_ = false;
};

}  // namespace rudoz
