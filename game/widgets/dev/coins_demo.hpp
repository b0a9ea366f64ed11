#pragma once
// Development scenes that open the coin panels and the item viewer over a
// street in the running game (`rudoz --scene dev/coin_slot`, "dev/exchange",
// "dev/wallet_view", "dev/item_viewer"), so they can be handled by hand and
// captured. One script serves the four and branches on the root node's name;
// each lays a handful of coins into the wallet first and plays a few moves by
// itself.
#include "engine/canvas_item.hpp"

namespace rudoz {

class CoinsDemo : public Node2D {
    RUDOZ_NODE(CoinsDemo, Node2D)
public:
    static void bind_type(TypeBuilder<CoinsDemo>&) {}

protected:
    void ready() override;

private:
    void run_coin_slot();
    void run_exchange();
    void run_wallet_view();
    void run_item_viewer();
};

}  // namespace rudoz
