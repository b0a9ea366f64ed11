/*
 * Runs the rooms of the rented home: one node type serves them, and the root's name decides what
 * ready() sets up and what a press does. A press on a location becomes a key that opens a prompt,
 * the storage panel or another room, and then saves. The landlord's talks form a loop: a press
 * starts one, its outcome comes back to on_dialogue_finished(), and that may start the next. The
 * rent state lives in `rent_paid` of the game data, where nothing but a true boolean counts as
 * paid. Sleep is driven by the eye blink, whose end signal applies the night.
 */
#include "game/apartment/apartment.hpp"

#include <algorithm>
#include <cctype>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/outline.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/food_storage.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

constexpr const char* LANDLORD_BODY = "Character/Body2/Character/hover";
constexpr const char* LANDLORD_FALLBACK = "game/npc/landlord/landlord";
constexpr const char* BLINK = "eye_blink";
constexpr const char* BLINK_ANIM = "eye_blink/TintPane/AnimDeck";

// A value that is no array lists nothing, so a landlord never recorded reads as not yet heard.
bool listed(const Variant& list, const char* key) {
    if (!list.is_array()) return false;
    return std::find(list.arr().begin(), list.arr().end(), Variant(key)) != list.arr().end();
}

}  // namespace

void Apartment::bind_type(TypeBuilder<Apartment>& t) {
    t.handler("_on_location_pressed", &Apartment::_on_location_pressed)
        .handler("_on_landlord_pressed", &Apartment::_on_landlord_pressed)
        .handler("_on_landlord_mouse_entered", &Apartment::_on_landlord_mouse_entered)
        .handler("_on_landlord_mouse_exited", &Apartment::_on_landlord_mouse_exited)
        .handler("_on_eye_blink_finished", &Apartment::_on_eye_blink_finished)
        .method("upgrade_done", [](Apartment& a, const Array&) { a.upgrade_done(); });
}

// The name must match exactly. An entry with two null sides, such as "bedroom", is still a room,
// while an unknown name gives nothing. is_room() rests on that difference, so a room without
// arrows has to stay in the table.
std::optional<Apartment::Neighbours> Apartment::apartment_nav(std::string_view room) {
    static constexpr std::pair<std::string_view, Neighbours> NAV[] = {
        {"outdoor", {nullptr, nullptr}},  {"livingroom", {"bedroom", "kitchen"}}, {"bedroom", {nullptr, nullptr}},
        {"bathroom", {"kitchen", nullptr}}, {"kitchen", {"livingroom", nullptr}}, {"veranda", {nullptr, "outdoor"}},
        {"landlord", {"outdoor", nullptr}},
    };
    for (const auto& [name, pair] : NAV)
        if (name == room) return pair;
    return std::nullopt;
}

// Null for a root that is no room; otherwise two entries, left then right, with null for a side
// without an arrow: "bathroom" gives ["kitchen", null].
Variant Apartment::arrow_neighbours() const {
    const std::optional<Neighbours> nav = apartment_nav(name());
    if (!nav) return Variant();
    auto side = [](const char* key) { return key ? Variant(key) : Variant(); };
    return Variant(Array{side(nav->left), side(nav->right)});
}

// Looks exactly two levels below `locations`, so a player placed directly under it or nested
// deeper is not found.
std::vector<std::string> Apartment::day_night_players() const {
    std::vector<std::string> out = {"BG/bganim"};
    if (Node* locations = get_node("locations"))
        for (Node* group : locations->children())
            for (Node* child : group->children())
                if (dynamic_cast<AnimationPlayer*>(child))
                    out.push_back("locations/" + group->name() + "/" + child->name());
    return out;
}

DialogueUi* Apartment::dialogue() const { return get_node_as<DialogueUi>("dialogue_ui"); }

void Apartment::save() {
    if (Save* s = Save::of(*this)) s->update_save();
}

void Apartment::ready() {
    PlayScene::ready();
    Globals* g = globals_of(*this);
    if (!g) {
        log_error("apartment: the game's singletons are not installed");
        return;
    }
    dialogue_ref = g->language;
    if (auto* blink = get_node_as<AnimationPlayer>(BLINK_ANIM))
        blink->animation_finished.connect(this, &Apartment::_on_eye_blink_finished);
    if (auto* blink = get_node_as<CanvasItem>(BLINK)) blink->set_visible(false);
    if (name() == "outdoor") show_outdoor_landlord();
    // The landlord's room gets his body and no location buttons; the other rooms, "outdoor"
    // included, get their buttons wired.
    if (name() == "landlord")
        build_landlord();
    else
        bind_locations();
    if (Hud* h = hud()) h->update_hud();
    Translate::translate_nodes(g->language, *this);
}

