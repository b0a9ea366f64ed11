/*
 * Runs what places have in common: wiring the widgets, building the girl's bodies, eating,
 * changing form, day and night, and walking by the arrows. Readying connects signals, records the
 * location and builds a body in each declared holder. A meal arrives as an "item" answer, advances
 * the form counters and, if the form differs from `curr_form`, starts "transform"; the bodies are
 * swapped only when that animation ends. `curr_form` therefore means the form last built, while
 * the model may already be ahead of it.
 */
#include "game/play/play_scene.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/hud/hud.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/item_cell.hpp"
#include "game/widgets/action_box.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

void PlayScene::bind_type(TypeBuilder<PlayScene>& t) {
    t.handler("_action_done", &PlayScene::_action_done)
        .handler("_on_inventoryv_2_item_release", &PlayScene::_on_inventoryv_2_item_release)
        .handler("_on_hud_inventory", &PlayScene::_on_hud_inventory)
        .handler("_on_inventory_button_pressed", &PlayScene::_on_inventory_button_pressed)
        .handler("_on_hud_anorexia", &PlayScene::_on_hud_anorexia)
        .handler("_on_hud_anorexiaupdate", &PlayScene::_on_hud_anorexiaupdate)
        .handler("_on_hud_gameover", &PlayScene::_on_hud_gameover)
        .handler("_on_hud_time_update", &PlayScene::_on_hud_time_update)
        .handler("_on_anim_animation_finished", &PlayScene::_on_anim_animation_finished)
        .handler("_on_transform_animation_finished", &PlayScene::_on_transform_animation_finished)
        .handler("_on_dialogue_ui_finished", &PlayScene::_on_dialogue_ui_finished)
        // The developer panel's form refresh finds it by name.
        .method("__force_form_update", &PlayScene::__force_form_update);
}

// An unknown folder counts as the front view.
std::string PlayScene::view_for(const std::string& folder) {
    if (folder == BACK_FOLDER) return "back";
    if (folder == LEVEL_FOLDER) return "begging";
    return "front";
}

Hud* PlayScene::hud() const {
    if (auto* h = get_node_as<Hud>("HUD")) return h;
    return get_node_as<Hud>("UI/HUD");
}

// Tries the root name as a street first, then as a place listed on any street. An empty result
// makes `ready` leave `curr_loc` alone.
std::string PlayScene::location_key() const {
    const Variant& contents = world::area_contents();
    if (contents.has(Key(name()))) return name();
    for (const auto& [street, places] : contents.dict()) {
        (void)street;
        for (const Variant& p : places.arr())
            if (p.str() == name()) return name();
    }
    return {};
}

void PlayScene::ready() {
    connect_answers();
    Model* model = Model::of(*this);
    if (model) {
        const std::string loc = location_key();
        if (!loc.empty()) model->globals().curr_loc = loc;
        // Must come before the loop below, because `update_form` reads the model's current form
        // and does not work it out.
        if (recompute_form_on_create()) model->transform().get_active_form_key();
    }
    for (const BodyHolder& h : body_holders())
        if (Node* holder = get_node(h.path))
            update_form(holder, h.folder, h.play_default);
        else
            log_error("play scene \"" + name() + "\": no body holder " + h.path);
    connect_arrows();
}

ConsumptionSystem* PlayScene::panel() const {
    if (auto* p = get_node_as<ConsumptionSystem>("consumption_system")) return p;
    return get_node_as<ConsumptionSystem>("UI/consumption_system");
}

