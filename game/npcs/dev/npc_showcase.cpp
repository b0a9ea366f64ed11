/*
 * Stages its parent scene for screenshots. On entering the tree it writes the hour, the day and
 * some foods into the game; process() then counts frames, starts a talk or gives a food on the
 * third, and moves the dialogue on at a steady pace. It presses the parent's own handlers, so the
 * parent must be an NpcScene for the talk and gift parts.
 */
#include "game/npcs/dev/npc_showcase.hpp"

#include "game/dialogue/dialogue_ui.hpp"
#include "game/npcs/npc_scene.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"

namespace rudoz {

void NpcShowcase::bind_type(TypeBuilder<NpcShowcase>& t) {
    // Each setter accepts whatever it is given and has a fallback for cycle ("day") and day (1).
    t.property(
         "cycle", PropType::String, [](const NpcShowcase& s) { return Variant(s.cycle); },
         [](NpcShowcase& s, const Variant& v) {
             s.cycle = v.as_string("day");
             return true;
         })
        .property(
            "day", PropType::Int, [](const NpcShowcase& s) { return Variant(s.day); },
            [](NpcShowcase& s, const Variant& v) {
                s.day = v.as_int(1);
                return true;
            })
        .property(
            "talk", PropType::Bool, [](const NpcShowcase& s) { return Variant(s.talk); },
            [](NpcShowcase& s, const Variant& v) {
                s.talk = v.as_bool();
                return true;
            })
        .property(
            "gift", PropType::Bool, [](const NpcShowcase& s) { return Variant(s.gift); },
            [](NpcShowcase& s, const Variant& v) {
                s.gift = v.as_bool();
                return true;
            })
        .property(
            "later", PropType::Bool, [](const NpcShowcase& s) { return Variant(s.later); },
            [](NpcShowcase& s, const Variant& v) {
                s.later = v.as_bool();
                return true;
            });
}

void NpcShowcase::enter_tree() {
    // Before the HUD's first look at the clock, so the scenery starts at that hour.
    Model* m = Model::of(*this);
    if (!m) return;
    Globals& g = m->globals();
    g.active = true;
    g.new_game = false;
    m->progression().DAY = day;
    // Only the exact word "night" gives the night value; other text counts as day.
    m->progression().DAY_VAL = cycle == "night" ? 200 : 40;
    // The foods are added behind what is already held, and the gift below takes the first entry:
    // the barbecue if the inventory was empty.
    for (const char* code : {"barbecue", "banana", "onigiri"}) g.game_data.edit("inventory").edit_arr().push_back(m->vender().get_new_item(code));
    // The parent's root name serves as the NPC's key here, so the scene must be named after the
    // NPC.
    if (later && parent()) g.game_data.edit("npc_first_dialogue").edit_arr().emplace_back(parent()->name());
}

void NpcShowcase::process(double) {
    ++frame_;
    auto* scene = dynamic_cast<NpcScene*>(parent());
    if (!(talk || gift) || !scene) return;
    // The equality makes this happen once, after the scene has had two frames to settle.
    if (frame_ == 3 && talk) scene->_on_trade_pressed();
    if (frame_ == 3 && gift)
        if (Globals* g = globals_of(*this); g && !g->game_data["inventory"].arr().empty()) {
            scene->active_item_data = g->game_data["inventory"].arr().front();
            scene->take_active_item();
        }
    // Looked up anew on each frame; the slides advance on frames 4, 8, 12 and so on.
    auto* box = scene->get_node_as<DialogueUi>("dialogue_ui");
    // One slide a few frames apart, typed out at once, up to the choices.
    if (box && frame_ > 3 && frame_ % 4 == 0 && box->active() && !box->choosing()) box->next_slide();
}

}  // namespace rudoz
