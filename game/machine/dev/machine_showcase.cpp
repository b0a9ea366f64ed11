#include "game/machine/dev/machine_showcase.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/machine/vending_machine.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

namespace {

// A few days in: some coins, a tray with the day's leftovers, two NPCs helped.
void lay_out_game(Model& m, bool night) {
    Globals& g = m.globals();
    m.vender().update_list();
    g.active = true;
    g.new_game = false;
    Dictionary w = g.get_coin_list();
    for (auto [d, n] : {std::pair<int64_t, int64_t>{1, 4}, {5, 3}, {10, 9}, {50, 2}, {100, 6}, {500, 1}})
        w[Key(d)] = Variant(n);
    g.game_data["wallet"] = Variant(w);
    Array tray;
    for (const char* code : {"banana", "barbecue", "bottledeye", "grubsushi", "cannedfetus"}) {
        Variant rec = m.vender().get_new_item(code);
        if (!rec.is_null()) tray.push_back(rec);
    }
    g.game_data["vending_queue"] = Variant(std::move(tray));
    for (const char* npc : {"oldwoman", "youngboy"})
        facts::add_unique(m.progression().other_data, facts::MAP_UNLOCKS, Variant(npc));
    m.progression().DAY = 4;
    m.progression().DAY_VAL = night ? 200 : 40;
}

VendingMachine* machine_of(SceneTree* tree) {
    return tree ? dynamic_cast<VendingMachine*>(tree->current_scene()) : nullptr;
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
            if (VendingMachine* vm = machine_of(t)) vm->_on_coin_slot_button_pressed();
        });
    if (shot == "machine_claim" || shot == "machine_first_claim")
        t->after(1.5, [t] {
            if (VendingMachine* vm = machine_of(t)) vm->_on_item_zone_button_pressed();
        });
    if (shot == "machine_first_claim")  // kept: the girl's first words about a food new to her
        t->after(2.5, [t] {
            if (VendingMachine* vm = machine_of(t))
                if (auto* v = vm->get_node_as<ItemViewer>("ItemViewer")) v->_on_Confirm_pressed();
        });
}

}  // namespace rudoz