// His animated scene is used when the catalogue names one and that scene exists. Otherwise the
// still picture stands in, so the two are not shown together.
void Apartment::show_outdoor_landlord() {
    auto* group = get_node_as<CanvasItem>("locations/landlord");
    const Globals* g = globals_of(*this);
    if (!group || !g) return;
    const Variant& paid = g->game_data["rent_paid"];
    group->set_visible(!(paid.is_bool() && paid.as_bool()));
    const std::optional<std::string> animated = AnimationCatalogue::get_npc_spine_path("healthy0", "hover", "landlord");
    Node* hover = group->get_node("hover");
    const bool has_animated = animated && tree() && tree()->scenes().exists(*animated);
    if (has_animated && hover)
        if (std::unique_ptr<Node> body = tree()->scenes().instance(*animated)) hover->add_child_node(std::move(body));
    if (auto* still = group->get_node_as<CanvasItem>("StillSprite")) still->set_visible(!has_animated);
    if (auto* shown = dynamic_cast<CanvasItem*>(hover)) shown->set_visible(has_animated);
}

// Hangs his front body under the hover node, where process() and outline_landlord() look for it.
// The fallback path serves when the catalogue names no body.
void Apartment::build_landlord() {
    Node* holder = get_node(LANDLORD_BODY);
    if (!holder || !tree()) return;
    std::string path = LANDLORD_FALLBACK;
    if (auto spine = AnimationCatalogue::get_npc_spine_path("healthy0", "front", "landlord")) path = *spine;
    holder->add_child_node(body_or_placeholder(path));
}

void Apartment::bind_locations() {
    Node* locations = get_node("locations");
    if (!locations) return;
    // The key is captured by value because the connection outlives this call.
    auto bind = [this](BaseButton* button, const std::string& key) {
        button->pressed.connect(this, [this, key] { _on_location_pressed(key); });
    };
    for (Node* child : locations->children()) {
        // A button directly under `locations` leads to its own name, a texture button inside a
        // group to the group's name. In a group "storage" the button may have any name and still
        // opens the storage.
        if (auto* button = dynamic_cast<BaseButton*>(child)) {
            bind(button, child->name());
            continue;
        }
        for (Node* inner : child->children()) {
            auto* button = dynamic_cast<TextureButton*>(inner);
            if (!button) continue;
            // Clickable where its hover picture is drawn, not over its whole box.
            if (auto image = textures().image(button->texture_hover()))
                button->set_click_mask_bitmap(create_bitmap(*image));
            bind(button, child->name());
        }
    }
}

// The order of the cases matters: "livingroom" is also a room, so the rent check at the door has
// to come before the is_room() case, or an unpaid tenant would walk in. From any other room the
// same key opens the scene without asking about the rent.
void Apartment::_on_location_pressed(const std::string& key) {
    Globals* g = globals_of(*this);
    if (!g) return;
    if (key == "bed") {
        prompt_notice("sleep", "17", false);
    } else if (key == "livingroom" && name() == "outdoor") {
        const Variant& paid = g->game_data["rent_paid"];
        if (paid.is_bool() && paid.as_bool())
            g->change_scene(std::string(ROOMS) + "livingroom");
        else
            prompt_notice("rent", "16");
    } else if (key == "storage") {
        if (auto* storage = get_node_as<FoodStorage>("foodstorage"))
            storage->show_inventory();
        else
            log_warning("apartment: no storage panel in " + name());
    } else if (is_room(key)) {
        g->change_scene(ROOMS + key);
    } else {
        log_warning("apartment: the location \"" + key + "\" leads to no room");
    }
    // The branches all end here, so opening a prompt or the storage writes the save as well.
    save();
}

// --- The landlord -------------------------------------------------------------