void PlayScene::connect_answers() {
    if (auto* box = get_node_as<ActionBox>("action_box")) box->done.connect(this, &PlayScene::_action_done);
    if (ConsumptionSystem* p = panel()) {
        p->release.connect(this, &PlayScene::_on_consumption_system_release);
        p->update.connect(this, &PlayScene::_on_consumption_system_update);
        p->discard.connect(this, &PlayScene::_on_consumption_system_discard);
        if (Hud* h = hud()) p->inventory.connect(h, &Hud::_on_inventory_inventory);
    }
    // Both positions are tried and each carousel found is connected. Its signal is looked up by
    // name, and one with other argument types fails the cast and is skipped.
    for (const char* carousel : {"inventoryv2", "Character/inventoryv2"}) {
        Node* node = get_node(carousel);
        if (!node) continue;
        if (auto* action = dynamic_cast<Signal<Variant, bool>*>(node->find_signal("action")))
            action->connect(this, &PlayScene::_action_done);
    }
}

void PlayScene::connect_arrows() {
    const std::string group = arrow_group();
    if (group.empty()) return;
    Node* arrows = get_node(group);
    if (!arrows) return;
    const Variant pair = arrow_neighbours();
    for (const char* side : {"left", "right"}) {
        auto* button = arrows->get_node_as<BaseButton>(side);
        if (!button) continue;
        // The handlers run long after this loop, so each keeps its own copy of the side.
        const std::string s = side;
        button->pressed.connect(this, [this, s] { _on_movearea_pressed(s); });
        button->mouse_entered.connect(this, [this, s] { _on_mousearrow_entered(s); });
        button->mouse_exited.connect(this, [this, s] { _on_mousearrow_exited(s); });
        // A pair of null and a key hides the left arrow and shows the right one.
        if (pair.is_array()) button->set_visible(!pair.at(s == "left" ? 0 : 1).is_null());
        set_glow(s, false);
    }
}

Variant PlayScene::arrow_neighbours() const { return world::area_connections()[Key(name())]; }

std::string PlayScene::neighbour_path(const std::string& key) const { return world::scene_path_for(key); }

void PlayScene::set_glow(const std::string& side, bool on) {
    const std::string group = arrow_group();
    if (group.empty()) return;
    if (auto* glow = get_node_as<CanvasItem>(group + "/" + side + "glow")) glow->set_visible(on);
}

void PlayScene::_on_movearea_pressed(const std::string& side) {
    Globals* g = globals_of(*this);
    // The pair is read again at the press, so an override whose answer changes over time leads to
    // the current neighbour, even though visibility was set at creation.
    const Variant pair = arrow_neighbours();
    if (!g || !pair.is_array()) return;
    const Variant& neighbour = pair.at(side == "left" ? 0 : 1);
    if (neighbour.is_null()) return;
    const std::string path = neighbour_path(neighbour.str());
    if (path.empty()) {
        log_error("play scene \"" + name() + "\": no scene for the neighbour " + neighbour.str());
        return;
    }
    g->change_scene(path);
    // The change records the neighbour as the location first, so the save
    // continues there.
    if (saves_after_move())
        if (Save* save = Save::of(*this)) save->update_save();
}

// "item" never reaches `on_action`, not even when declined; a scene that wants to treat a
// confirmed item differently overrides `take_active_item`.
void PlayScene::_action_done(const Variant& code, bool confirmed) {
    if (code.is_string() && code.str() == "item") {
        if (confirmed) take_active_item();
        return;
    }
    on_action(code, confirmed);
}

void PlayScene::_on_consumption_system_release(const Variant& record) { on_release(record); }

void PlayScene::on_release(const Variant& record) {
    // Stored before the answer is sent, because the eating step reads the food from this member.
    active_item_data = record;
    _action_done(Variant("item"), true);
}

void PlayScene::_on_consumption_system_update() {
    if (Hud* h = hud()) h->update_hud();
}

void PlayScene::_on_consumption_system_discard(ItemCell* item) {
    Globals* g = globals_of(*this);
    if (!g || !item) return;
    const Variant& info = item->info;
    Variant* inv = g->game_data.find("inventory");
    if (!inv || !inv->is_array()) return;
    auto& list = inv->edit_arr();
    // Only the first equal record goes: discarding a from a, b, a leaves b, a. A record no longer
    // in the list changes nothing.
    auto it = std::find(list.begin(), list.end(), info);
    if (it != list.end()) list.erase(it);
}

