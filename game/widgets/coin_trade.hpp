#pragma once
// The exchange popup `coin_trade` of the coin merger: coins from the wallet go
// into its slot (each leaves the wallet the moment it lands), two counters ask
// for 100s and 500s, and Confirm hands the host coins worth exactly what went
// in (`confirmed` with the coins and the inserted total); the popup never puts
// coins into the wallet itself. Close gives everything back: the wallet ends
// exactly as it was when the popup opened.
//
// Once a showing is confirmed, coins that are still on their way land in
// nothing: they are not counted and the wallet keeps them, as after Close; a
// running "ALL" stops.
//
// Scene "game/widgets/coin_trade"; nodes: Table, Wallet, CoinArea/Slot,
// CoinArea/Slot/Zone, CoinArea/Slot/Zone/Second, CoinArea/Control,
// CoinArea/amount, CoinArea/money/Label, CoinArea/100 and CoinArea/500 (each
// with the buttons "add" and "sub"), CoinButtons (one button per denomination
// and "ALL"), CoinArea/Confirm, close, Anim ("show") and SfxCoinMergerCoin.
#include <cstdint>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/widgets/coin_table.hpp"

namespace rudoz {

class CoinTrade : public CoinTable {
    RUDOZ_NODE(CoinTrade, CoinTable)
public:
    static void bind_type(TypeBuilder<CoinTrade>& t);
    static constexpr const char* SCENE = "game/widgets/coin_trade";
    static constexpr double ALL_STEP_SECONDS = 0.05;

    int64_t amount = 0;
    Dictionary coinsdone;
    int64_t onehundred_count = 0;
    int64_t fivehundred_count = 0;
    int64_t total_trade = 0;
    Variant wallet_dup;
    bool showing = false;
    bool confirm = false;

    // The result coins and the inserted total.
    Signal<Dictionary, int64_t> confirmed;

    void show_cointrade();
    void close_cointrade();
    static int64_t count_total(const Dictionary& coins);

    void _on_Confirm_pressed();
    void _on_close_pressed();
    void _on_add100_pressed() { change_count(onehundred_count, 100, true); }
    void _on_sub100_pressed() { change_count(onehundred_count, 100, false); }
    void _on_add500_pressed() { change_count(fivehundred_count, 500, true); }
    void _on_sub500_pressed() { change_count(fivehundred_count, 500, false); }
    void _on_Anim_animation_finished(const std::string& name);
    // A denomination button ("100") or "ALL".
    void send_coins(const std::string& button);

protected:
    void ready() override;
    void process(double delta) override;
    void coin_pressed(Coin* coin) override;
    void coin_released(Coin* coin) override;
    void insertion_arrived(int64_t d) override;

private:
    void reset();
    void change_count(int64_t& count, int64_t value, bool up);
    void show_counts();
    void show_wallet_total();
    void send_next_of_all();
    bool takes_coins() const { return showing && !confirm; }

    Label* amount_label_ = nullptr;
    Label* money_label_ = nullptr;
    Label* hundreds_label_ = nullptr;
    Label* five_hundreds_label_ = nullptr;
    BaseButton* close_ = nullptr;
    CanvasItem* button_target_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    std::vector<NodeRef<Coin>> all_queue_;
    uint64_t all_run_ = 0;  // which "ALL" run the queued steps belong to
};

}  // namespace rudoz