void Apartment::talk(const char* table, const char* key, const Variant& outcome, bool with_choices,
                     const Variant& follow_up) {
    DialogueUi* box = dialogue();
    if (!box) return;
    Variant slides = Translate::talk_lines(dialogue_ref, table, key);
    if (!slides.is_array() || slides.arr().empty()) {
        // A talk the tables lack shows nothing; its end is what any other end is.
        log_warning(std::string("apartment: no lines ") + table + "/" + key);
        // Ending with "return" marks the landlord as heard and hides the box. It starts no further
        // talk, so missing lines cannot make the two methods call each other forever.
        on_dialogue_finished(Variant("return"));
        return;
    }
    // The extra lines go behind the table's own, so both run as one talk with a single outcome.
    if (follow_up.is_array())
        for (const Variant& line : follow_up.arr()) slides.edit_arr().push_back(line);
    Dictionary choices;
    if (with_choices) {
        const Variant c = Translate::talk_lines(dialogue_ref, "landlord_dialogue", "choices");
        if (c.is_dict()) choices = c.dict();
    }
    box->init_talk(slides, outcome, {}, choices);
    if (Label* tag = box->tag_name()) {
        std::string shown = name();
        // The name is looked up with a capital first letter: "landlord" becomes "Landlord". The
        // cast is needed because toupper() does not accept negative char values.
        if (!shown.empty()) shown[0] = char(std::toupper(static_cast<unsigned char>(shown[0])));
        tag->set_text(Translate::translate_text(dialogue_ref, shown));
        tag->show();
    }
}

// A press during an active talk is ignored. Otherwise a paid rent gives the "stay" lines without
// choices, a landlord not yet heard gives his introduction, and after that he asks for the rent.
void Apartment::_on_landlord_pressed() {
    Globals* g = globals_of(*this);
    DialogueUi* box = dialogue();
    if (!g || !box || box->active()) return;
    const Variant& paid = g->game_data["rent_paid"];
    if (paid.is_bool() && paid.as_bool())
        talk("landlord_dialogue", "stay", Variant("stay"), false);
    else if (!listed(g->game_data["npc_first_dialogue"], "landlord"))
        talk("npc_first_dialogue", "landlord", Variant("landlord"), true);
    else
        talk("landlord_dialogue", "rent", Variant("rent"), true);
}

// The outcome and the rent state together select the step. "paid" with the rent still open asks
// for the payment; once pay_rent() has run, the same outcome closes the talk after it and leads
// outdoors. Any other outcome records the landlord as heard and hides the box.
void Apartment::on_dialogue_finished(const Variant& outcome) {
    Globals* g = globals_of(*this);
    if (!g) return;
    const Variant& paid = g->game_data["rent_paid"];
    const bool rent_paid = paid.is_bool() && paid.as_bool();
    if (outcome.is_string() && outcome.str() == "paid") {
        if (rent_paid) {
            g->change_scene(std::string(ROOMS) + "outdoor");
            return;
        }
        // An exact sum is enough: 2000 pays, while 1999 starts the "money" talk, whose outcome
        // then closes the box without a charge.
        if (g->count_wallet() >= RENT)
            pay_rent();
        else
            talk("landlord_dialogue", "money", Variant("money"), false);
        return;
    }
    Variant& heard = g->game_data.edit("npc_first_dialogue");
    if (!heard.is_array()) heard = Variant(Array{});
    // Added once, so repeated talks do not grow the list. From then on a press picks the "rent"
    // lines instead of the introduction.
    if (!listed(heard, "landlord")) heard.edit_arr().emplace_back("landlord");
    if (DialogueUi* box = dialogue()) box->hide_dialogue();
}

// `rent_paid` has to be set before the closing talk starts. That talk ends with "paid" too, and
// with the flag still false on_dialogue_finished() would take the rent a second time. The wallet
// is not checked here, so the caller must have done it.
void Apartment::pay_rent() {
    Model* model = Model::of(*this);
    if (!model) return;
    Globals& g = model->globals();
    g.reduct_wallet(RENT);
    g.game_data.set("rent_paid", true);
    Variant& facts = model->progression().other_data;
    // The list remembers the unlock, so paying a later rent neither adds it again nor repeats the
    // popup.
    if (!facts::contains(facts, facts::MAP_UNLOCKS, Variant("landlord"))) {
        facts::list(facts, facts::MAP_UNLOCKS).emplace_back("landlord");
        model->progression()._notif_popup("landlord");
    }
    Variant reaction;
    if (!facts::contains(facts, facts::FIRST_REACTION, Variant("landlord"))) {
        reaction = Translate::talk_lines(dialogue_ref, "npc_first_reaction", "landlord");
        // The first reaction counts as used only when there are lines to show. Anything else is
        // turned into null, which talk() does not append.
        if (reaction.is_array() && !reaction.arr().empty())
            facts::list(facts, facts::FIRST_REACTION).emplace_back("landlord");
        else
            reaction = Variant();
    }
    if (Hud* h = hud()) h->update_hud();
    talk("landlord_dialogue", "paid", Variant("paid"), false, reaction);
}

