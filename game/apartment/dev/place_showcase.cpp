/*
 * Lays out a running game in the model and then changes to the real scene, both chosen by the
 * root's name. Steps that need the new scene's nodes wait on a timer of the tree, since those
 * nodes belong to a scene opened from here.
 */
#include "game/apartment/dev/place_showcase.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/apartment/apartment.hpp"
#include "game/dev/showcase.hpp"
#include "game/machine/coffee_machine.hpp"
#include "game/shell/keyboard.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

void PlaceShowcase::ready() {
    Model* m = Model::of(*this);
    SceneTree* t = tree();
    if (!m || !t) {
        log_warning("place showcase: the game's singletons are not installed");
        return;
    }
    const std::string shot = name();
    // Five days in, with a purse of coins for the coffee machine and the rent.
    showcase::lay_out_days_in(*m, {{1, 3}, {5, 2}, {10, 7}, {50, 3}, {100, 8}, {500, 2}, {1000, 1}}, 5,
                              shot == "coffeemachine_night" ? 200 : 40);
    Globals& g = m->globals();
    if (shot.rfind("coffeemachine", 0) == 0) {
        g.game_data.set("credit", Variant(int64_t(shot == "coffeemachine_keyboard" ? 4 : 2)));
        Array tray;
        for (const char* code : {"kolaclassic", "bloodshake"})
            tray.push_back(Variant(Array{Variant(int64_t(400)), Variant(code), Variant(Dictionary{})}));
        g.game_data.set("coffeemachine_queue", Variant(std::move(tray)));
        g.change_scene(CoffeeMachine::SCENE);
        // The delayed step holds the tree and not this node, which the scene change replaces. It
        // does nothing if another scene is current by then.
        if (shot == "coffeemachine_keyboard")
            t->after(1.5, [t] {
                CoffeeMachine* cm = showcase::current<CoffeeMachine>(t);
                if (!cm) return;
                cm->_on_keyboard_pressed();
                if (auto* k = cm->get_node_as<Keyboard>("Keyboard"))
                    for (const char* key : {"T", "O", "M", "A", "T", "O"}) k->key_pressed(key);
            });
        return;
    }
    // Cuts the prefix, so "apartment_kitchen" gives "kitchen"; a name that reaches this line must
    // carry it.
    const std::string room = shot.substr(std::string("apartment_").size());
    g.game_data.set("rent_paid", Variant(room != "outdoor"));
    g.change_scene(Apartment::ROOMS + room);
    // The rent goes back to unpaid before the press, so the landlord does not answer with his
    // "stay" lines.
    if (room == "landlord") {
        g.game_data.set("rent_paid", false);
        t->after(1.5, [t] {
            if (Apartment* a = showcase::current<Apartment>(t)) a->_on_landlord_pressed();
        });
    }
}

}  // namespace rudoz
