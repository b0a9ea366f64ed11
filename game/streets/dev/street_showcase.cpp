/*
 * Stages the parent street by frame number. The scene sets the properties, enter_tree() writes the
 * hour into the model before play begins, and process() then calls the street's own public
 * operations at fixed frames. The steps therefore run through the same code as in play, and need
 * the parent to be a LevelScene with a Model in reach.
 */
#include "game/streets/dev/street_showcase.hpp"

#include "engine/input/input_state.hpp"
#include "engine/timer.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/streets/level_scene.hpp"
#include "model/escalation.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

namespace rudoz {

void StreetShowcase::bind_type(TypeBuilder<StreetShowcase>& t) {
    t.property(
         "cycle", PropType::String, [](const StreetShowcase& s) { return Variant(s.cycle); },
         [](StreetShowcase& s, const Variant& v) {
             s.cycle = v.as_string("day");
             return true;
         })
        .property(
            "warning", PropType::Bool, [](const StreetShowcase& s) { return Variant(s.warning); },
            [](StreetShowcase& s, const Variant& v) {
                s.warning = v.as_bool();
                return true;
            })
        .property(
            "cup", PropType::Bool, [](const StreetShowcase& s) { return Variant(s.cup); },
            [](StreetShowcase& s, const Variant& v) {
                s.cup = v.as_bool();
                return true;
            })
        .property(
            "pointer", PropType::Vector2, [](const StreetShowcase& s) { return to_variant(s.pointer); },
            [](StreetShowcase& s, const Variant& v) {
                // Giving a pointer is what switches the holding on. A value that does not convert
                // leaves it off and makes the setter report false.
                s.hold_pointer = from_variant(v, s.pointer);
                return s.hold_pointer;
            });
}

void StreetShowcase::enter_tree() {
    // Before the HUD's first look at the clock, so the scenery starts at that hour.
    if (Model* m = Model::of(*this)) {
        m->globals().active = true;
        m->globals().new_game = false;
        m->progression().DAY_VAL = cycle == "night" ? 200 : 40;
        m->globals().game_data.edit("tutokeys_done").edit_arr().emplace_back(escalation::GUIDE_KEY);
    }
}

void StreetShowcase::process(double) {
    auto* street = dynamic_cast<LevelScene*>(parent());
    Model* m = Model::of(*this);
    // Frames are not counted until both are found, so no step of the schedule is missed.
    if (!street || !m) return;
    ++frame_;
    if (hold_pointer) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseMotion;
        e.position = pointer;
        // Fed again every frame, because the street's cup_parallax() reads the current mouse
        // position each time it runs.
        rudoz::input().feed(e);
    }
    if (frame_ == 60 && cup) street->_on_show_cup_pressed();
    if (frame_ == 2) {
        if (auto* t = street->get_node_as<Timer>("DisruptTimer")) t->stop();
        // These add 175 to the cup: 10 + 50 + 100 + 5 + 10.
        for (int64_t d : {10, 50, 100, 5, 10}) street->create_coin(d);
    }
    // A passer-by every half second, so several are on their way at once.
    if (frame_ % 30 == 2 && frame_ < 200) street->create_walker();
    if (frame_ == 40)
        if (auto* r = street->get_node_as<BgDialogues>("BG_Dialogues")) r->add_comment();
    if (frame_ == 90 && warning) {
        Progression& p = m->progression();
        // The tier, visits and popup state are put in place first, as disruption_check() runs at
        // once on them.
        p.value = Progression::max_values(p.tier) * 0.93;
        escalation::add_visits(p.darray, p.tier, street->name(), 61);
        p.disruption_popup = 0;
        street->disruption_check();
    }
}

}  // namespace rudoz
