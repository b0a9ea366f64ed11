/*
 * Lets the girl eat in the older locations: the chosen item is looked up in the catalogue, raises
 * two static meters, leaves the inventory unless developer mode is on, and may start a talk before
 * the transformation check. An item that the catalogue does not know changes nothing. A missing
 * HUD, dialogue box or carousel skips only its own step.
 */
#include "game/devtools/old_locations.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/widgets/carousel_inventory.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"

namespace rudoz {

// Static storage, so both meters keep their values across scene changes and restart at 0 with the
// program.
int64_t OldLocation::hunger = 0;
int64_t OldLocation::thirst = 0;

void OldLocation::bind_type(TypeBuilder<OldLocation>& t) {
    t.handler("_on_empty_pressed", &OldLocation::_on_empty_pressed)
        .handler("_on_dark_pressed", &OldLocation::_on_dark_pressed)
        .handler("_on_nightclub_pressed", &OldLocation::_on_nightclub_pressed)
        // These places never learnt the forced form refresh: it does nothing here.
        .method("__force_form_update", [](OldLocation&, const Array&) {});
}

void OldLocation::open_panel(bool) {
    if (auto* carousel = get_node_as<InventoryV2>("inventoryv2"))
        carousel->show_inventory(true);
    else
        log_error("old location \"" + name() + "\": no carousel inventory");
}

// Uses the form's own scene when it exists; without a tree or such a scene it falls back to
// "healthy0" in the same folder.
std::string OldLocation::body_path(const std::string& folder, const std::string& form) const {
    const std::string still = folder + form;
    SceneTree* t = tree();
    return t && t->scenes().exists(still) ? still : folder + "healthy0";
}

void OldLocation::take_active_item() {
    Model* m = Model::of(*this);
    if (!m) return;
    const std::string code = active_item_data.is_array() && active_item_data.size() > 1 ? active_item_data.at(1).to_string() : "";
    const auto id = find_item(code);
    if (!id) {
        log_warning("old location: \"" + code + "\" is no food");
        return;
    }
    // A meter at 95 fed 20 stops at 100, and a negative food value cannot take it below 0.
    hunger = std::clamp<int64_t>(hunger + item_row(*id).hunger, 0, METER_MAX);
    thirst = std::clamp<int64_t>(thirst + item_row(*id).thirst, 0, METER_MAX);
    if (Hud* h = hud()) h->update_hud();
    Globals& g = m->globals();
    if (!g.dev_mode) {
        if (Variant* inventory = g.game_data.find("inventory"); inventory && inventory->is_array()) {
            Array& list = inventory->edit_arr();
            // The whole record must match, and only the first match goes, so equal duplicates
            // stay.
            const auto it = std::find(list.begin(), list.end(), active_item_data);
            if (it != list.end()) list.erase(it);
        }
    }
    const Variant lines = Content::get_arr(m->content().arr_eat, Key(code));
    if (lines.is_array() && lines.size() > 0)
        if (auto* talk = get_node_as<DialogueUi>("dialogue_ui")) talk->init_talk(lines, Variant(code));
    check_transformation(code);
}

void OldLocation::leave(const std::string& path) {
    if (Globals* g = globals_of(*this)) g->change_scene(path);
}

}  // namespace rudoz
