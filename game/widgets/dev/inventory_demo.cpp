/*
 * Refills the inventory and opens the widget that matches the root node's name. After PICK_SECONDS
 * a first choice is made by emitting the pager's own clicked signal, or by pressing the carousel's
 * button, so that the widget answers as it would to the player. fill_inventory() and the runs that
 * need the model use it without a test, because ready() has already returned when there is none;
 * call them only from there.
 */
#include "game/widgets/dev/inventory_demo.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/carousel_inventory.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/food_storage.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/home_storage.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"

namespace rudoz {

void InventoryDemo::ready() {
    if (!Model::of(*this)) {
        log_warning("inventory demo: the rules singletons are not installed; the scene shows its widgets only");
        return;
    }
    fill_inventory();
    if (name() == "consumption_demo")
        run_consumption();
    else if (name() == "storage_demo" || name() == "begging_box_demo")
        run_storage();
    else if (name() == "carousel_demo")
        run_carousel();
}

// Edits the live array in place and empties it first. The foods come to 14 records, as a count of
// 3 means three records of their own, and the paper makes 15.
void InventoryDemo::fill_inventory() {
    Model& m = *Model::of(*this);
    Array& inv = m.globals().game_data.edit("inventory").edit_arr();
    inv.clear();
    const std::pair<const char*, int> foods[] = {
        {"barbecue", 3}, {"gatorraid", 1},         {"moldedbread", 2}, {"bagofleeches", 1}, {"ramen", 1},
        {"redhorse", 2}, {"centipedeonastick", 1}, {"balut", 1},       {"bottledeye", 1},   {"friedtilapia", 1}};
    for (const auto& [code, n] : foods)
        for (int i = 0; i < n; ++i) inv.push_back(m.vender().get_new_item(code));
    Variant paper = m.vender().get_new_item("crumpledpaper");
    inv.push_back(paper);
}

void InventoryDemo::run_consumption() {
    auto* panel = get_node_as<ConsumptionSystem>("consumption_system");
    if (!panel) return;
    Digest& digest = Model::of(*this)->digest();
    // Two foods already in the stomach, a little way along.
    for (const char* code : {"hamburger", "figiwater"}) {
        QueueEntry e = digest.make_entry(code);
        // Leaves about two thirds to go: a maxvalue of 90 gives current 30 and 60 left.
        e.current = e.maxvalue / 3;
        // Queued first, because the row looks its entry up by this id. digestion() is set in the
        // panel's ready(), which must have run by now.
        const std::string id = digest.add_queue(e);
        panel->digestion()->instance_queue(e, id);
    }
    // Set before show_inventory(), which refreshes the rate panel: 6 then reads +6/s and -1 reads
    // -1/s.
    digest.data.hunger_rate = 6;
    digest.data.thirst_rate = -1;
    panel->show_inventory(true);
    NodeRef<ConsumptionSystem> ref(panel);
    tree()->after(
        PICK_SECONDS,
        [ref] {
            ConsumptionSystem* p = ref.get();
            // The pick below takes the second cell, so at least two are needed.
            if (!p || p->gallery()->cells().size() < 2) return;
            ItemCell* c = p->gallery()->cells()[1];
            p->gallery()->clicked.emit(c, c->info);
        },
        this);
}

void InventoryDemo::run_storage() {
    auto* panel = get_node_as<FoodStorage>("foodstorage");
    if (!panel) return;
    Model& m = *Model::of(*this);
    // Shown only: the files are written when a food is moved.
    const bool box = name() == "begging_box_demo";
    if (box) panel->parent = "busy";  // as if on the busy street
    // A reference, so the foods pushed below land in the game data itself; they go in before the
    // panel is opened. The box carries the same name as the panel's parent above.
    Variant& kept = box ? *home_storage::box(m.globals(), "busy") : home_storage::storage(m.globals());
    for (const char* code : {"tacos", "tacos", "frenchfries", "bluecheese", "leechsoup"})
        kept.edit_arr().push_back(m.vender().get_new_item(code));
    panel->show_inventory(box);
    NodeRef<FoodStorage> ref(panel);
    tree()->after(
        PICK_SECONDS,
        [ref] {
            FoodStorage* p = ref.get();
            if (!p || p->storage_pane()->cells().empty()) return;
            ItemCell* c = p->storage_pane()->cells()[0];
            p->storage_pane()->clicked.emit(c, c->info);
        },
        this);
}

void InventoryDemo::run_carousel() {
    auto* car = get_node_as<InventoryV2>("inventoryv2");
    if (!car) return;
    car->update_inventory();
    car->show_inventory(true);
    NodeRef<InventoryV2> ref(car);
    tree()->after(
        PICK_SECONDS,
        [ref] {
            // select() may answer null, in which case nothing is pressed.
            if (InventoryV2* c = ref.get(); c && c->select()) c->select()->set_button_pressed(true);
        },
        this);
}

}  // namespace rudoz
