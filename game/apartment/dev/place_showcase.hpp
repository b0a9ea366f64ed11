#pragma once
// Development scenes that set up a running game and open the apartment or the
// coffee machine in a chosen state, for looking at them and for screenshots
// (`rudoz --scene dev/coffeemachine_keyboard --frames 240 --screenshot k.png`).
// The root's name picks the state: "apartment_outdoor", "apartment_bedroom",
// "apartment_kitchen", "apartment_landlord", "coffeemachine_day",
// "coffeemachine_night" or "coffeemachine_keyboard".
#include "engine/canvas_item.hpp"

namespace rudoz {

class PlaceShowcase : public Node2D {
    RUDOZ_NODE(PlaceShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<PlaceShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

}  // namespace rudoz
