/*
 * Adds the scene classes to the node type registry inside a function-local static, whose
 * initialiser runs on the first call only, so later calls register nothing again.
 */
#include "game/machine/machine_types.hpp"

#include "engine/type_info.hpp"
#include "game/machine/coffee_machine.hpp"
#include "game/machine/dev/machine_showcase.hpp"
#include "game/machine/vending_machine.hpp"
#include "game/map/street_map.hpp"

namespace rudoz {

void register_machine_types() {
    static const bool done = [] {
        node_types().add<VendingMachine>();
        node_types().add<CoffeeMachine>();
        node_types().add<StreetMap>();
        node_types().add<MachineShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