void PlayScene::open_panel(bool give) {
    if (ConsumptionSystem* p = panel())
        p->show_inventory(true, give);
    else
        log_warning("play scene \"" + name() + "\": no consumption panel to open");
}

void PlayScene::eat_active_item() {
    Model* model = Model::of(*this);
    if (!model) return;
    const std::string code = active_item_data.at(1).as_string();
    if (Hud* h = hud()) h->update_hud();
    // Developer mode skips digestion only; the route step below still runs, so foods can change
    // her form there too.
    if (!model->globals().dev_mode) model->digest().food_consumed(active_item_data);
    check_transformation(code);
    after_eating(code);
}

// Advances the routes first, then asks for the resulting form. Starvation comes through here as
// the food "anorexia", while an empty code does nothing.
void PlayScene::check_transformation(const std::string& food) {
    Model* model = Model::of(*this);
    if (!model || food.empty()) return;
    Transform& t = model->transform();
    t.update_health_levels(food);
    const std::string form = t.get_active_form_key();
    // Compares with the form last built, not with the one before this meal. Until the bodies are
    // rebuilt, every further meal whose form still differs starts "transform" again.
    if (form == curr_form) return;
    for (AnimationPlayer* anim : transform_players()) anim->play("transform");
}

// A holder without a "transform" animation is left out. If none has one, a form change plays
// nothing, and no animation end comes to rebuild the bodies.
std::vector<AnimationPlayer*> PlayScene::transform_players() const {
    std::vector<AnimationPlayer*> out;
    for (const BodyHolder& h : body_holders())
        if (auto* anim = get_node_as<AnimationPlayer>(h.path + "/Anim"))
            if (anim->has_animation("transform")) out.push_back(anim);
    return out;
}

void PlayScene::__force_form_update() {
    for (AnimationPlayer* anim : transform_players()) anim->play("transform");
}

void PlayScene::_on_anim_animation_finished(const std::string& name) {
    // The same handler also hears "transform_end" finish; without this test that would rebuild the
    // bodies and play "transform_end" again, without end.
    if (name != "transform") return;
    rebuild_bodies();
    for (AnimationPlayer* anim : transform_players())
        if (anim->has_animation("transform_end")) anim->play("transform_end");
}

void PlayScene::rebuild_bodies() {
    for (const BodyHolder& h : body_holders())
        if (Node* holder = get_node(h.path)) update_form(holder, h.folder, h.play_default);
}

// The immediate way, without the animation: the form is worked out first because the rebuild only
// reads it.
void PlayScene::form_update() {
    if (Model* model = Model::of(*this)) model->transform().get_active_form_key();
    rebuild_bodies();
    if (Hud* h = hud()) h->update_hud();
}

// Without a catalogue entry the name is plain joining: BACK_FOLDER and a form "x" give
// "game/character/back/x".
std::string PlayScene::body_path(const std::string& folder, const std::string& form) const {
    if (auto spine = AnimationCatalogue::get_spine_path(form, view_for(folder))) return *spine;
    return folder + form;
}

