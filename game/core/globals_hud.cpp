/*
 * Covers the screen, swaps the running scene behind the cover and uncovers it again; it also shows
 * notices and takes screenshots. A change runs as a chain: change_scene pauses the tree and plays
 * "outro", its end starts the loader on queue_path, the loader switches the scene through its
 * callback and reports done, and that unpauses the tree and plays "intro". The model reaches this
 * node through the hooks set in install. The changing_ flag spans the chain from the request until
 * the loader is done.
 */
#include "game/core/globals_hud.hpp"

#include <cmath>
#include <optional>

#include "engine/animation_player.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/loading_screen.hpp"
#include "game/shell/notif.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "text/translate.hpp"

namespace rudoz {

void GlobalsHud::bind_type(TypeBuilder<GlobalsHud>& t) {
    t.property("fade", &GlobalsHud::fade, &GlobalsHud::set_fade);
}

GlobalsHud* GlobalsHud::install(Globals& globals) {
    auto* hud = globals.make_child<GlobalsHud>("HUD");
    if (Model* m = Model::of(globals)) {
        // The hooks keep a bare pointer to the overlay, so they may be called only while it lives
        // under Globals.
        m->hooks.change_scene = [hud](std::string_view path) { hud->change_scene(std::string(path)); };
        m->hooks.notice = [hud](const std::string& text) { hud->show_notice(text); };
        // No scene is running while one is being changed behind the fade.
        m->hooks.current_scene = [hud]() -> std::optional<std::string> {
            SceneTree* t = hud->tree();
            if (hud->changing() || !t || !t->current_scene()) return std::nullopt;
            return t->current_scene()->name();
        };
    }
    return hud;
}

Globals* GlobalsHud::globals() const { return dynamic_cast<Globals*>(parent()); }

void GlobalsHud::ready() {
    // The fade has to advance while change_scene holds the tree paused; otherwise "outro" would
    // not end and the load would not start.
    set_process_mode(ProcessMode::Always);
    set_z_index(OVERLAY_Z);
    loader_ = make_child<LoadingScreen>("loading_screen");
    loader_->switch_scene = [this](const std::string& path) {
        if (switch_scene) switch_scene(path);
        else if (SceneTree* t = tree()) t->change_scene(path);  // a bad path keeps the running scene
    };
    loader_->done.connect(this, [this] { _on_loading_screen_done(); });

    anim_ = make_child<AnimationPlayer>("Anim");
    auto fade_track = [](double from, double to) {
        Animation a;
        a.length = FADE_SECONDS;
        AnimationTrack track;
        // The player is a child of the overlay, so ".." is this node, and the track drives
        // set_fade through the property bound in bind_type.
        track.node = "..";
        track.property = "fade";
        track.keys = {{0.0, Variant(from)}, {FADE_SECONDS, Variant(to)}};
        a.tracks.push_back(track);
        return a;
    };
    anim_->add_animation("outro", fade_track(0.0, 1.0));
    anim_->add_animation("intro", fade_track(1.0, 0.0));
    anim_->animation_finished.connect(this, [this](std::string name) { _on_anim_animation_finished(name); });
}

void GlobalsHud::process(double) {
    if (SceneTree* t = tree()) fps_text_ = std::to_string(int(std::lround(t->fps()))) + " fps";
}

void GlobalsHud::draw(Canvas& canvas) {
    if (fade_ <= 0.0) return;
    // The logical canvas is 1280x720; a margin covers any letterboxing.
    canvas.draw_rect(Rect2{{-64, -64}, {1280 + 128, 720 + 128}}, Color{0.02, 0.015, 0.03, fade_});
}

void GlobalsHud::change_scene(const std::string& path) {
    SceneTree* t = tree();
    if (!t) return;
    if (t->time_scale() != 1.0) t->set_time_scale(1.0);
    t->set_paused(true);
    // Read only when "outro" ends, so another request during the fade replaces the target.
    queue_path = path;
    changing_ = true;
    // The credits leave "curr_loc" at the last place visited.
    if (path != CREDITS)
        if (Globals* g = globals()) g->game_data.set("curr_loc", path);
    anim_->play("outro");
}

void GlobalsHud::_on_anim_animation_finished(const std::string& name) {
    // The end of "intro" needs no step, because the tree already runs by then.
    if (name == "outro") loader_->start_load(queue_path);
}

void GlobalsHud::_on_loading_screen_done() {
    changing_ = false;
    // Comes before "intro", so the new scene is already live while it is being uncovered.
    if (SceneTree* t = tree()) t->set_paused(false);
    anim_->play("intro");
}

void GlobalsHud::show_notice(const std::string& english) {
    const Globals* g = globals();
    // Translated before the comparison below, since the labels on screen hold translated text.
    const std::string text = g ? Translate::translate_text(g->language, english) : english;
    // The same notice still on screen is not stacked again (a save that fails
    // every day would otherwise pile them up).
    for (Node* c : children())
        if (auto* shown = dynamic_cast<Notif*>(c); shown && !shown->is_queued_for_deletion() && shown->label == text)
            return;
    // The unique_ptr owns the node until add_child_node takes it, so the error return frees a node
    // of the wrong type.
    std::unique_ptr<Node> made = tree() ? tree()->scenes().instance(Notif::SCENE) : nullptr;
    auto* notice = dynamic_cast<Notif*>(made.get());
    if (!notice) {
        log_error("no notice scene; not shown: " + text);
        return;
    }
    notice->label = text;
    notice->set_process_mode(ProcessMode::Always);  // shows through a paused scene change
    add_child_node(std::move(made));
}

void GlobalsHud::reload_scene() {
    if (SceneTree* t = tree()) t->reload_current_scene();
}

void GlobalsHud::input(InputEvent& event) {
    // Key repeats are ignored, so holding the key down takes one screenshot or reloads once.
    if (event.kind != InputEvent::Kind::Action || !event.pressed || event.echo) return;
    if (event.action == "screenshot") screenshot();
    else if (event.action == "f5") reload_scene();
}

bool GlobalsHud::screenshot() {
    Screen* s = rudoz::screen();
    Save* save = Save::of(*this);
    if (!s || !save) return false;
    // Not the game's generator: a screenshot must not shift the seeded draws.
    const std::string name = std::to_string(uint32_t(Rng::entropy())) + ".png";
    const std::string path = save->files().storage().path_of(name).string();
    if (!s->save_screenshot(path)) return false;
    log_info("screenshot " + path + " saved!");
    return true;
}

}  // namespace rudoz
