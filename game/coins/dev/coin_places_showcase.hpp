#pragma once
// Development scenes that set up a running game and open a coin place in a
// chosen state, for looking at it and for screenshots
// (`rudoz --scene dev/merger_day --frames 200 --screenshot merger.png`).
// The root's name picks the place and the state: "merger_day", "merger_night"
// (coins waiting in the tray), "merger_exchange" (the exchange popup open).
#include "engine/canvas_item.hpp"

namespace rudoz {

class CoinPlacesShowcase : public Node2D {
    RUDOZ_NODE(CoinPlacesShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<CoinPlacesShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

}  // namespace rudoz