void PlayScene::update_form(Node* holder, const std::string& folder, bool play_default) {
    Model* model = Model::of(*this);
    if (!model || !holder || !tree()) return;
    curr_form = model->transform().current_form;
    Variant& seen = model->globals().game_data.edit("save_forms");
    if (!seen.is_array()) seen = Variant(Array{});
    // Keeps `save_forms` free of duplicates, in the order the forms were first shown: a, b, then a
    // again stays a, b.
    if (std::find(seen.arr().begin(), seen.arr().end(), Variant(curr_form)) == seen.arr().end())
        seen.edit_arr().push_back(Variant(curr_form));

    const std::string path = body_path(folder, curr_form);

    // Clearing comes before adding, or the new body would be removed with the old one. The true
    // keeps the holder's "Anim", which may have to play "transform_end" next.
    clear_holder(*holder, true);
    Node* added = holder->add_child_node(body_or_placeholder(path));
    // Starts "idle" only when the first track is empty, so a skeleton scene that already names an
    // animation keeps it.
    if (auto* skeleton = dynamic_cast<SkeletonSprite*>(added))
        if (skeleton->get_animation_name(0).empty() && skeleton->has_animation("idle")) skeleton->set_animation("idle");
    // Looks at the direct children of the new body only; sprites nested deeper keep their own
    // animation.
    if (play_default)
        for (Node* child : added->children())
            if (auto* sprite = dynamic_cast<AnimatedSprite*>(child)) sprite->set("animation", Variant("default"));
}

// Never returns null: a path that does not exist and a scene that fails to instance both end in
// the placeholder, so `update_form` can use the result unchecked. The caller owns the node until
// it hands it to the holder.
std::unique_ptr<Node> PlayScene::body_or_placeholder(const std::string& path) const {
    std::unique_ptr<Node> body;
    if (tree() && tree()->scenes().exists(path)) body = tree()->scenes().instance(path);
    if (body) return body;
    log_error(path + " path not found");
    // The labelled placeholder stands where the body should be.
    auto stand_in = std::make_unique<Sprite>();
    stand_in->set_name("missing_body");
    stand_in->set_texture(path);
    return stand_in;
}

void PlayScene::prompt_notice(const char* code, const char* prompt_key, bool single) {
    auto* box = get_node_as<ActionBox>("action_box");
    Model* model = Model::of(*this);
    if (!box || !model) return;
    const Variant& prompt = model->content().prompt_trans[Key(prompt_key)];
    // A key without a text still opens the box, with an empty message, so the player can answer
    // and `code` still comes back.
    const std::string text = prompt.is_string() ? prompt.str() : std::string();
    if (single)
        box->show_action(Variant(code), text, true, "Confirm", "Okay");
    else
        box->show_action(Variant(code), text, false, "Yes", "No");
}

void PlayScene::_on_hud_gameover() {
    for (const std::string& path : gameover_hides())
        if (auto* n = get_node_as<CanvasItem>(path)) n->set_visible(false);
}

void PlayScene::_on_hud_time_update(const std::string& cycle, bool fresh) {
    // Repeated updates of the same cycle stop here, so an animation is not restarted. `curr_scene`
    // starts empty, which lets the first real cycle through.
    if (cycle == curr_scene) return;
    for (const std::string& path : day_night_players()) {
        auto* anim = get_node_as<AnimationPlayer>(path);
        if (!anim) continue;
        // A fresh update to "night" plays "night" itself, any other plays "night_trans". The cycle
        // is recorded below even when no player has the animation.
        const std::string name = fresh ? cycle : cycle + "_trans";
        if (anim->has_animation(name)) anim->play(name);
    }
    curr_scene = cycle;
}

void PlayScene::_on_dialogue_ui_finished(const Variant& outcome) {
    // Hidden before the scene answers, so an override that opens the box again is not undone.
    if (Node* box = get_node("dialogue_ui")) box->call("hide_dialogue");
    on_dialogue_finished(outcome);
}

void clear_holder(Node& holder, bool keep_undrawn) {
    for (Node* child : holder.children()) {
        auto* drawn = child->as<CanvasItem>();
        // With `keep_undrawn`, children already queued for deletion are passed over as well.
        // Without it, every child is queued.
        if (keep_undrawn && (!drawn || child->is_queued_for_deletion())) continue;
        // Freeing is put off, so hiding is what keeps the old body from being drawn together with
        // the new one.
        if (drawn) drawn->set_visible(false);
        child->queue_free();
    }
}

}  // namespace rudoz