// Outdoors the hover node may be hidden in favour of the still picture, so the outline moves to
// the picture then. A width of 0 is what the mouse leaving passes.
void Apartment::outline_landlord(double width) {
    Node* holder = get_node(name() == "landlord" ? LANDLORD_BODY : "locations/landlord/hover");
    if (name() == "outdoor" && holder && !holder->get("visible").as_bool())
        holder = get_node("locations/landlord/StillSprite");
    set_outline(holder, width);
}

// Moves the landlord's mouth in his own room, for bodies that are no SkeletonSprite. The body's
// first child, if it is an animated sprite, plays "talk" while the dialogue box has a current
// tween and "default" the rest of the time.
void Apartment::process(double delta) {
    PlayScene::process(delta);
    if (name() != "landlord") return;
    Node* holder = get_node(LANDLORD_BODY);
    if (!holder || holder->child_count() == 0) return;
    Node* body = holder->children().front();
    if (dynamic_cast<SkeletonSprite*>(body) || body->child_count() == 0) return;
    const DialogueUi* box = dialogue();
    const bool typing = box && box->current_tween();
    if (auto* sprite = dynamic_cast<AnimatedSprite*>(body->children().front()))
        sprite->set("animation", Variant(typing ? "talk" : "default"));
}

// --- Sleep ----------------------------------------------------------------------

void Apartment::on_action(const Variant& code, bool confirmed) {
    if (code.is_string() && code.str() == "sleep" && confirmed) start_sleep();
}

// The animation is checked before `sleeping` is set, because its end signal is what carries the
// night on and clears the flag.
void Apartment::start_sleep() {
    auto* anim = get_node_as<AnimationPlayer>(BLINK_ANIM);
    if (!anim || !anim->has_animation("sleep")) {
        log_error("apartment: " + name() + " has a bed but no eye blink");
        return;
    }
    sleeping = true;
    if (auto* blink = get_node_as<CanvasItem>(BLINK)) blink->set_visible(true);
    anim->play("sleep");
}

// Both passes end with the same animation name, so `sleeping` tells them apart: true means the
// eyes have just closed, false that they have opened again and the blink can be hidden. The flag
// is cleared before the reverse pass starts, so that its end takes the second branch.
void Apartment::_on_eye_blink_finished(const std::string& anim_name) {
    if (anim_name != "sleep") return;
    if (sleeping) {
        sleeping = false;
        if (auto* anim = get_node_as<AnimationPlayer>(BLINK_ANIM)) anim->play_backwards("sleep");
        wake_up();
    } else if (auto* blink = get_node_as<CanvasItem>(BLINK)) {
        blink->set_visible(false);
    }
}

// Sets the counters to zero in place, keeping their routes, then changes the day and eases the
// meters. The save comes last so that it holds the whole night.
void Apartment::wake_up() {
    Model* model = Model::of(*this);
    if (!model) return;
    for (auto& [route, count] : model->transform().form_counter.entries()) {
        (void)route;
        count = 0;
    }
    model->progression().update_day(true);
    MeterRecord& meters = model->digest().data;
    // Half of the maximum comes off, whatever the present value: with a maximum of 100, a value of
    // 80 becomes 30.
    meters.hunger_val -= meters.hunger_max / 2;
    meters.thirst_val -= meters.thirst_max / 2;
    // Negated so that the draw lowers the value: a draw of 45 adds -45.
    model->progression().add_value(-double(model->globals().rng.randi_range(CALM_MIN, CALM_MAX)));
    form_update();
    save();
}

// Ends the day as wake_up() does, but leaves hunger and thirst alone, swaps the counters for a
// fresh set and rebuilds the bodies.
void Apartment::upgrade_done() {
    Model* model = Model::of(*this);
    if (!model) return;
    model->transform().form_counter = model->transform().reset_counters();
    model->transform().get_active_form_key();
    model->progression().update_day(true);
    model->progression().add_value(-double(model->globals().rng.randi_range(CALM_MIN, CALM_MAX)));
    rebuild_bodies();
    save();
}

}  // namespace rudoz
