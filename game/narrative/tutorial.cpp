/*
 * Steps the first-game tutorial along. play_tutorial() moves the arrow and hands a step's slides
 * to the dialogue box; when that talk ends, _on_dialogue_finished() starts the follower from
 * tuto_sequence(), if there is one, and records the ended step. curr_tuto and tutorial_show carry
 * the step in progress from one call to the next.
 */
#include "game/narrative/tutorial.hpp"

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void Tutorial::bind_type(TypeBuilder<Tutorial>& t) {
    t.handler("_on_dialogue_finished", &Tutorial::_on_dialogue_finished)
        .handler("_on_coin_slot_tutorial", &Tutorial::_on_coin_slot_tutorial)
        .handler("_on_inventory_tutorial", &Tutorial::_on_inventory_tutorial)
        .handler("_on_consumption_system_tutorial", &Tutorial::_on_consumption_system_tutorial);
}

const Dictionary& Tutorial::tuto_sequence() {
    static const Dictionary sequence = {
        {"start", "money"}, {"money", "coinslot"}, {"purse", "wallet"}, {"hunger", "street"}};
    return sequence;
}

Globals* Tutorial::globals() const { return globals_of(*this); }

void Tutorial::ready() {
    dialogue_ = get_node_as<DialogueUi>("dialogue");
    arrow_anim_ = get_node_as<AnimationPlayer>("Arrow/Anim");
    if (!dialogue_) log_error("tutorial: the scene has no dialogue box; its monologues will not show");
    Globals* g = globals();
    dialogues = Translate::get_tutorial_dialogues(g ? g->language : "eng");
    if (g && g->new_game) {
        play_tutorial("start");
        tutorial_show = true;
    }
}

bool Tutorial::is_done(const std::string& step) const {
    const Globals* g = globals();
    return g && g->tutorial_done(step);
}

void Tutorial::record(const std::string& step) {
    if (Globals* g = globals()) g->_append_tutorial(step);
}

void Tutorial::play_arrow(const std::string& name) {
    if (arrow_anim_ && arrow_anim_->has_animation(name)) arrow_anim_->play(name);
}

void Tutorial::play_tutorial(const std::string& step) {
    Globals* g = globals();
    if (!g || !g->new_game || is_done(step)) return;
    // These two steps put the arrow back to rest instead of pointing; "start" leaves it untouched.
    if (step == "purse" || step == "claimed")
        play_arrow("RESET");
    else if (step != "start")
        play_arrow(step);
    // Eating has no monologue, so no ended talk would record it: it is recorded here, and
    // curr_tuto keeps the step before.
    if (step == "eat") {
        tutorial_show = true;
        record("eat");
        return;
    }
    if (!dialogues.has(Key(step))) return;
    // A step that begins while another is showing marks the earlier one done, so it will not play
    // again. curr_tuto must still name the earlier step here.
    if (tutorial_show) record(curr_tuto);
    if (dialogue_) dialogue_->init_talk(dialogues[Key(step)], Variant(step));
    curr_tuto = step;
    tutorial_show = true;
}

void Tutorial::_on_dialogue_finished(const Variant& outcome) {
    const std::string step = outcome.is_string() ? outcome.str() : outcome.to_string();
    // After "start" comes "money", then "coinslot", which has no follower, so the box closes
    // there.
    if (const Variant* follower = tuto_sequence().find(Key(step))) play_tutorial(follower->str());
    // No follower, or one that did not start (already done): the box closes
    // rather than stay open over an ended talk with the meters held.
    if (!dialogue_ || !dialogue_->active()) {
        if (dialogue_) dialogue_->hide_dialogue();
        tutorial_show = false;
    }
    record(step);
}

}  // namespace rudoz
