#include "game/machine/dev/machine_showcase.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/dev/showcase.hpp"
#include "game/machine/vending_machine.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

namespace {

// A few days in: some coins, a tray with the day's leftovers, two NPCs helped.
void lay_out_game(Model& m, bool night) {
    showcase::lay_out_days_in(m, {{1, 4}, {5, 3}, {10, 9}, {50, 2}, {100, 6}, {500, 1}}, 4, night ? 200 : 40);
    m.globals().game_data.set("vending_queue",
                              Variant(showcase::new_items(m, {"banana", "barbecue", "bottledeye", "grubsushi", "cannedfetus"})));
    showcase::unlock_npcs(m, {"oldwoman", "youngboy"});
}

}  // namespace

void MachineShowcase::ready() {
    Model* m = Model::of(*this);
    SceneTree* t = tree();
    if (!m || !t) {
        log_warning("machine showcase: the game's singletons are not installed");
        return;
    }
    const std::string shot = name();
    lay_out_game(*m, shot == "machine_night");
    if (shot == "map_visit") {
        m->globals().curr_loc = "machine";
        m->globals().change_scene(world::path_map);
        return;
    }
    m->globals().change_scene(world::path_machine);
    // The actions wait for the machine behind the fade; they belong to no node,
    // since this one leaves with the scene change.
    if (shot == "machine_coinslot")
        t->after(1.5, [t] {
            if (VendingMachine* vm = showcase::current<VendingMachine>(t)) vm->_on_coin_slot_button_pressed();
        });
    if (shot == "machine_claim" || shot == "machine_first_claim")
        t->after(1.5, [t] {
            if (VendingMachine* vm = showcase::current<VendingMachine>(t)) vm->_on_item_zone_button_pressed();
        });
    if (shot == "machine_first_claim")  // kept: the girl's first words about a food new to her
        t->after(2.5, [t] {
            if (VendingMachine* vm = showcase::current<VendingMachine>(t))
                if (auto* v = vm->get_node_as<ItemViewer>("ItemViewer")) v->_on_Confirm_pressed();
        });
}

}  // namespace rudoz
