#pragma once
// The first-game tutorial: the girl's monologue and a pointing arrow through the
// machine loop (find the machine, open the coin slot, insert coins, claim the
// food, keep it, eat it, go begging). It acts only while `Globals.new_game` is
// true and plays each step once per game, recording done steps in the game
// record's "tutokeys_done".
//
// Scene "game/narrative/tutorial", node `Tutorial` of the vending machine scene;
// nodes: dialogue (its own dialogue box) and Arrow with Arrow/Anim, an
// animation per step key and "RESET".
#include <string>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "game/dialogue/dialogue_ui.hpp"

namespace rudoz {

class Globals;

class Tutorial : public Node2D {
    RUDOZ_NODE(Tutorial, Node2D)
public:
    static void bind_type(TypeBuilder<Tutorial>& t);

    // Step -> monologue slides: the current language's tutorial lines.
    Variant dialogues;
    // Step -> the step that follows when its monologue ends.
    static const Dictionary& tuto_sequence();
    bool tutorial_show = false;
    std::string curr_tuto;

    void play_tutorial(const std::string& step);
    void _on_coin_slot_tutorial(const std::string& step) { play_tutorial(step); }
    void _on_inventory_tutorial(const std::string& step) { play_tutorial(step); }
    void _on_consumption_system_tutorial(const std::string& step) { play_tutorial(step); }
    void _on_dialogue_finished(const Variant& outcome);

    DialogueUi* dialogue() const { return dialogue_; }
    AnimationPlayer* arrow_anim() const { return arrow_anim_; }
    // Whether the step is recorded in "tutokeys_done".
    bool is_done(const std::string& step) const;

protected:
    void ready() override;

private:
    void record(const std::string& step);
    void play_arrow(const std::string& name);
    Globals* globals() const;

    DialogueUi* dialogue_ = nullptr;
    AnimationPlayer* arrow_anim_ = nullptr;
};

}  // namespace rudoz
