/*
 * Opens and closes the pause panel and carries out its buttons. show_panel() is the one place that
 * changes showing, and it pauses or resumes the tree in step with it. Main menu saves before it
 * changes scene, and Credits does so when a Save is present; Quit leaves without saving here.
 */
#include "game/menus/pause_menu.hpp"

#include "engine/animation_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "game/core/globals_hud.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/menus/maker_links.hpp"
#include "game/menus/menu_util.hpp"
#include "game/shell/sound.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/utilities.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void PauseMenu::bind_type(TypeBuilder<PauseMenu>& t) {
    t.handler("_on_Resume_pressed", &PauseMenu::_on_Resume_pressed);
    t.handler("_on_GameEditor_pressed", &PauseMenu::_on_GameEditor_pressed);
    t.handler("_on_MainMenu_pressed", &PauseMenu::_on_MainMenu_pressed);
    t.handler("_on_Download_pressed", &PauseMenu::_on_Download_pressed);
    t.handler("_on_Credits_pressed", &PauseMenu::_on_Credits_pressed);
    t.handler("_on_Quit_pressed", &PauseMenu::_on_Quit_pressed);
}

void PauseMenu::ready() {
    // The panel pauses the tree itself, so it must keep processing, or its own buttons and closing
    // animation would stop with the game.
    set_process_mode(ProcessMode::Always);
    set_visible(false);
    if (auto* anim = get_node_as<AnimationPlayer>("Anim"))
        anim->animation_finished.connect(this, [this](const std::string&) {
            // "intro" also ends after opening; only an end with showing false hides the panel.
            if (!showing) set_visible(false);
        });
    if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *this);
}

void PauseMenu::fill_info() {
    Globals* g = globals_of(*this);
    auto* info = get_node_as<Label>("Frame/InfoLabel");
    if (!g || !info) return;
    const Variant& other = g->model().progression().other_data;
    // Without a recorded play time the label keeps its old text, seed included.
    if (!other.has("playtime")) return;
    const std::string& lang = g->language;
    auto tr = [&lang](std::string_view s) { return Translate::translate_text(lang, std::string(s)); };
    info->set_text(g->game_data["seed"].to_string() + "\n" + format_time(other["playtime"].as_int(), false, tr));
}

void PauseMenu::show_panel(bool show) {
    // A repeated call must not restart the animation or set the pause again.
    if (show == showing) return;
    auto* anim = get_node_as<AnimationPlayer>("Anim");
    if (show) {
        fill_info();
        set_visible(true);
        if (anim) anim->play("intro");
    } else if (anim) {
        // The panel stays visible while the animation runs backwards; the finish handler from
        // ready() hides it.
        anim->play_backwards("intro");
    } else {
        set_visible(false);
    }
    showing = show;
    // The pause ends as soon as closing starts, not when the animation is over.
    if (tree()) tree()->set_paused(show);
}

void PauseMenu::_on_GameEditor_pressed() {
    if (Globals* g = globals_of(*this))
        if (GameEditor* editor = GameEditor::of(g->model().progression())) editor->show_auto();
}

void PauseMenu::_on_MainMenu_pressed() {
    Globals* g = globals_of(*this);
    Save* save = Save::of(*this);
    if (!g || !save) return;
    bool opening = false;
    if (g->new_game) {
        opening = true;
        // The opening counts as unfinished until "street" is among the done keys: in a new game an
        // empty list gives true, and a list holding "street" gives false. Continued games skip the
        // test and save normally.
        for (const Variant& k : g->game_data["tutokeys_done"].arr()) opening = opening && k.str() != "street";
    }
    if (opening) {
        // Leaving during the first-game opening starts the game over on Continue.
        g->game_data.set("tutokeys_done", Array{});
        save->update_save(true);
    } else {
        save->update_save();
    }
    // Audio is cleared before the scene changes, as the Sound autoload belongs to the tree and not
    // to the scene being left.
    if (tree())
        if (auto* sound = tree()->autoload<Sound>("Sound")) sound->clear_audio();
    g->change_scene(world::path_menu);
}

void PauseMenu::_on_Download_pressed() { open_maker_link(*this, "steam", "pause", maker_links::link_steam); }

void PauseMenu::_on_Credits_pressed() {
    Globals* g = globals_of(*this);
    Save* save = Save::of(*this);
    if (!g) return;
    if (save) save->update_save();
    Node* scene = tree() ? tree()->current_scene() : nullptr;
    // Notes the scene being left as the place to go after the credits; without a current scene the
    // saved location serves instead.
    g->after_credit_path = scene ? scene->scene_file() : g->game_data["curr_loc"].str();
    g->change_scene(GlobalsHud::CREDITS);
}

void PauseMenu::_on_Quit_pressed() {
    if (tree()) tree()->quit();
}

}  // namespace rudoz
