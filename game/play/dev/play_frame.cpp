/*
 * Puts a play scene into chosen states by hand, from buttons or from the `demo` setting. Readying
 * marks the game as running, lets the base scene build itself and only then applies the setting.
 * Meals go through the shared `_action_done` entry, so the form change and its animation come from
 * the base class. Two counters remember which food and which cut-scene come next.
 */
#include "game/play/dev/play_frame.hpp"

#include "engine/scene_tree.hpp"
#include "game/hud/hud.hpp"
#include "game/play/day_transition.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

namespace {
// Foods that move her along a route fast enough to see a change.
const char* const FOODS[] = {"bagofleeches", "leechsoup", "leechpie", "centipedeonastick", "grilledcentipede", "barbecue", "bottledlightning"};
const char* const SCENES[] = {"pain", "lightning", "melt", "melt_hot", "freeze", "burned", "explode", "vaporize"};
}  // namespace

void PlayFrameDemo::bind_type(TypeBuilder<PlayFrameDemo>& t) {
    t.property("demo", &PlayFrameDemo::demo, &PlayFrameDemo::set_demo)
        .handler("_on_Eat_pressed", &PlayFrameDemo::_on_Eat_pressed)
        .handler("_on_Starve_pressed", &PlayFrameDemo::_on_Starve_pressed)
        .handler("_on_DayNight_pressed", &PlayFrameDemo::_on_DayNight_pressed)
        .handler("_on_Cutscene_pressed", &PlayFrameDemo::_on_Cutscene_pressed)
        .handler("_on_Death_pressed", &PlayFrameDemo::_on_Death_pressed)
        .handler("_on_Hungry_pressed", &PlayFrameDemo::_on_Hungry_pressed);
}

void PlayFrameDemo::ready() {
    if (Globals* g = globals_of(*this)) {
        // A running game, so the meters, the clock and the drift move.
        g->active = true;
        g->new_game = false;
    }
    PlayScene::ready();
    if (demo_ == "night") set_clock(200);
    if (demo_ == "cutscene")
        if (tree()) tree()->after(0.5, [this] { if (auto* o = DayTransition::of(*this)) o->play_cutscene("melt"); }, this);
    if (demo_ == "starve") _on_Death_pressed();
    if (demo_ == "transform")
        if (tree()) tree()->after(0.3, [this] { eat_until_she_changes(); }, this);
}

// Stops at the first meal that moves `current_form` off its starting value, or after 60 meals, so
// a route that never changes her cannot hold the frame.
void PlayFrameDemo::eat_until_she_changes() {
    Model* model = Model::of(*this);
    if (!model) return;
    const std::string before = model->transform().current_form;
    for (int meal = 0; meal < 60 && model->transform().current_form == before; ++meal) {
        // The eat handler steps the counter after reading it, so it is put back before each meal.
        // It ends at 1, and the next press serves "leechsoup".
        next_food_ = 0;  // leeches, every time
        _on_Eat_pressed();
    }
}

void PlayFrameDemo::set_clock(int64_t day_val) {
    Model* model = Model::of(*this);
    if (!model) return;
    model->progression().DAY_VAL = day_val;
    if (Hud* h = hud()) h->update_time();
}

void PlayFrameDemo::_on_DayNight_pressed() {
    Model* model = Model::of(*this);
    if (model) set_clock(model->progression().DAY_VAL >= 168 ? 0 : 200);
}

void PlayFrameDemo::_on_Eat_pressed() {
    Model* model = Model::of(*this);
    if (!model) return;
    const std::string code = FOODS[next_food_++ % std::size(FOODS)];
    Variant record = model->vender().get_new_item(code);
    // The counter has already moved on, so a food without a record is passed over and the next
    // press tries the one after it.
    if (record.is_null()) return;
    model->globals().game_data.edit("inventory").edit_arr().push_back(record);
    active_item_data = record;
    _action_done(Variant("item"), true);
}

void PlayFrameDemo::_on_Cutscene_pressed() {
    // The counter moves only when the overlay is found. With eight keys, index 8 wraps to 0 and
    // "pain" plays again.
    if (auto* overlay = DayTransition::of(*this)) overlay->play_cutscene(SCENES[next_scene_++ % std::size(SCENES)]);
}

void PlayFrameDemo::_on_Death_pressed() {
    if (Hud* h = hud()) h->check_anorexia_scene(true);
}

void PlayFrameDemo::_on_Hungry_pressed() {
    if (Model* model = Model::of(*this)) {
        auto& d = model->digest().data;
        // With a `hunger_max` of 100, presses starting from 100 give 30, then 100, then 30 again.
        d.hunger_val = d.hunger_val >= 70 ? d.hunger_val - 70 : d.hunger_max;
        if (Hud* h = hud()) h->update_hud();
    }
}

}  // namespace rudoz
