/*
 * Runs the side views, where the buttons under "hover" stand for the figures under HOVER and lead
 * to their scenes. ready() lets the base class set the place up, then connects the buttons,
 * dresses the figures by their current forms and shows or hides those that depend on the day.
 * After that, presses change the scene or ask about the box, mouse moves switch outlines, and
 * process() keeps the arrows in step with the HUD.
 */
#include "game/npcs/npc_areas.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/hud/host_scene.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/outline.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/action_box.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// The side-view picture of an NPC holds the body at this scale, so an animated
// body put in its place is drawn at it too.
constexpr double FIGURE_SCALE = 0.66;
const char* const RAVEN_DAY = "assets/npc/animals/hover_raven.png";
const char* const RAVEN_NIGHT = "assets/npc/animals/hover_raven_night.png";

bool listed(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool is_coffee_place(const std::string& key) { return key == "coffeemachine" || key == "coffeemachine_hover"; }

}  // namespace

void NpcAreas::bind_type(TypeBuilder<NpcAreas>& t) {
    t.handler("_on_time_update", &NpcAreas::_on_time_update);
}

const std::vector<std::string>& NpcAreas::npc_scene() {
    static const std::vector<std::string> keys = {"youngboy", "oldwoman", "pregnant", "starving", "abandoned"};
    return keys;
}

const std::vector<std::string>& NpcAreas::animal_scene() {
    static const std::vector<std::string> keys = {"dog", "raven", "cat", "rat", "pigeon"};
    return keys;
}

const std::vector<std::string>& NpcAreas::special_npc_scene() {
    static const std::vector<std::string> keys = {"entrancegate", "furthest"};
    return keys;
}

// Gives the scene behind a button, or an empty path for those that lead nowhere by themselves.
// Names without a case of their own count as encounters: "dog" gives
// "game/locations/npc_scenes/dog".
std::string NpcAreas::hover_target(const std::string& button) {
    if (button == "coffeemachine") return "game/locations/coffeemachine";
    if (button == "manly") return "game/locations/manly";
    if (button == "entrance") return "game/locations/entrance";
    if (button == "box" || button == "left" || button == "right" || button.empty()) return {};
    return "game/locations/npc_scenes/" + button;
}

// The part before the first underscore: "oldwoman_hover" gives "oldwoman". Without an underscore
// find() returns npos, and substr() then keeps the whole name.
std::string NpcAreas::place_root() const { return name().substr(0, name().find('_')); }

bool NpcAreas::girl_shown() const {
    const std::string& key = name();
    return !(is_coffee_place(key) || key == "everythingtree" || key == "mysteriousdoor");
}

// --- Creation ---------------------------------------------------------------------

void NpcAreas::ready() {
    // The answers, the back figure, the arrows by `area_connections` and curr_loc.
    PlayScene::ready();
    // Must come before build_figures(), which skips the starving man's animated sprite because it
    // is dressed here.
    connect_hovers();
    build_figures();
    show_raven();
    show_manly();
    if (auto* player = get_node_as<CanvasItem>("Character/Player")) player->set_visible(girl_shown());
    // Remembers just the arrows the base class left visible. process() switches these alone, so an
    // arrow hidden for want of a connection does not come back with the HUD.
    if (Node* arrows = get_node(arrow_group()))
        for (const char* side : {"left", "right"})
            if (auto* a = arrows->get_node_as<CanvasItem>(side); a && a->visible()) shown_arrows_.emplace_back(a);
    if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *this);
}

void NpcAreas::connect_hovers() {
    Node* hovers = get_node("hover");
    if (!hovers) return;
    // One side of the choice is a temporary, so the result is a value of its own, which the
    // reference keeps alive to the end of the method.
    const Variant& box_taken = globals_of(*this) ? globals_of(*this)->game_data["begging_box_available"] : Variant();
    for (Node* child : hovers->children()) {
        const std::string n = child->name();
        // The box is gone from the view once the record says the girl has it.
        if (n == "box")
            if (auto* c = child->as<CanvasItem>()) c->set_visible(!box_taken.as_bool());
        if (n == "starving") {
            // The starving man's figure follows his form before it is shown.
            if (auto* picture = get_node_as<Sprite>(std::string(HOVER) + "/starving")) update_form(picture, NPC_FOLDER, n);
        }
        if (auto* button = child->as<BaseButton>()) {
            connect_button(button, n);
            continue;
        }
        // A group of texture buttons acts as one button named by the group.
        for (Node* part : child->children())
            if (auto* b = part->as<BaseButton>()) connect_button(b, n);
    }
}

