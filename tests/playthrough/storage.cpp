// The storage panel, in its two hosts: the kitchen's storage spot opens it on
// the home storage (the inventory on the left, "Store"; the storage on the
// right, "Retrieve"; she walks there from the living room and back, now and
// then by the bathroom), and a begging street's box button opens it on that
// street's box (only "Retrieve"). A food is picked in a pane and moved by the
// food viewer's action button; the inventory pane's close button closes it.
#include "game/widgets/food_storage.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

bool storage_move(Driver& d, FoodStorage* panel, bool retrieve) {
    ItemGallery* pane = retrieve ? panel->storage_pane() : panel->inventory_pane();
    const std::vector<ItemCell*> cells = pane ? pane->cells() : std::vector<ItemCell*>{};
    if (cells.empty()) return false;
    const int64_t held = d.foods().inventory;
    d.click(cells[d.choose.below(cells.size())]->button());
    BaseButton* action = panel->viewer()->consume_button();
    if (!action->is_visible_in_tree()) {
        d.fail(std::string("the panel offers no ") + (retrieve ? "Retrieve" : "Store"));
        return false;
    }
    d.click(action);
    if (d.foods().inventory != held + (retrieve ? 1 : -1)) {
        d.fail(std::string(retrieve ? "Retrieve" : "Store") + " moved " + std::to_string(d.foods().inventory - held) +
               " foods to the inventory");
        return false;
    }
    return true;
}

void close_storage(Driver& d, FoodStorage* panel) {
    if (!panel->showing) return;
    d.click(panel->get_node_as<Control>("ItemGallery/InventoryClose"));
    d.pass(FoodStorage::SLIDE_SECONDS + 0.1);
    if (panel->showing) d.fail("the storage panel's close button leaves it open");
}

void kitchen_storage(Driver& d) {
    d.click("UI/right");
    if (d.settle() != "kitchen") return d.fail("the living room's right arrow leads to " + d.scene_name());
    d.visited("kitchen");
    auto* panel = d.m().node<FoodStorage>("foodstorage");
    if (!panel) return d.fail("no storage panel in the kitchen");
    d.click("locations/storage/button");
    d.pass(FoodStorage::SLIDE_SECONDS + 0.1);
    if (!panel->showing) return d.fail("the kitchen's storage spot does not open the panel");
    // A food put by for leaner days, or one taken back when she has few.
    const FoodPlaces f = d.foods();
    const bool retrieve = f.storage > 0 && !d.fasting && (f.inventory < 2 || d.choose.chance(3));
    if (retrieve || f.inventory >= 3) {
        if (storage_move(d, panel, retrieve)) ++(retrieve ? d.figures.retrieved : d.figures.stored);
        d.expect_foods(0, retrieve ? "a food taken from the home storage" : "a food put into the home storage");
    }
    close_storage(d, panel);
    d.check("the kitchen");
    if (d.choose.chance(4)) {  // a look into the bathroom beside it
        d.click("locations/bathroom/button");
        if (d.settle() != "bathroom") return d.fail("the kitchen's bathroom door leads to " + d.scene_name());
        d.visited("bathroom");
        d.click("UI/left");
        if (d.settle() != "kitchen") return d.fail("the bathroom's left arrow leads to " + d.scene_name());
    }
    // The kitchen has no map button: back to the living room, which has.
    d.click("UI/left");
    if (d.settle() != "livingroom") d.fail("the kitchen's left arrow leads to " + d.scene_name());
}

}  // namespace rudoz::playthrough
