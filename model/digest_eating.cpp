// The eating step of every play scene: the item leaves the inventory, a drink
// may play a stomach cut-scene, and the food's effect applies.
#include "engine/log.hpp"
#include "model/digest.hpp"
#include "model/food_effects.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

namespace rudoz {

bool Digest::food_consumed(const Variant& eaten) {
    // A copy: callers may hand in the inventory's own record, which is removed below.
    const Variant item = eaten;
    Globals& globals = model_.globals();
    if (globals.dev_mode) {
        log_info("food_consumed: developer mode keeps the item and skips its effects");
        return false;
    }
    const Variant& code_value = item.at(1);
    if (!item.is_array() || !code_value.is_string()) {
        log_warning("food_consumed: " + item.to_string() + " is no item record");
        return false;
    }
    const std::string& code = code_value.str();

    Variant* inventory = globals.game_data.find("inventory");
    const bool removed = inventory && inventory->is_array() && food::remove_item_record(inventory->edit_arr(), item);
    if (!removed) log_warning("food_consumed: " + item.to_string() + " is not in the inventory");

    Progression& progression = model_.progression();
    for (const auto& key : food::drink_scene_keys(code)) progression._play_stomach_scene(key);

    food::EffectTargets targets{progression.value,  Progression::max_values(progression.tier),
                                pause_dv,           pause_hunger,
                                data.hunger_maxplus, data.thirst_maxplus};
    food::apply_food_effect(code, targets);
    return removed;
}

void Progression::_play_stomach_scene(const std::string& key) {
    if (!food::stomach_scenes().has(Key(key))) {
        log_warning("_play_stomach_scene: no stomach cut-scene '" + key + "'");
        return;
    }
    if (model_.hooks.play_stomach_scene)
        model_.hooks.play_stomach_scene(key);
    else
        log_info("stomach cut-scene '" + key + "': no day overlay to play it");
}

}  // namespace rudoz