// The handlers pass on the name given here, not the button's own, so the parts of a group all act
// for the group. The mouse handlers hold a NodeRef and test it, since the button may be gone by
// then.
void NpcAreas::connect_button(BaseButton* button, const std::string& name) {
    button->pressed.connect(this, [this, name] { _on_hover_pressed(name); });
    button->mouse_entered.connect(this, [this, name, ref = NodeRef<BaseButton>(button)] {
        // The figure is outlined whatever the button's type; the button itself only if it is a
        // TextureButton.
        highlight(name, true);
        if (ref && ref->as<TextureButton>()) set_outline(ref.get(), HOVER_OUTLINE);
    });
    button->mouse_exited.connect(this, [this, name, ref = NodeRef<BaseButton>(button)] {
        highlight(name, false);
        if (ref && ref->as<TextureButton>()) set_outline(ref.get(), 0.0);
    });
}

void NpcAreas::build_figures() {
    Node* figures = get_node(HOVER);
    if (!figures) return;
    // NPC places are matched by the part before the underscore, special places by the full name.
    const bool npc_place = listed(npc_scene(), place_root());
    const bool special = listed(special_npc_scene(), name());
    for (Node* child : figures->children()) {
        auto* picture = dynamic_cast<Sprite*>(child);
        // The starving man's animated sprite was built with his button.
        if (!picture || dynamic_cast<AnimatedSprite*>(child)) continue;
        const std::string key = child->name();
        // In an NPC place only figures with a form are dressed; other pictures stay as the scene
        // has them. In a special place the animals are left alone instead.
        if (npc_place && listed(Transform::npc_keys(), key))
            update_form(picture, NPC_FOLDER, key);
        else if (special && !listed(animal_scene(), key))
            update_form(picture, SPECIAL_FOLDER, key);
    }
}

// Dresses one figure in one of three ways: an animated body if the catalogue has one for the form,
// else the starving man's sprite animation, else a still picture.
void NpcAreas::update_form(Sprite* picture, const std::string& folder, const std::string& key) {
    Model* model = Model::of(*this);
    Node* figures = get_node(HOVER);
    if (!model || !picture || !figures || !tree()) return;
    const bool special = folder == SPECIAL_FOLDER;
    // Special figures have no form of their own and keep this one for the catalogue lookup.
    std::string form = "healthy0";
    if (!special) {
        Transform& t = model->transform();
        // The returned key is not used; the form is read from npc_curr_form after the call, and
        // "healthy0" stands in if there is no text.
        t.get_npc_active_form_key(key);
        form = t.npc_curr_form[Key(key)].as_string("healthy0");
        // Shared by the figures: it holds the form of the NPC dressed last.
        npc_form = form;
    }
    auto* starving = dynamic_cast<AnimatedSprite*>(picture);
    if (starving) {
        starving->set_visible(true);
        starving->set_animation("starving_" + form);
    }
    if (auto spine = AnimationCatalogue::get_npc_spine_path(form, "hover", key)) {
        // A body that is named but does not exist hides the figure, rather than showing a picture
        // that does not fit the form.
        if (!tree()->scenes().exists(*spine)) {
            log_error(*spine + " path not found");
            picture->set_visible(false);
            return;
        }
        // The figure's old animated body goes; the new one stands where the picture's feet are.
        const std::string held = key + "_anim";
        for (Node* old : figures->children())
            if (old->name() == held && dynamic_cast<SkeletonSprite*>(old)) {
                // Queued nodes stay for a while, so the old body gives up its name first. The new
                // one can then take it, and highlight() finds only the new one.
                old->set_name(held + "_old");
                old->queue_free();
            }
        auto body = tree()->scenes().instance(*spine);
        if (!body) return;
        // Hidden, not removed: the picture still gives the body its position, scale and place in
        // the drawing order, and a later update needs it again.
        picture->set_visible(false);
        body->set_name(held);
        if (auto* drawn = body->as<Node2D>()) {
            drawn->set_position(picture->position());
            // A picture at scale 1.0 gives a body at 0.66, one at 0.5 a body at 0.33.
            drawn->set_scale(picture->scale() * FIGURE_SCALE);
        }
        Node* added = figures->add_child_node(std::move(body));
        // Puts the body directly behind the picture in the child list, so it keeps the same depth
        // among the figures: for a picture at index 2 it goes to 3. The lower bound keeps the cast
        // to size_t from wrapping.
        figures->move_child(added, size_t(std::max(0, picture->index() + 1)));
        return;
    }
    // His sprite already plays the form's animation, so no still picture is set over it.
    if (starving) return;
    // An NPC's file follows its form, as in "oldwoman/oldwoman_healthy0.png" under its folder; a
    // special figure has one file, such as "furthest_hover.png" for that key.
    const std::string file = special ? folder + key + "_hover.png" : folder + key + "/" + key + "_" + form + ".png";
    picture->set_texture(picture_path(file));
    picture->set_visible(true);
}

