#pragma once
// What the coin slot panel and the exchange popup share: a table ("Wallet") on
// which the wallet's coins lie as draggable coins, at most `max_per_coin` of a
// denomination at a time with the rest pending, a held coin that follows the
// pointer, and the slot: a held coin that touches it is replaced by a copy that
// flies into it, and the insertion completes when the copy arrives.
//
// The control "Table" of the panel is the free part of the felt: coins are laid
// out whole inside it and a coin let go elsewhere goes back into it, so none lies
// under the panel's buttons or takes their clicks.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"
#include "engine/rng.hpp"
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"
#include "game/widgets/coin.hpp"

namespace rudoz {

class Globals;

class CoinTable : public Control {
    RUDOZ_NODE(CoinTable, Control)
public:
    CoinTable() { set_mouse_filter(MouseFilter::Ignore); }

    static constexpr int64_t max_per_coin = 15;
    static constexpr double FLIGHT_SECONDS = 0.3;
    // Where a held coin may go, in canvas coordinates.
    static constexpr double MIN_X = 20, MAX_X = 1260, MIN_Y = 20, MAX_Y = 700;

    Dictionary pending_coins;  // denomination -> wallet coins not laid out
    NodeRef<Coin> active_coin;
    NodeRef<Coin> pending_coin;

    // The coins lying on the table now.
    std::vector<Coin*> table_coins() const;
    // Where coins lie whole, in canvas coordinates (empty without a "Table").
    Rect2 table_rect() const;
    Node* wallet_node() const { return wallet_; }

protected:
    // The host's table, slot, flight layer and flight target; `ready` of the
    // panel finds them.
    void find_table(const char* slot, const char* zone, const char* marker);
    Globals* globals() const;
    // The wallet of the game record (a fresh empty one outside a game).
    Dictionary& wallet();

    // Empties the table and lays out the coins of `coins`, the first 15 of each
    // denomination; the others are counted into `pending_coins`.
    void fill_table(const Dictionary& coins);
    void clear_table();
    // Lays out one coin (null with an error line for an unknown denomination).
    Coin* lay_out(int64_t d);
    // One fewer pending coin of d and one more on the table, when any is pending.
    void lay_out_pending(int64_t d);
    // Moves a coin let go off the table back onto its nearest edge.
    void keep_on_table(Coin* coin);

    // Moves the held coin to the pointer and starts its insertion when it
    // touches the slot; call every frame.
    void follow_pointer();
    // Replaces a table coin by a copy under the flight layer that flies to
    // `target` (the slot marker by default) and calls `arrived(d)` there.
    void send_to_slot(Coin* coin, CanvasItem* target = nullptr);
    // Whether a coin is being inserted by dragging.
    bool in_flight() const { return bool(pending_coin); }

    // Hooks of the panel.
    virtual void coin_pressed(Coin* coin) = 0;
    virtual void coin_released(Coin* coin) = 0;
    virtual void insertion_arrived(int64_t d) = 0;
    // How a freshly laid-out coin appears.
    virtual void pop_in(Coin* coin);

    Rng rng_;
    Node* wallet_ = nullptr;
    Control* slot_ = nullptr;
    Control* table_ = nullptr;
    CanvasItem* zone_ = nullptr;
    CanvasItem* marker_ = nullptr;
    Dictionary empty_wallet_;
};

}  // namespace rudoz
