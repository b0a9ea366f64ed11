/*
 * Runs one encounter, with the root node's name as the key that selects texts, forms, trade and
 * eating rules. A released item enters at take_active_item, which refuses it, gives it to the NPC,
 * feeds the animal or lets the girl eat it. A gift starts a talk and a form step, and when a talk
 * ends on_dialogue_finished opens the inventory, plays a reaction or brings out the trade panel.
 * Two flags steer this: player_consumption says whose food the open panel offers, and npc_mode
 * says whose body a form step changes, so each must be set before the call that reads it. The coin
 * state is owned by the trade panel and the cup, and sync_coins copies it here before decisions
 * that depend on it.
 */
#include "game/npcs/npc_scene.hpp"

#include <algorithm>
#include <cctype>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/outline.hpp"
#include "game/npcs/trade_panel.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/utilities.hpp"
#include "text/text_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// A value that is not an array counts as an empty list, so a save without the list reads as
// nothing heard yet.
bool list_has(const Variant& list, const std::string& key) {
    if (!list.is_array()) return false;
    return std::any_of(list.arr().begin(), list.arr().end(),
                       [&](const Variant& v) { return v.is_string() && v.str() == key; });
}

std::string capitalised(std::string s) {
    // The cast matters: toupper is undefined for a negative char, which a non-ASCII byte can be.
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

void NpcScene::bind_type(TypeBuilder<NpcScene>& t) {
    t.handler("_on_trade_pressed", &NpcScene::_on_trade_pressed)
        .handler("_on_trade_mouse_entered", &NpcScene::_on_trade_mouse_entered)
        .handler("_on_trade_mouse_exited", &NpcScene::_on_trade_mouse_exited)
        .handler("_on_cup_pressed", &NpcScene::_on_cup_pressed)
        .handler("_on_return_pressed", &NpcScene::_on_return_pressed)
        .handler("_on_return_mouse_entered", &NpcScene::_on_return_mouse_entered)
        .handler("_on_return_mouse_exited", &NpcScene::_on_return_mouse_exited)
        .handler("_on_hud_inventory", &NpcScene::_on_hud_inventory)
        .handler("_on_hud_anorexia", &NpcScene::_on_hud_anorexia)
        .handler("_on_hud_npc_anorexia", &NpcScene::_on_hud_npc_anorexia)
        .handler("_on_transform_animation_finished", &NpcScene::_on_transform_animation_finished);
}

// Besides giving the tag names, this table separates people from animals: ready shows the girl's
// body and process animates a talking figure only for keys found here.
const Dictionary& NpcScene::npc_names() {
    static const Dictionary t = {{"crippled", "Crippled Man"}, {"oldwoman", "Old Woman"}, {"pregnant", "Husband"},
                                 {"starving", "Starving Man"}, {"youngboy", "Young Boy"},  {"eve", "Eve"}};
    return t;
}

// The keys also define is_animal, so a new row changes the talk, feeding and form rules for that
// key as well as its way back.
const Dictionary& NpcScene::animals() {
    static const Dictionary t = {{"dog", "pregnant"},
                                 {"raven", "coffeemachine"},
                                 {"cat", "mysteriousdoor"},
                                 {"rat", "oldwoman"},
                                 {"pigeon", "mysteriousdoor"}};
    return t;
}

bool NpcScene::has_form(const std::string& key) {
    const auto& keys = Transform::npc_keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool NpcScene::is_trader(const std::string& key) {
    return key == "youngboy" || key == "oldwoman" || key == "pregnant";
}

// An animal's row wins, then the two special cases, else the key is its own place: "dog" leads to
// ".../pregnant", "crippled" to ".../abandoned", "youngboy" to ".../youngboy".
std::string NpcScene::return_target(const std::string& key) {
    std::string target = key;
    if (const Variant* row = animals().find(Key(key))) target = row->as_string();
    else if (key == "crippled") target = "abandoned";
    else if (key == "eve") target = "coffeemachine";
    return "game/locations/npc_hovers/" + target;
}

// "pregnant" gives "Husband" from the table, while "dog" has no row and gives "Dog".
std::string NpcScene::tag_of(const std::string& key) {
    if (const Variant* row = npc_names().find(Key(key))) return row->as_string();
    return capitalised(key);
}

const TextTables& NpcScene::texts() const {
    Globals* g = globals_of(*this);
    return Translate::get_language_ref(g ? g->language : "eng");
}

DialogueUi* NpcScene::dialogue() const { return get_node_as<DialogueUi>("dialogue_ui"); }

// Returns a reference into the game data, so appending to it changes the saved list directly. A
// missing or malformed entry is first replaced by an empty array. Without Globals the caller gets
// a shared dummy, emptied on each call, so writes to it are lost.
Variant& NpcScene::first_dialogue_list() {
    static Variant none;
    Globals* g = globals_of(*this);
    if (!g) return none = Variant(Array{});
    Variant& list = g->game_data.edit("npc_first_dialogue");
    if (!list.is_array()) list = Variant(Array{});
    return list;
}

bool NpcScene::in_first_dialogue(const std::string& key) {
    const Globals* g = globals_of(*this);
    return g && list_has(g->game_data["npc_first_dialogue"], key);
}

// --- Creation ---------------------------------------------------------------------

void NpcScene::ready() {
    // The answers, curr_loc for the NPCs of a street, and the girl's body.
    PlayScene::ready();
    if (auto* label = get_node_as<Label>("Name"))
        label->set_text(Translate::translate_text(language_of(*this), capitalised(name())));
    if (Model* model = Model::of(*this); model && has_form(name())) {
        // The result is dropped; draw_npc_body reads npc_curr_form right after, so this call has
        // to come first.
        model->transform().get_npc_active_form_key(name());
        draw_npc_body();
    }
    if (auto* girl = get_node_as<CanvasItem>("Character/Body")) girl->set_visible(npc_names().has(Key(name())));
    if (Hud* h = hud()) h->update_hud();
    if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *this);
}

// Sets npc_form to the form being drawn. check_transformation later compares against it, so it
// must keep matching the picture on screen.
void NpcScene::draw_npc_body() {
    Model* model = Model::of(*this);
    Node* holder = get_node(NPC_HOLDER);
    if (!model || !holder || !tree()) return;
    const std::string key = name();
    npc_form = model->transform().npc_curr_form[Key(key)].as_string("healthy0");
    // Default path, for example "game/npc/oldwoman/oldwoman_healthy0"; a path from the catalogue
    // replaces it when there is one.
    std::string path = "game/npc/" + key + "/" + key + "_" + npc_form;
    if (auto spine = AnimationCatalogue::get_npc_spine_path(npc_form, "front", key)) path = *spine;
    clear_holder(*holder, true);
    Node* added = holder->add_child_node(body_or_placeholder(path));
    for (Node* child : added->children())
        if (auto* sprite = dynamic_cast<AnimatedSprite*>(child)) sprite->set("animation", Variant("default"));
}

void NpcScene::form_update() {
    PlayScene::form_update();
    if (Model* model = Model::of(*this); model && has_form(name())) {
        model->transform().get_npc_active_form_key(name());
        draw_npc_body();
    }
}

// --- Every frame --------------------------------------------------------------------

void NpcScene::process(double) {
    sync_coins();
    DialogueUi* box = dialogue();
    const bool typing = box && box->current_tween();
    if (Node* holder = get_node(NPC_HOLDER))
        for (Node* child : holder->children()) {
            // Animal keys are not in npc_names, so their figures never switch to "talk". The child
            // count is checked because child(0) is read next.
            if (!child->as<Node2D>() || !npc_names().has(Key(child->name())) || child->child_count() == 0) continue;
            if (auto* sprite = dynamic_cast<AnimatedSprite*>(child->child(0))) {
                const std::string wanted = typing ? "talk" : "default";
                // Played only on a change; calling play every frame would keep restarting the
                // animation.
                if (sprite->animation() != wanted) sprite->play(wanted);
            }
        }
    if (Hud* h = hud())
        if (auto* back = get_node_as<CanvasItem>("return")) back->set_visible(h->hud_visible);
}

// --- Talking --------------------------------------------------------------------------

void NpcScene::talk(const Variant& lines, const Variant& outcome, const Dictionary& choices) {
    DialogueUi* box = dialogue();
    if (!box) return;
    box->init_talk(lines, outcome, {}, choices);
    if (Label* tag = box->tag_name()) {
        Globals* g = globals_of(*this);
        tag->set_text(Translate::translate_text(g ? g->language : "eng", tag_of(name())));
        tag->show();
    }
}

void NpcScene::_on_trade_pressed() {
    sync_coins();
    if (change) return;
    // A panel opened from this talk is for giving, so a flag left over from the girl's own stomach
    // button is cleared.
    player_consumption = false;
    const std::string key = name();
    const TextTables& t = texts();
    // Animals have no first talk and go straight to "npc_dialogue".
    const bool first = !in_first_dialogue(key) && !is_animal();
    const Variant& lines = t.table(first ? "npc_first_dialogue" : "npc_dialogue")[Key(key)];
    Dictionary choices;
    // Drops choices whose outcome is already in the list. on_dialogue_finished adds an outcome
    // once its reaction starts, so each such question is offered until it has been answered once.
    for (const auto& [slot, choice] : t.table("npc_choices")[Key(key)].dict())
        if (!list_has(first_dialogue_list(), choice["outcome"].as_string())) choices.set(slot, choice);
    if (!lines.is_array() || lines.arr().empty()) return;
    talk(lines, Variant(key), choices);
}

// Called at the end of every talk here, gifts and reactions included. The outcome is the NPC's key
// for a plain talk, or the outcome of a picked choice.
void NpcScene::on_dialogue_finished(const Variant& outcome) {
    const std::string key = name();
    sync_coins();
    // change was set by give_to_npc before its talk, so the pay appears only after the thanks. A
    // panel already showing is not brought out twice.
    if (change && !showing) show_trade_panel();
    const std::string o = outcome.as_string();
    if (o == "inventory") {
        open_panel(true);
    } else {
        const Variant& reaction = texts().table("npc_reactions")[Key(o)];
        if (!o.empty() && reaction.is_array() && !reaction.arr().empty()) {
            append_unique(first_dialogue_list(), Variant(o));
            // The reaction ends with the plain key as outcome, so its end returns to
            // on_dialogue_finished.
            talk(reaction, Variant(key));
        }
    }
    // From now on _on_trade_pressed takes "npc_dialogue" instead of the first talk. Any finished
    // talk counts, a gift's too.
    append_unique(first_dialogue_list(), Variant(key));
}

void NpcScene::show_trade_panel() {
    TradePanel* p = trade_panel();
    if (!p) {
        log_warning("encounter \"" + name() + "\": no trade panel; the trade is let go");
        // sync_coins copies change only from a panel, so without one it has to be cleared here, or
        // talking and leaving would stay blocked.
        change = false;
        return;
    }
    if (!p->busy()) p->arm(name(), active_item_data);
    p->bring_out();
    sync_coins();
}

TradePanel* NpcScene::trade_panel() const { return get_node_as<TradePanel>("Panel"); }
CupPanel* NpcScene::cup() const { return get_node_as<CupPanel>("Wallet"); }

// The cup is read last, so in a scene with both, its showing and money replace the panel's. With
// neither, the members keep their values.
void NpcScene::sync_coins() {
    if (const TradePanel* p = trade_panel()) {
        change = p->change;
        showing = p->showing;
        recieve = p->recieve;
        money = p->money;
    }
    if (const CupPanel* c = cup()) {
        showing = c->showing;
        can_showing = c->can_showing;
        money = c->money;
    }
}

void NpcScene::_on_cup_pressed() {
    if (CupPanel* c = cup()) c->open_cup();
    sync_coins();
}

// --- Items released -------------------------------------------------------------------

bool NpcScene::npc_available() const {
    // These keys have no unavailable state; for the others a missing entry in "npc_unavailable"
    // means available.
    if (is_animal() || is_eve() || name() == "crippled") return true;
    Globals* g = globals_of(*this);
    return !g || !g->game_data["npc_unavailable"][Key(name())].as_bool();
}

void NpcScene::notice(const std::string& text) {
    if (auto* box = get_node_as<ActionBox>("action_box")) box->show_action(Variant("npc"), text, true, "Confirm", "Okay");
}

void NpcScene::refuse() {
    if (ConsumptionSystem* p = panel()) p->refuse_release();
}

// The checks run in order: coins lying out, then availability, then who eats. The first two
// therefore refuse the girl's own meal as well. Eve has no form, so food released beside her goes
// to the girl.
void NpcScene::take_active_item() {
    sync_coins();
    // Coins lie out (the pay or the open cup): the food stays where it is.
    if (!money.empty()) {
        refuse();
        return;
    }
    if (!npc_available()) {
        refuse();
        notice("You can't interact with this npc today.");
        return;
    }
    if (has_form(name()) && !player_consumption) {
        give_to_npc();
        return;
    }
    // From her own stomach button a food is her meal, even beside an animal;
    // only the scene's own "Give food" feeds the animal.
    if (is_animal() && !player_consumption) {
        feed_animal();
        return;
    }
    npc_mode = false;
    eat_active_item();
}

void NpcScene::give_to_npc() {
    Model* model = Model::of(*this);
    if (!model) return;
    Globals& g = model->globals();
    Progression& p = model->progression();
    const std::string key = name();
    const TextTables& t = texts();

    // A copy, so the tip lines can be added without changing the shared text table.
    Array slides = t.table("npc_accept")[Key(key)].arr();
    const Variant& tip = t.table("npc_first_reaction")[Key(key)];
    // The tip plays with the first gift only; the fact is recorded and saved before the talk
    // starts.
    if (tip.is_array() && !tip.arr().empty() && !facts::contains(p.other_data, facts::FIRST_REACTION, Variant(key))) {
        for (const Variant& line : tip.arr()) slides.push_back(line);
        facts::add_unique(p.other_data, facts::FIRST_REACTION, Variant(key));
        if (Save* save = Save::of(*this)) save->update_save();
    }
    // Copied up front, because the trade, the inventory removal and the form step below all need
    // this same item.
    const Variant record = active_item_data;
    const std::string code = record.at(1).as_string();
    if (is_trader(key)) {
        change = true;
        // Inside this if, p is the trade panel and hides the Progression p used around it. Arming
        // is needed besides setting change, since the next sync_coins overwrites change with the
        // panel's value.
        if (TradePanel* p = trade_panel()) p->arm(key, record);
    }
    talk(Variant(std::move(slides)), Variant(key));
    // In developer mode the item stays in the inventory.
    if (Variant* inventory = g.game_data.find("inventory"); inventory && !g.dev_mode) erase_first(*inventory, record);
    if (!facts::contains(p.other_data, facts::MAP_UNLOCKS, Variant(key))) {
        facts::add_unique(p.other_data, facts::MAP_UNLOCKS, Variant(key));
        p._notif_popup(key);
    }
    if (ConsumptionSystem* panel_ = panel()) panel_->show_inventory(false, true);
    // Must be set before check_transformation, which would otherwise step the girl's form, and it
    // still has to hold when the animation ends.
    npc_mode = true;
    check_transformation(code);
}

void NpcScene::feed_animal() {
    Globals* g = globals_of(*this);
    if (!g) return;
    if (g->dev_mode) return;  // a developer's animal never fills up, and keeps nothing
    // A reference into the game data, so the assignment at the end updates the stored count.
    Variant& count = g->game_data.edit("animal_unavailable").edit(Key(name()));
    // With ANIMAL_MEALS at 2, counts 0 and 1 accept the food and become 1 and 2; at 2 the food is
    // refused and stays in the inventory.
    if (count.as_int() >= ANIMAL_MEALS) {
        refuse();
        notice("It's too full to eat now.");
        return;
    }
    if (Variant* inventory = g->game_data.find("inventory")) erase_first(*inventory, active_item_data);
    count = Variant(count.as_int() + 1);
}

// --- Form steps -----------------------------------------------------------------------

void NpcScene::check_transformation(const std::string& food) {
    Model* model = Model::of(*this);
    if (!model || food.empty() || is_animal()) return;
    if (!npc_mode) {
        PlayScene::check_transformation(food);
        return;
    }
    if (is_eve() || !has_form(name())) return;
    Transform& t = model->transform();
    // "anorexia" is a route key, not a food, so nothing is fed and the current form is only worked
    // out again.
    if (food == "anorexia") t.get_npc_active_form_key(name());
    else t.feed_npc(name(), food);
    // npc_form still holds the drawn form. If feeding leaves "healthy0" at "healthy0", no
    // animation plays.
    if (t.npc_curr_form[Key(name())].as_string("healthy0") == npc_form) return;
    if (auto* anim = get_node_as<AnimationPlayer>(std::string(NPC_HOLDER) + "/Anim"))
        if (anim->has_animation("transform")) anim->play("transform");
}

void NpcScene::_on_transform_animation_finished(const std::string& anim) {
    // "transform_end", started below, also finishes here and must not trigger another redraw.
    if (anim != "transform") return;
    if (!npc_mode) {
        PlayScene::_on_anim_animation_finished(anim);
        return;
    }
    // The body is swapped between the two animations, so "transform_end" plays over the new form.
    draw_npc_body();
    if (auto* player = get_node_as<AnimationPlayer>(std::string(NPC_HOLDER) + "/Anim"))
        if (player->has_animation("transform_end")) player->play("transform_end");
}

void NpcScene::__force_form_update() {
    PlayScene::__force_form_update();
    if (!has_form(name())) return;
    // Plays without comparing forms, unlike check_transformation.
    if (auto* anim = get_node_as<AnimationPlayer>(std::string(NPC_HOLDER) + "/Anim"))
        if (anim->has_animation("transform")) anim->play("transform");
}

void NpcScene::_on_hud_anorexia() {
    // The girl's form step is not offered beside an animal or Eve.
    if (is_animal() || is_eve()) return;
    npc_mode = false;
    check_transformation("anorexia");
}

void NpcScene::_on_hud_npc_anorexia() {
    if (!has_form(name())) return;
    npc_mode = true;
    check_transformation("anorexia");
}

// --- Other handlers -------------------------------------------------------------------

void NpcScene::_on_hud_inventory() {
    // The inventory stays closed while a line is still being typed.
    if (DialogueUi* box = dialogue(); box && box->current_tween()) return;
    // Marks the next released food as the girl's own meal, so take_active_item gives it to neither
    // NPC nor animal.
    player_consumption = true;
    open_panel(false);
}

void NpcScene::_on_return_pressed() {
    sync_coins();
    if (change) return;
    const std::string path = return_target(name());
    // Checked before saving, so a missing side view leaves the player in the encounter with
    // nothing written.
    if (!tree() || !tree()->scenes().exists(path)) {
        log_warning("encounter \"" + name() + "\": no side view " + path + " to return to");
        return;
    }
    if (Save* save = Save::of(*this)) save->update_save();
    if (Globals* g = globals_of(*this)) g->change_scene(path);
}

void NpcScene::outline_npc(double width) {
    Node* holder = get_node(NPC_HOLDER);
    if (!holder) return;
    // Skips a body already queued for deletion, which can still be among the children after a
    // redraw. A width of 0 takes the outline away.
    for (Node* child : holder->children())
        if (child->as<CanvasItem>() && !child->is_queued_for_deletion()) set_outline(child, width);
}

void NpcScene::set_glow(bool on) {
    if (auto* glow = get_node_as<CanvasItem>("glow")) glow->set_visible(on);
}

}  // namespace rudoz