void NpcAreas::show_raven() {
    Globals* g = globals_of(*this);
    Model* model = Model::of(*this);
    if (!g || !model || !is_coffee_place(name())) return;
    const Variant& pending = g->game_data["pending_change"];
    // Without a pending change the raven stays as the scene has it.
    if (!pending.is_array() || pending.arr().empty()) return;
    // The second entry is the day from which the raven is here: with 4 there, it is hidden on day
    // 3 and shown on day 4.
    const bool here = model->progression().DAY >= pending.at(1).as_int();
    // Figure and button switch together, so no button is left over an empty spot.
    for (const std::string& path : {std::string(HOVER) + "/raven", std::string("hover/raven")})
        if (auto* c = get_node_as<CanvasItem>(path)) c->set_visible(here);
}

void NpcAreas::show_manly() {
    Model* model = Model::of(*this);
    if (!model || name() != "furthest") return;
    const bool here = model->progression().DAY >= MANLY_DAY;
    // Here the whole figure layer goes with his button, not one figure in it.
    for (const char* path : {"hover/manly", HOVER})
        if (auto* c = get_node_as<CanvasItem>(path)) c->set_visible(here);
}

// --- Leading on ---------------------------------------------------------------------

void NpcAreas::_on_hover_pressed(const std::string& button) {
    Model* model = Model::of(*this);
    if (!model) return;
    if (button == "left" || button == "right") {
        _on_movearea_pressed(button);
        return;
    }
    if (button == "box") {
        // Only asks; the answer comes back to on_action() under the code "box".
        if (auto* box = get_node_as<ActionBox>("action_box"))
            box->show_action(Variant("box"), model->content().prompt_trans[Key("19")].as_string(), false, "Take it",
                             "Leave it");
        return;
    }
    const std::string path = hover_target(button);
    if (path.empty()) return;
    if (!tree() || !tree()->scenes().exists(path)) {
        // A place not built yet: the side view stays as it is.
        log_warning("side view \"" + name() + "\": no scene " + path + " for \"" + button + "\"");
        return;
    }
    model->globals().change_scene(path);
}

void NpcAreas::on_action(const Variant& code, bool confirmed) {
    // Answers to other questions arrive here too, and a refusal leaves the box where it is.
    if (!code.is_string() || code.str() != "box" || !confirmed) return;
    if (auto* box = get_node_as<CanvasItem>("hover/box")) box->set_visible(false);
    // This entry is what connect_hovers() reads on the next visit to keep the box hidden.
    if (Globals* g = globals_of(*this)) g->game_data.set("begging_box_available", Variant(true));
}

// --- Highlight, day and night, every frame -----------------------------------------------

void NpcAreas::highlight(const std::string& button, bool on) {
    Node* figures = get_node(HOVER);
    if (!figures) return;
    const std::string figure = figure_of(button);
    // A figure may be drawn by its picture or by the animated body that replaced it, so both names
    // are matched: "oldwoman" and "oldwoman_anim".
    for (Node* child : figures->children())
        if (child->name() == figure || child->name() == figure + "_anim") set_outline(child, on ? HOVER_OUTLINE : 0.0);
}

void NpcAreas::_on_time_update(const std::string& cycle, bool fresh) {
    // Compared before the shared handler runs, so the test is against the earlier cycle even if
    // that call updates curr_scene.
    const bool changed = cycle != curr_scene;
    _on_hud_time_update(cycle, fresh);
    if (changed && is_coffee_place(name())) set_raven_picture(cycle);
}

void NpcAreas::set_raven_picture(const std::string& cycle) {
    if (auto* raven = get_node_as<Sprite>(std::string(HOVER) + "/raven"))
        raven->set_texture(picture_path(cycle == "night" ? RAVEN_NIGHT : RAVEN_DAY));
}

void NpcAreas::process(double) {
    Hud* h = hud();
    if (!h) return;
    // The references are tested because an arrow may have been freed since ready() collected it.
    for (const NodeRef<CanvasItem>& arrow : shown_arrows_)
        if (arrow) arrow->set_visible(h->hud_visible);
}

}  // namespace rudoz
