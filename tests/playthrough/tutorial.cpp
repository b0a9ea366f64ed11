// A new game from the main menu: New Game, the intro slideshow skipped, and
// the first game's tutorial at the machine step by step (the slot, the
// payment, the claim, the stomach button, eating), ended by the map.
#include "game/dialogue/dialogue_ui.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/widgets/consumption_system.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

void read_tutorial(Driver& d) {
    auto* t = d.m().node<Tutorial>("Tutorial");
    DialogueUi* box = t ? t->dialogue() : nullptr;
    if (!box) return d.fail("no tutorial at the machine");
    for (int guard = 0; guard < 40 && box->active(); ++guard) {
        d.pass(1.0);
        d.click(box->base_click());
    }
    d.pass(0.3);
}

}  // namespace

void new_game(Driver& d) {
    d.m().go("game/main_menu");
    d.click("NewGame");
    if (d.settle() != "intro_vn") return d.fail("New Game does not show the intro");
    d.click("Skip");
    if (d.settle() != "mainscene") return d.fail("the intro does not end at the machine");
    d.visited("machine");
    d.rebase_ledger("a new game");
    if (d.wallet() != 100) d.fail("a new game starts with " + std::to_string(d.wallet()) + " yen");

    read_tutorial(d);  // start, money, coinslot
    d.click("BG/Vending/CoinSlotButton");
    d.pass(0.6);
    read_tutorial(d);  // purse, wallet
    for (int64_t coin : {50, 10, 10, 10, 10, 5, 5}) d.m().insert(coin);
    read_tutorial(d);  // insert
    d.click("CoinSlot/Confirm");
    d.pass(0.6);
    d.expect_yen(-100, "the tutorial's payment");
    d.expect_foods(+1, "the tutorial's drop");
    ++d.figures.foods_bought;
    read_tutorial(d);  // claim
    d.click("BG/Vending/ItemZoneButton");
    d.click("ItemViewer/Confirm");
    read_tutorial(d);  // inventory
    d.expect_foods(0, "the tutorial's claim");

    d.click("HUD/inventory2");
    d.pass(1.0);
    read_tutorial(d);  // foodselect
    auto* panel = d.m().node<ConsumptionSystem>("consumption_system");
    if (!panel || panel->gallery()->cells().empty()) return d.fail("the tutorial's food is not in the panel");
    const std::string code = d.record()["inventory"].arr()[0].at(1).as_string();
    d.click(panel->gallery()->cells()[0]->button());
    d.click(panel->viewer()->consume_button());
    d.pass(0.5);
    d.expect_foods(-1, "the tutorial's meal");
    d.ate(code);
    read_tutorial(d);  // eat, hunger, street

    d.click("HUD/Map/map");
    if (d.settle() != "map") return d.fail("the tutorial's map button leads to " + d.scene_name());
    if (d.globals().new_game) d.fail("the map does not end the first game");
    d.visited("map");
}

}  // namespace rudoz::playthrough
