/*
 * Shows day banners, unlock notices and stomach cut-scenes from an overlay that install() hangs
 * under the Progression node and ties to three model hooks. A cut-scene passes through the
 * "sceneplayer" deck twice: fade-in covers the screen, show_cutscene() starts the scene and fades
 * out, then end_cutscene() fades in again and the finish handler clears up and fades out for good.
 * digest_key, showing_ and cutscene_ended tell these passes apart, and the tree stays paused from
 * the start until the second cover is complete.
 */
#include "game/play/day_transition.hpp"

#include <algorithm>
#include <cctype>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/node_ref.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/timer.hpp"
#include "engine/ui/label.hpp"
#include "game/core/globals_hud.hpp"
#include "game/play/play_scene.hpp"
#include "game/play/upgrade_popup.hpp"
#include "game/shell/notif.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

void DayTransition::bind_type(TypeBuilder<DayTransition>& t) {
    t.handler("_on_TestDay_pressed", &DayTransition::_on_TestDay_pressed)
        .handler("_on_Screenshot_pressed", &DayTransition::_on_Screenshot_pressed)
        .handler("_on_AnimDeck_animation_finished", &DayTransition::_on_AnimDeck_animation_finished)
        .handler("_on_cutscene_duration_timeout", &DayTransition::_on_cutscene_duration_timeout)
        .handler("_on_close_pressed", &DayTransition::_on_close_pressed);
}

DayTransition::DayTransition() {
    set_mouse_filter(MouseFilter::Ignore);
    // The overlay has to keep running while play_cutscene() holds the tree paused; otherwise its
    // own fades and timer would stop too.
    set_process_mode(ProcessMode::Always);
    set_z_index(OVERLAY_Z);
}

DayTransition* DayTransition::install(Model& model) {
    Progression& p = model.progression();
    // A second install returns the overlay already there and leaves the hooks as they are.
    if (auto* existing = p.get_node_as<DayTransition>(NODE_NAME)) return existing;
    SceneTree* tree = p.tree();
    std::unique_ptr<Node> made = tree ? tree->scenes().instance(SCENE) : nullptr;
    // The cast only looks at the node; `made` still owns it, so a scene of the wrong type is freed
    // on the early return.
    auto* overlay = dynamic_cast<DayTransition*>(made.get());
    if (!overlay) {
        log_error("day overlay: the scene " + std::string(SCENE) + " did not load; banners and cut-scenes are off");
        return nullptr;
    }
    // Ownership passes from the Node pointer to one of the derived type, which add_child() then
    // takes over.
    made.release();
    overlay->set_name(NODE_NAME);
    p.add_child(std::unique_ptr<DayTransition>(overlay));
    // The hooks hold a NodeRef and test it on each call. Once the overlay is gone, next_day
    // answers true and the other two do nothing.
    NodeRef<DayTransition> ref(overlay);
    model.hooks.next_day = [ref](int64_t day, int64_t next) { return ref ? ref->next_day(day, next) : true; };
    model.hooks.notif_popup = [ref](const std::string& text, const std::string& kind) {
        if (ref) ref->_on_notif_popup(text, kind);
    };
    model.hooks.play_stomach_scene = [ref](const std::string& key) {
        if (ref) ref->play_cutscene(key);
    };
    return overlay;
}

DayTransition* DayTransition::of(const Node& node) {
    Model* model = Model::of(node);
    return model ? model->progression().get_node_as<DayTransition>(NODE_NAME) : nullptr;
}

void DayTransition::ready() {
    if (auto* player = get_node_as<CanvasItem>("sceneplayer")) player->set_visible(false);
    set_player_controls(false);
    if (auto* blink = get_node_as<CanvasItem>("eye_blink")) blink->set_visible(false);
    // The blink layer hides itself whenever its animation ends; _on_upgrade_done() relies on this
    // and only shows it.
    if (auto* anim = get_node_as<AnimationPlayer>("eye_blink/TintPane/AnimDeck"))
        anim->animation_finished.connect(this, [this](const std::string&) {
            if (auto* blink = get_node_as<CanvasItem>("eye_blink")) blink->set_visible(false);
        });
    const Globals* g = globals_of(*this);
    const bool dev = g && g->dev_mode;
    for (const char* b : {"TestDay", "Screenshot"})
        if (auto* button = get_node_as<CanvasItem>(b)) button->set_visible(dev);
}

