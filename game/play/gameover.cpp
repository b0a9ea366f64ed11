/*
 * Shows an ending, then charges its penalty to the running game and leaves for the machine.
 * Readying picks the texts and the picture and keeps the ending's type in `newtype`. Continue
 * passes that type to the penalty step once, then plays the "outro", whose end clears the global
 * `gameover` flag and changes the scene. The penalty step is static and touches only the model, so
 * it also works without the screen.
 */
#include "game/play/gameover.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/shell/sound.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void GameOver::bind_type(TypeBuilder<GameOver>& t) {
    t.handler("_on_Continue_pressed", &GameOver::_on_Continue_pressed)
        .handler("_on_AnimDeck_animation_finished", &GameOver::_on_AnimDeck_animation_finished);
}

void GameOver::show_texts(const Variant& texts) {
    if (auto* l = get_node_as<Label>("Control/Title")) l->set_text(texts["title"].as_string());
    if (auto* l = get_node_as<Label>("Control/Sub")) l->set_text(texts["subtitle"].as_string());
    if (auto* l = get_node_as<Label>("Control/Desc")) l->set_text(texts["desc"].as_string());
}

void GameOver::ready() {
    if (tree())
        if (auto* sound = tree()->autoload<Sound>("Sound")) sound->clear_audio();
    Globals* g = globals_of(*this);
    if (!g) return;
    const Progression& p = g->model().progression();
    const Dictionary& endings = p.GAMEOVER;
    // A tier without its own entry in the table falls back to the first tier, for the texts and
    // the picture alike.
    ending = endings.has(Key(p.tier)) ? p.tier : std::string(Progression::TIER1);
    show_texts(endings.get(Key(ending), Variant()));
    if (g->end_info.is_dict()) {
        show_texts(g->end_info);
        // Custom texts without a "type" leave `newtype` null, so the tier's picture is shown and
        // Continue charges the capture penalty.
        if (g->end_info.has("type")) {
            newtype = g->end_info["type"];
            ending = newtype.as_string();
        }
    }
    if (auto* backdrop = get_node_as<TextureRect>("Backdrop")) backdrop->set_texture("ui/gameover/" + ending);
    // Used up here, so a later ending that sets nothing shows its tier's texts instead of these.
    g->end_info = Variant();
    g->gameover = true;
    if (auto* deck = get_node_as<AnimationPlayer>("AnimDeck")) deck->play("intro");
    if (auto* siren = get_node_as<SoundPlayer>("SirenSfx")) siren->play();
    Translate::translate_nodes(g->language, *this);
}

void GameOver::_on_AnimDeck_animation_finished(const std::string& name) {
    if (name == "intro") {
        if (auto* anim = get_node_as<AnimationPlayer>("Control/Anim")) anim->play("intro");
    } else if (name == "outro") {
        Globals* g = globals_of(*this);
        if (!g) return;
        g->gameover = false;
        g->change_scene(world::path_machine);
    }
}

void GameOver::apply_penalty(Model& model, const Variant& type) {
    Globals& g = model.globals();
    Progression& p = model.progression();
    if (!p.other_data.is_dict()) p.other_data = Variant(Dictionary{});
    for (const char* key : {"death_starve", "police_end"})
        if (!p.other_data.has(key)) p.other_data.set(key, Variant(int64_t(0)));
    // A type that is neither null nor "starve" skips both branches but still gets the resets
    // below.
    if (type.is_null()) {
        // Only the first tier loses days and counts captures: day 4 becomes day 6. The note
        // depends on the count before it is raised, so it comes with the first capture only.
        if (p.tier == Progression::TIER1) {
            p.DAY += CAPTURE_DAYS_LOST;
            p.DAY_VAL = Progression::DAY_MAX - 10;
            if (p.other_data["police_end"].as_int() == 0) p.new_note("police1");
            p.other_data.set("police_end", Variant(p.other_data["police_end"].as_int() + 1));
        }
        p.add_value(CAPTURE_DISRUPTION);
    } else if (type.is_string() && type.str() == "starve") {
        if (p.other_data["death_starve"].as_int() == 0) p.new_note("starve1");
        // The day never falls below 1: day 12 becomes 7, and day 3 gives -2, which is raised to 1.
        p.DAY = std::clamp<int64_t>(p.DAY - STARVE_DAYS_LOST, 1, 9999);
        p.other_data.set("death_starve", Variant(p.other_data["death_starve"].as_int() + 1));
    }
    Digest& d = model.digest();
    d.data.hunger_val = 0;
    d.data.thirst_val = 0;
    Transform& t = model.transform();
    // The counters are reset before the form is worked out again, so the form follows from the
    // fresh counters.
    t.form_counter = t.reset_counters();
    t.get_active_form_key();

    Save* save = Save::of(g);
    // With a checkpoint the function ends here, so the emptying of coins, inventory and wallet
    // below is for games without one. The save is written last, to include all of it.
    if (save && save->exists(Save::checkpoint_savename)) {
        save->checkpoint_save();
        return;
    }
    g.game_data.set("can_coins", Variant(Dictionary{}));
    g.game_data.set("inventory", Variant(Array{}));
    g.game_data.set("wallet", Variant(g.get_coin_list()));
    p.darray = p.reset_darrays();
    if (save) save->update_save();
}

void GameOver::_on_Continue_pressed() {
    Model* model = Model::of(*this);
    // Without this flag a second press during the "outro" would charge the penalty twice, taking
    // day 4 to 6 and then to 8.
    if (!model || continued_) return;
    continued_ = true;
    apply_penalty(*model, newtype);
    auto* deck = get_node_as<AnimationPlayer>("AnimDeck");
    // A scene without an "outro" gets its end handled directly; otherwise the flag would stay set
    // and the scene would never change.
    if (deck && deck->has_animation("outro"))
        deck->play("outro");
    else
        _on_AnimDeck_animation_finished("outro");
}

}  // namespace rudoz
