/*
 * Runs the boot as a chain of signals, after publishing the build settings to Globals and Save.
 * enter_tree sets the store's environment variables, then ready copies the settings, loads packs
 * and translates the scene. The end of the video adds the logo, and the end of the logo's
 * animation calls load_game, which changes to the menu. Skipping, or a logo that cannot be
 * instanced, calls load_game directly.
 */
#include "game/shell/intro_scene.hpp"

#include "engine/animation_player.hpp"
#include "engine/environment.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/json_fetch.hpp"
#include "game/shell/dlc_loader.hpp"
#include "game/shell/time_ago.hpp"
#include "game/widgets/action_box.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "text/translate.hpp"

namespace rudoz {

void IntroScene::bind_type(TypeBuilder<IntroScene>& t) {
    // Build settings as scene-file properties, each a plain member.
    auto text = [&t](const char* name, std::string IntroScene::*m) {
        // The setter answers false for a value of the wrong type and leaves the member as it was;
        // the comma expression assigns and then yields true. The member pointer is captured by
        // value because these lambdas are used after bind_type has returned.
        t.property(
            name, PropType::String, [m](const IntroScene& s) { return Variant(s.*m); },
            [m](IntroScene& s, const Variant& v) { return v.is_string() && (s.*m = v.str(), true); });
    };
    auto flag = [&t](const char* name, bool IntroScene::*m) {
        t.property(
            name, PropType::Bool, [m](const IntroScene& s) { return Variant(s.*m); },
            [m](IntroScene& s, const Variant& v) { return v.is_bool() && (s.*m = v.as_bool(), true); });
    };
    auto number = [&t](const char* name, int IntroScene::*m) {
        t.property(
            name, PropType::Int, [m](const IntroScene& s) { return Variant(s.*m); },
            [m](IntroScene& s, const Variant& v) { return v.is_int() && (s.*m = int(v.as_int()), true); });
    };
    text("version_code", &IntroScene::version_code);
    text("build_name", &IntroScene::build_name);
    text("save_name", &IntroScene::save_name);
    flag("dev_mode", &IntroScene::dev_mode);
    flag("skip_intro", &IntroScene::skip_intro);
    flag("gameeditor_disabled", &IntroScene::gameeditor_disabled);
    flag("dynamiclist_rng", &IntroScene::dynamiclist_rng);
    number("STARTER_DAY", &IntroScene::STARTER_DAY);
    number("MAX_HUNGER", &IntroScene::MAX_HUNGER);
    number("MAX_THIRST", &IntroScene::MAX_THIRST);
    text("steam_appid", &IntroScene::steam_appid);
    flag("steam_mode", &IntroScene::steam_mode);
    text("download_page", &IntroScene::download_page);
    t.handler("_on_video_stream_player_finished", &IntroScene::_on_video_stream_player_finished);
}

Dictionary IntroScene::notice_date() {
    return Dictionary{{"year", 2025}, {"month", 8}, {"day", 25}, {"hour", 0}, {"minute", 0}, {"second", 0}};
}

std::string IntroScene::web_notice_text() const {
    // Without a tree there is no clock to ask, and the age is then reckoned from time 0.
    const int64_t now = tree() ? tree()->wall_clock().unix_time() : 0;
    return "This WEB/HTML version was updated [color=f0579c]" + time_ago(notice_date(), now, 1) +
           "[/color], so it may be outdated. Download the Android/PC versions?";
}

void IntroScene::enter_tree() {
    // The store client reads its app id from the environment, so it is set
    // before anything else of the boot runs.
    if (env_done_ || !steam_mode) return;
    // Keeps the variables from being written again if the node enters the tree a second time.
    env_done_ = true;
    env_set("SteamAppId", steam_appid);
    env_set("SteamGameId", steam_appid);
}

void IntroScene::ready() {
    auto* box = get_node_as<ActionBox>("action_box");
    // Connected before show_action is called further down, so no answer from the box can be
    // missed.
    if (box) box->done.connect(this, [this](Variant code, bool answer) { _action_done(code, answer); });

    Model* model = Model::of(*this);
    if (!model) {
        log_error("intro_scene: the game's singletons are not installed");
        return;
    }
    Globals& g = model->globals();
    Save* save = Save::of(*this);
    g.gameeditor_disabled = gameeditor_disabled;
    g.dynamiclist_rng = dynamiclist_rng;
    g.STARTER_DAY = STARTER_DAY;
    g.MAX_HUNGER = MAX_HUNGER;
    g.MAX_THIRST = MAX_THIRST;
    // Save is looked up apart from the model and may be absent; the globals are filled in either
    // way.
    if (save) save->save_name = save_name;
    g.skip_intro = skip_intro;
    g.version_code = version_code;
    g.build_name = build_name;
    g.dev_mode = dev_mode;
    g.steam_mode = steam_mode;

    g.version_name = "DELUXE";
    // The later test wins: with dev_mode and steam_mode both on, the name goes from "DELUXE" to
    // "DEV" and ends as "STEAM".
    if (dev_mode) g.version_name = "DEV";
    if (steam_mode) {
        g.version_name = "STEAM";
        // Done before the logo and menu scenes are instanced, so a pack's files are already laid
        // over the assets when those scenes are fetched.
        DlcLoader::load_dlc(g);
    }

    Translate::translate_nodes(g.language, *this);
    if (platform::os_name() == "Web" && box)
        box->show_action(Variant("outdated"), web_notice_text(), false, "Download", "Continue");

    // While the card plays, the logo's and the menu's pictures (its hidden
    // panels' too) are rasterised in the background, so the menu opens at once
    // even on a first start. Only where pictures are made at all (a window).
    if (SceneTree* t = tree(); t && textures().has_loader()) {
        t->after(
            WARM_AHEAD_DELAY,
            [t] {
                // The instances are not kept. They are made for the pictures they ask for, which
                // warm_pending then works through.
                for (const char* scene : {LOGO_SCENE, MENU_SCENE}) t->scenes().instance(scene);
                textures().warm_pending();
            },
            this);
    }
}

void IntroScene::_on_video_stream_player_finished() {
    if (logo_started_ || !tree()) return;
    // Set before the logo is tried, so a second finished signal can neither add another logo nor
    // repeat a failed attempt.
    logo_started_ = true;
    auto logo = tree()->scenes().instance(LOGO_SCENE);
    if (!logo) {
        // Without its logo the boot still reaches the menu.
        load_game();
        return;
    }
    // Has to be connected before add_child_node: the move below gives the logo away, and its
    // animation might otherwise end with nobody listening.
    if (auto* anim = logo->get_node_as<AnimationPlayer>("Anim"))
        anim->animation_finished.connect(this, [this](std::string name) { load_game(name); });
    add_child_node(std::move(logo));
}

// The animation's name is ignored, so whichever animation ends leads to the menu. Without a model
// there are no Globals to change the scene through, and the call does nothing.
void IntroScene::load_game(const std::string&) {
    Model* model = Model::of(*this);
    if (model) model->globals().change_scene(MENU_SCENE);
}

// The code tells which question was answered. Only a yes to "outdated" opens the page; a no simply
// lets the boot go on.
void IntroScene::_action_done(const Variant& code, bool answer) {
    if (code.str() != "outdated" || !answer) return;
    // A true result means that the address is unset and this has been noted, so the browser is
    // left alone.
    if (!note_unset_address(download_page, "boot: no address is set for the download page; it is not opened"))
        platform::open_url(download_page);
}

void IntroScene::input(InputEvent& event) {
    // Echoes are the repeats of a held key; leaving them out makes one press ask for the menu
    // once.
    if (event.kind == InputEvent::Kind::Action && event.action == "skip" && event.pressed && !event.echo) {
        event.handled = true;
        load_game();
    }
}

}  // namespace rudoz
