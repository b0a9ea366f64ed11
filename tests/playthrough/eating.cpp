// Eating, wherever the HUD is: the stomach button opens the consumption panel,
// a food of the page is picked and consumed, the eating talk is read through
// and the panel closed. She eats when the hunger meter falls below half,
// and her last food only when a meter is empty.
#include "game/hud/hud.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/digest.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

void eat_something(Driver& d) {
    const MeterRecord& meters = d.model().digest().data;
    if (meters.hunger_val * 2 > meters.hunger_max && meters.thirst_val * 2 > meters.thirst_max) return;
    // The last food is kept for when she is starving: with none left, a long
    // stretch at zero hunger ends the game.
    const size_t count = d.record()["inventory"].size();
    if (count == 0 || (count == 1 && !d.fasting && meters.hunger_val > 0 && meters.thirst_val > 0)) return;
    d.read_talks();
    Hud* hud = find_node<Hud>(d.scene());
    ConsumptionSystem* panel = find_node<ConsumptionSystem>(d.scene());
    if (!hud || !panel) return d.fail("no HUD or consumption panel to eat with");
    if (!panel->showing) d.click(hud->get_node_as<Control>("inventory2"));
    d.pass(0.6);
    if (!panel->showing)
        return d.fail(std::string("the stomach button does not open the panel") +
                      (hud->get_node_as<CanvasItem>("inventory2")->is_visible_in_tree() ? "" : " (hidden)") +
                      (d.globals().dialogue_active ? " (a talk shows)" : ""));
    const std::vector<ItemCell*> cells = panel->gallery()->cells();
    if (cells.empty()) return d.fail("the panel shows no food of a full inventory");
    ItemCell* cell = d.pick_food(cells);
    const Variant record = cell->info;
    const int64_t held = d.foods().inventory;
    d.click(cell->button());
    const std::string code = record.is_array() && record.size() > 1 ? record.at(1).as_string() : std::string();
    d.click(panel->viewer()->consume_button());
    d.pass(0.5);
    d.read_talks();  // a drink's cut-scene, then the eating talk
    d.pass(1.5);     // a change of form plays its animation
    d.read_talks();
    if (d.foods().inventory == held - 1) {
        d.expect_foods(-1, "eating " + code);
        d.ate(code);
    } else {
        d.expect_foods(0, code + " not eaten");
    }
    if (panel->showing) d.click(panel->close_button());
    d.pass(0.6);
}

}  // namespace rudoz::playthrough