// 7 gives "07" and 12 gives "12"; a negative number gets no padding, so -3 stays "-3".
std::string DayTransition::two_digits(int64_t n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// Returns false, with the labels untouched, while an earlier banner is still playing. Without the
// animation node the numbers are set and the answer is true.
bool DayTransition::next_day(int64_t current, int64_t next) {
    auto* anim = get_node_as<AnimationPlayer>("Control/Anim");
    if (anim && anim->is_playing() && anim->current_animation() == "intro") return false;
    if (auto* l = get_node_as<Label>("Control/Current")) l->set_text(two_digits(current));
    if (auto* l = get_node_as<Label>("Control/New")) l->set_text(two_digits(next));
    if (anim) anim->play("intro");
    return true;
}

void DayTransition::_on_TestDay_pressed() {
    // The counter moves on only when the banner was accepted, so presses during the intro skip no
    // day.
    if (next_day(test_day, test_day + 1)) test_day += 1;
}

void DayTransition::_on_Screenshot_pressed() {
    if (Globals* g = globals_of(*this))
        if (auto* hud = g->get_node_as<GlobalsHud>("HUD")) hud->screenshot();
}

std::string DayTransition::notice_text(const std::string& info, const std::string& type, const std::string& lang) {
    // Only "area" gets the area wording; any other type is announced as a route.
    if (type == "area")
        return Translate::translate_text(lang, "New Area Unlocked :") + "\n[color=green]" +
               Translate::translate_text(lang, info) + "[/color]";
    // The route key is looked up as written ("vampire") and only then raised; a
    // Chinese name has no case and bytes past ASCII pass through unchanged.
    std::string upper = Translate::translate_text(lang, info);
    // The cast to unsigned char matters: toupper() is undefined for negative values, which bytes
    // past ASCII can be where char is signed.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return Translate::translate_text(lang, "New Route Unlocked :") + "\n[color=green]" + upper + " ROUTE[/color]";
}

void DayTransition::_on_notif_popup(const std::string& info, const std::string& type) {
    Node* pos = get_node("notifpos");
    if (!pos || !tree()) return;
    std::unique_ptr<Node> made = tree()->scenes().instance(Notif::SCENE);
    auto* notice = dynamic_cast<Notif*>(made.get());
    if (!notice) {
        log_error("day overlay: no notice scene; the unlock of " + info + " is not shown");
        return;
    }
    notice->label = notice_text(info, type, language_of(*this));
    // Each notice gets its own row, so two shown together stay readable; rows
    // whose notice has gone are cleared first.
    for (Node* row : pos->children())
        if (row->child_count() == 0 && !row->is_queued_for_deletion()) row->queue_free();
    // Rows just queued are still children, so they are left out of the count. With five rows in
    // use, 5 % 4 = 1 puts the new notice one NOTICE_ROW down, sharing that height with an earlier
    // one.
    size_t busy = 0;
    for (Node* row : pos->children())
        if (!row->is_queued_for_deletion()) ++busy;
    auto* row = pos->make_child<Node2D>("row");
    row->set_position(Vector2{0, float(NOTICE_ROW * double(busy % 4))});
    row->add_child_node(std::move(made));
}

void DayTransition::set_player_controls(bool on) {
    for (const char* n : {"sceneplayer/BG", "sceneplayer/close"})
        if (auto* c = get_node_as<CanvasItem>(n)) c->set_visible(on);
}

// Takes the last child, which is the scene added most recently; null when the holder is missing or
// empty.
Node* DayTransition::cutscene_instance() const {
    Node* holder = get_node("sceneplayer/scene");
    return holder && holder->child_count() > 0 ? holder->child(holder->child_count() - 1) : nullptr;
}

// Both refusals, an unknown key and a scene already on show, come before the pause, so neither
// leaves the tree stopped. The scene itself is not loaded yet: that waits until the fade-in has
// covered the screen.
void DayTransition::play_cutscene(const std::string& key) {
    if (!Digest::stomach_scenes().has(Key(key))) {
        log_warning("day overlay: no stomach cut-scene \"" + key + "\"");
        return;
    }
    if (cutscene_busy()) {
        log_info("day overlay: cut-scene \"" + key + "\" skipped, another one is on show");
        return;
    }
    if (tree()) tree()->set_paused(true);
    // Has to be false before the fade starts, because the finish handler reads it to choose
    // between showing the scene and clearing up.
    cutscene_ended = false;
    digest_key = Variant(key);
    if (auto* player = get_node_as<CanvasItem>("sceneplayer")) player->set_visible(true);
    player_fade_in();
}

void DayTransition::player_fade_in() {
    auto* deck = get_node_as<AnimationPlayer>("sceneplayer/AnimDeck");
    // Without the animation the finish handler is called directly, so the sequence goes on with no
    // fade.
    if (deck && deck->has_animation("fade-in"))
        deck->play("fade-in");
    else
        _on_AnimDeck_animation_finished("fade-in");
}

void DayTransition::show_cutscene() {
    // From here end_cutscene() accepts a close; during the fade-in before this it does nothing.
    showing_ = true;
    set_player_controls(true);
    const std::string key = digest_key.str();
    const std::string path = Digest::stomach_scenes().get(Key(key), Variant()).as_string();
    Node* holder = get_node("sceneplayer/scene");
    Node* scene = nullptr;
    if (holder && tree()) {
        if (auto made = tree()->scenes().instance(path)) {
            scene = holder->add_child_node(std::move(made));
            // The overlay outlives the scenes' own translation passes: the caption is read here.
            if (const Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *scene);
        } else
            log_error("day overlay: the cut-scene " + path + " did not load");
    }
    double wait = LOOPING_SECONDS;
    // These two keys get the fixed LOOPING_SECONDS. The others wait for the animation's length
    // less one second, at least half a second: 4.0 gives 3.0, and a scene that did not load counts
    // as 0 and gives 0.5.
    if (key != "vaporize" && key != "freeze") {
        const auto* sprite = dynamic_cast<const SkeletonSprite*>(scene);
        const double length = sprite ? sprite->get_animation_duration(0) : 0.0;
        // A broken cut-scene still closes by itself.
        wait = std::max(length - 1.0, 0.5);
    }
    if (auto* timer = get_node_as<Timer>("cutscene_duration")) {
        // One shot, so the timer does not fire again for a scene already closed.
        timer->set_one_shot(true);
        timer->start(wait);
    }
    // Takes the cover off the new scene. The end of this fade is ignored, as cutscene_ended is
    // still false.
    auto* deck = get_node_as<AnimationPlayer>("sceneplayer/AnimDeck");
    if (deck && deck->has_animation("fade-out")) deck->play("fade-out");
}

void DayTransition::end_cutscene() {
    // Only a cut-scene on show can be closed; the cover before it cannot.
    if (digest_key.is_null() || cutscene_ended || !showing_) return;
    // Cleared first, so a second close during the closing fade returns at the check above.
    showing_ = false;
    if (auto* close = get_node_as<CanvasItem>("sceneplayer/close")) close->set_visible(false);
    // Stopped so that a scene closed early is not followed by a late timeout.
    if (auto* timer = get_node_as<Timer>("cutscene_duration")) timer->stop();
    // Set before the fade, since without the animation player_fade_in() calls the finish handler
    // before it returns.
    cutscene_ended = true;
    player_fade_in();
}

void DayTransition::_on_AnimDeck_animation_finished(const std::string& name) {
    // First cover complete: a key is set and nothing has ended, so the scene is put on. A fade-in
    // with no key and no ending matches no branch.
    if (name == "fade-in" && !cutscene_ended && !digest_key.is_null()) {
        show_cutscene();
    } else if (name == "fade-in" && cutscene_ended) {
        // Second cover complete: the scene is removed and play resumes while the screen is hidden,
        // then the cover fades away.
        digest_key = Variant();
        if (Node* holder = get_node("sceneplayer/scene")) clear_holder(*holder);
        set_player_controls(false);
        if (tree()) tree()->set_paused(false);
        auto* deck = get_node_as<AnimationPlayer>("sceneplayer/AnimDeck");
        if (deck && deck->has_animation("fade-out"))
            deck->play("fade-out");
        else
            _on_AnimDeck_animation_finished("fade-out");
    } else if (name == "fade-out" && cutscene_ended) {
        // Only the closing fade-out gets here. It resets the flag for the next cut-scene and hides
        // the player.
        cutscene_ended = false;
        if (auto* player = get_node_as<CanvasItem>("sceneplayer")) player->set_visible(false);
    }
}

void DayTransition::_on_upgrade_popup() {
    if (auto* popup = get_node_as<UpgradePopup>("upgradepopup"))
        popup->show_panel();
    else
        log_error("day overlay: no upgradepopup to open");
}

// Plays the blink over the current scene and calls its "upgrade_done" straight away, without
// waiting for the animation to end.
void DayTransition::_on_upgrade_done() {
    if (auto* blink = get_node_as<CanvasItem>("eye_blink")) blink->set_visible(true);
    if (auto* anim = get_node_as<AnimationPlayer>("eye_blink/TintPane/AnimDeck")) anim->play("sleep");
    // The apartment applies the night's effects; other scenes have none.
    if (SceneTree* t = tree())
        if (Node* scene = t->current_scene(); scene && scene->type_info().method("upgrade_done"))
            scene->call("upgrade_done");
}

}  // namespace rudoz
