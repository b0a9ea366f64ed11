/*
 * Runs a special NPC's scene: ready() draws his body into the holder, and process() picks his
 * animation each frame by whether the dialogue box has a tween running. Derived scenes supply the
 * key, the tag, the return path and talk(), and can speak through say(). first_talk_done() and
 * first_talk_held() share the "npc_first_dialogue" list in the game record.
 */
#include "game/npcs/special_npc_scene.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/outline.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// Collects depth first, a rim before anything below it, so the front entry is the first one met on
// the way down.
void outlines_under(Node* node, std::vector<HoverOutline*>& out) {
    for (Node* child : node->children()) {
        if (auto* o = dynamic_cast<HoverOutline*>(child)) out.push_back(o);
        outlines_under(child, out);
    }
}

}  // namespace

void SpecialNpcScene::bind_type(TypeBuilder<SpecialNpcScene>& t) {
    t.handler("_on_talk_pressed", &SpecialNpcScene::_on_talk_pressed)
        .handler("_on_talk_mouse_entered", &SpecialNpcScene::_on_talk_mouse_entered)
        .handler("_on_talk_mouse_exited", &SpecialNpcScene::_on_talk_mouse_exited)
        .handler("_on_return_pressed", &SpecialNpcScene::_on_return_pressed)
        .handler("_on_return_mouse_entered", &SpecialNpcScene::_on_return_mouse_entered)
        .handler("_on_return_mouse_exited", &SpecialNpcScene::_on_return_mouse_exited);
}

void SpecialNpcScene::ready() {
    PlayScene::ready();
    draw_npc_body();
    set_return_glow(false);
    if (Hud* h = hud()) h->update_hud();
    Translate::translate_nodes(language_of(*this), *this);
}

DialogueUi* SpecialNpcScene::dialogue() const { return get_node_as<DialogueUi>("dialogue_ui"); }

// The animation catalogue is asked for the front view in the "healthy0" form; without an entry the
// path is the still folder plus the key.
std::string SpecialNpcScene::npc_body_path() const {
    if (auto spine = AnimationCatalogue::get_npc_spine_path("healthy0", "front", npc_key())) return *spine;
    return STILL_FOLDER + npc_key();
}

void SpecialNpcScene::draw_npc_body() {
    Node* holder = get_node(HOLDER);
    if (!holder || !tree()) {
        log_error("\"" + name() + "\": no holder " + HOLDER + " for " + npc_key());
        return;
    }
    // A body drawn earlier is queued for deletion first, so calling this again replaces the
    // figure.
    for (Node* child : holder->children())
        if (!child->is_queued_for_deletion()) child->queue_free();
    std::string path = npc_body_path();
    // A path that names no scene is logged and swapped for the still scene, which goes to
    // body_or_placeholder() without a second check.
    if (!tree()->scenes().exists(path)) {
        log_error(path + " path not found");
        path = STILL_FOLDER + npc_key();
    }
    Node* added = holder->add_child_node(body_or_placeholder(path));
    for (Node* child : added->children())
        if (auto* sprite = dynamic_cast<AnimatedSprite*>(child)) sprite->set_animation("default");
}

// Takes the first rim's width for the whole body, since set_outline() passes one width to every
// picture it reaches; 0 when there is no holder or no rim yet.
double SpecialNpcScene::outline_width() const {
    std::vector<HoverOutline*> found;
    if (Node* holder = get_node(HOLDER)) outlines_under(holder, found);
    return found.empty() ? 0.0 : found.front()->width();
}

void SpecialNpcScene::set_outline(double width) {
    Node* holder = get_node(HOLDER);
    if (!holder || holder->child_count() == 0) return;
    // The rudoz:: prefix is needed: inside the class a plain set_outline names this member and
    // hides the free function.
    for (Node* child : holder->children())
        if (child->as<CanvasItem>()) rudoz::set_outline(child, width);
}

void SpecialNpcScene::set_return_glow(bool on) {
    if (auto* glow = get_node_as<CanvasItem>("glow")) glow->set_visible(on);
}

void SpecialNpcScene::process(double delta) {
    PlayScene::process(delta);
    Node* holder = get_node(HOLDER);
    const DialogueUi* box = dialogue();
    if (!holder) return;
    // Without a dialogue box this is false, and the body keeps to "default".
    const bool typing = box && box->current_tween();
    for (Node* child : holder->children()) {
        // Skeleton bodies are left alone here; for the others only the first child is looked at,
        // and childless ones are skipped because front() needs an element.
        if (!child->as<CanvasItem>() || dynamic_cast<SkeletonSprite*>(child) || child->child_count() == 0) continue;
        if (auto* sprite = dynamic_cast<AnimatedSprite*>(child->children().front())) {
            const std::string want = typing ? "talk" : "default";
            if (sprite->animation() != want) sprite->set_animation(want);
        }
    }
}

void SpecialNpcScene::_on_talk_pressed() {
    const DialogueUi* box = dialogue();
    // A press while the box is showing is ignored, so a talk under way is not started over.
    if (box && box->visible()) return;
    talk();
}

void SpecialNpcScene::_on_return_pressed() {
    Globals* g = globals_of(*this);
    if (!g) return;
    // The save comes before the scene change; with no Save to be found the scene still changes.
    if (Save* save = Save::of(*this)) save->update_save();
    g->change_scene(return_path());
}

Variant SpecialNpcScene::lines(const std::string& table, const std::string& key) const {
    return Translate::talk_lines(language_of(*this), table, key);
}

void SpecialNpcScene::say(const Variant& slides, const std::string& outcome, const Dictionary& choices) {
    DialogueUi* box = dialogue();
    if (!box) return;
    box->init_talk(slides, Variant(outcome), {}, choices);
    if (Label* plate = box->tag_name()) {
        plate->set_text(Translate::translate_text(language_of(*this), tag()));
        plate->show();
    }
}

// Also false outside a game or when the record holds no array under this key.
bool SpecialNpcScene::first_talk_done() const {
    const Globals* g = globals_of(*this);
    if (!g) return false;
    const Variant& held = g->game_data["npc_first_dialogue"];
    return held.is_array() && std::find(held.arr().begin(), held.arr().end(), Variant(npc_key())) != held.arr().end();
}

void SpecialNpcScene::first_talk_held() {
    Globals* g = globals_of(*this);
    if (!g || first_talk_done()) return;
    // A missing or non-array entry becomes an empty list first. The early return above keeps the
    // key from being listed twice.
    Variant& held = g->game_data.edit("npc_first_dialogue");
    if (!held.is_array()) held = Variant(Array{});
    held.edit_arr().push_back(Variant(npc_key()));
}

}  // namespace rudoz
