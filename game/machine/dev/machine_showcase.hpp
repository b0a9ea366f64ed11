#pragma once
// Development scenes that set up a running game and open the vending machine or
// the street map in a chosen state, for looking at them and for screenshots
// (`rudoz --scene dev/machine_night --frames 200 --screenshot night.png`).
// The root's name picks the state: "machine_day", "machine_night",
// "machine_coinslot", "machine_claim", "machine_first_claim" or "map_visit".
#include "engine/canvas_item.hpp"

namespace rudoz {

class MachineShowcase : public Node2D {
    RUDOZ_NODE(MachineShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<MachineShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

}  // namespace rudoz
