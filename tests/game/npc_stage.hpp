#pragma once
// A headless run of the side views and the encounters: the game's singletons
// over a temporary data folder, the places' real scene files, the fake clock,
// simulated clicks; scene changes are recorded instead of followed, and the
// area notices are recorded with the time they came.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/npcs/npc_areas.hpp"
#include "game/npcs/npc_scene.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/item_cell.hpp"
#include "game/widgets/item_gallery.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

struct NpcRun {
    test_support::TempDir data;
    MenuRun run{data.path()};
    Model& model = run.model;
    Globals& globals = run.globals;
    Transform& transform = run.model.transform();
    Progression& progression = run.model.progression();
    double clock = 0;  // seconds advanced through `wait`
    std::vector<std::pair<std::string, double>> notices;

    NpcRun() {
        globals.active = true;
        globals.new_game = false;
        model.hooks.notif_popup = [this](const std::string& text, const std::string&) {
            notices.emplace_back(text, clock);
        };
    }

    NpcScene* encounter(const std::string& key) {
        return dynamic_cast<NpcScene*>(run.open("game/locations/npc_scenes/" + key));
    }
    NpcAreas* side_view(const std::string& path) { return dynamic_cast<NpcAreas*>(run.open(path)); }

    void wait(double seconds) {
        run.tree.advance(seconds);
        clock += seconds;
    }

    DialogueUi* box() const { return run.node<DialogueUi>("dialogue_ui"); }
    ActionBox* action_box() const { return run.node<ActionBox>("action_box"); }
    ConsumptionSystem* panel() const { return run.node<ConsumptionSystem>("consumption_system"); }
    // The text of every slide of the talk now showing.
    std::vector<std::string> slides() const {
        std::vector<std::string> out;
        DialogueUi* b = box();
        if (!b) return out;
        for (const Variant& s : b->slides()) out.push_back(s.as_string());
        return out;
    }
    // Clicks through the talk up to its choices or its end.
    void click_through() {
        for (int i = 0; i < 80 && box() && box()->active() && !box()->choosing(); ++i) run.click(box()->base_click());
    }
    // The captions of the choices shown, in their slots.
    std::vector<std::string> choices() const {
        std::vector<std::string> out;
        for (int n = 1; n <= DialogueUi::CHOICE_COUNT; ++n)
            if (DialogueChoice* c = box()->choice(n); c && c->visible()) out.push_back(c->text());
        return out;
    }
    void click_choice(const std::string& caption) {
        for (int n = 1; n <= DialogueUi::CHOICE_COUNT; ++n)
            if (DialogueChoice* c = box()->choice(n); c && c->visible() && c->text() == caption) {
                run.click(c);
                return;
            }
        ADD_FAILURE() << "no choice " << caption;
    }

    Variant& inventory() { return globals.game_data.edit("inventory"); }
    Variant give(const std::string& code) {
        Variant r = model.vender().get_new_item(code);
        inventory().edit_arr().push_back(r);
        return r;
    }
    int64_t held(const std::string& code) {
        int64_t n = 0;
        for (const Variant& r : inventory().arr()) n += r.at(1).as_string() == code;
        return n;
    }
    // Picks the panel's first cell and presses its action (Give, or Consume).
    void hand_over_first() {
        ConsumptionSystem* p = panel();
        ASSERT_NE(p, nullptr);
        wait(0.6);  // the panel slides in
        auto cells = p->gallery()->cells();
        ASSERT_FALSE(cells.empty());
        run.click(cells[0]->button());
        run.click(p->viewer()->consume_button());
    }
    // Talk, choose "Give food", give the first held food.
    void gift(NpcScene* scene) {
        scene->_on_trade_pressed();
        click_through();
        click_choice("Give food");
        hand_over_first();
    }
};

}  // namespace rudoz::test
