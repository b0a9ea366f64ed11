/*
 * Drives a developer panel that reads and changes the running game's singletons directly. Button
 * handlers look up the Model afresh, write one value or call one model method, and most of them
 * end in changed(), which redraws the status texts and the HUD of a play scene. The option lists
 * are the shared input: their picked texts decide which character is fed, with what, and which
 * coin is counted. The body's node is either a child in the tree or held in parked_, and body_
 * points at it in both cases, so refreshes work on a closed panel too.
 */
#include "game/devtools/game_editor.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "game/devtools/route_lists.hpp"
#include "game/hud/hud.hpp"
#include "game/play/play_scene.hpp"
#include "game/play/upgrade_popup.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

namespace {

// The five keys of the map's area requirements, in their order.
const char* const MAP_UNLOCKS[] = {"oldwoman", "landlord", "youngboy", "starving", "pregnant"};

// Holds bar values and step counts within 0..BAR_LIMIT: a gap of -5 becomes 0 and 2000000 becomes
// 999999.
int64_t bounded(int64_t v) { return std::clamp<int64_t>(v, 0, GameEditor::BAR_LIMIT); }

// 12 for a whole number, 12.5 otherwise.
std::string number_text(double v) {
    // The limit of 1e15 keeps the cast to int64_t well within range; infinities and NaN fail the
    // first test and take the std::to_string path.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
    // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and loses its trailing
    // zeros.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

}  // namespace

void GameEditor::bind_type(TypeBuilder<GameEditor>& t) {
    // The scene's controls are connected by these strings, so a renamed method still has to be
    // registered under the name the scene uses.
    t.handler("_on_forms_item_selected", &GameEditor::_on_forms_item_selected)
        .handler("_on_npc_item_selected", &GameEditor::_on_npc_item_selected)
        .handler("_on_add_food_pressed", &GameEditor::_on_add_food_pressed)
        .handler("_on_nextform_pressed", &GameEditor::_on_nextform_pressed)
        .handler("_on_reset_form_pressed", &GameEditor::_on_reset_form_pressed)
        .handler("_on_add_disrupt_pressed", &GameEditor::_on_add_disrupt_pressed)
        .handler("_on_minus_disrupt_pressed", &GameEditor::_on_minus_disrupt_pressed)
        .handler("_on_reset_disrupt_pressed", &GameEditor::_on_reset_disrupt_pressed)
        .handler("_on_add_day_pressed", &GameEditor::_on_add_day_pressed)
        .handler("_on_add_day_2_pressed", &GameEditor::_on_add_day_2_pressed)
        .handler("_on_minus_day_pressed", &GameEditor::_on_minus_day_pressed)
        .handler("_on_reset_day_pressed", &GameEditor::_on_reset_day_pressed)
        .handler("_on_add_hunger_pressed", &GameEditor::_on_add_hunger_pressed)
        .handler("_on_minus_hunger_pressed", &GameEditor::_on_minus_hunger_pressed)
        .handler("_on_max_hunger_pressed", &GameEditor::_on_max_hunger_pressed)
        .handler("_on_zero_hunger_pressed", &GameEditor::_on_zero_hunger_pressed)
        .handler("_on_add_thirst_pressed", &GameEditor::_on_add_thirst_pressed)
        .handler("_on_minus_thirst_pressed", &GameEditor::_on_minus_thirst_pressed)
        .handler("_on_max_thirst_pressed", &GameEditor::_on_max_thirst_pressed)
        .handler("_on_zero_thirst_pressed", &GameEditor::_on_zero_thirst_pressed)
        .handler("_on_add_coin_pressed", &GameEditor::_on_add_coin_pressed)
        .handler("_on_del_coin_pressed", &GameEditor::_on_del_coin_pressed)
        .handler("_on_add_inventory_pressed", &GameEditor::_on_add_inventory_pressed)
        .handler("_on_unlock_map_pressed", &GameEditor::_on_unlock_map_pressed)
        .handler("_on_refresh_forms_pressed", &GameEditor::_on_refresh_forms_pressed)
        .handler("_on_hard_refresh_pressed", &GameEditor::_on_hard_refresh_pressed)
        .handler("_on_pause_pressed", &GameEditor::_on_pause_pressed)
        .handler("_on_save_pressed", &GameEditor::_on_save_pressed)
        .handler("_on_upgrade_pressed", &GameEditor::_on_upgrade_pressed)
        .handler("_on_hide_pressed", &GameEditor::_on_hide_pressed);
}

GameEditor::GameEditor() {
    // The panel's root ignores the mouse, so clicks beside its controls are not taken by it.
    set_mouse_filter(MouseFilter::Ignore);
    // Its own Pause must not stop it.
    set_process_mode(ProcessMode::Always);
}

// The path is relative to Progression: the panel is looked for under its day overlay, by node name
// and type.
GameEditor* GameEditor::of(Progression& progression) {
    if (auto* editor = progression.get_node_as<GameEditor>("daytransition/game_editor")) return editor;
    log_error("developer panel: the day overlay has no game_editor");
    return nullptr;
}

Model* GameEditor::model() const { return Model::of(*this); }

void GameEditor::ready() {
    set_visible(false);
    // body_ stays valid after park(), because parked_ then owns the same node.
    body_ = get_node_as<CanvasItem>("Panel");
    if (body_) {
        FINAL_POS = body_->position();
        // The place set in the scene is the open position; the closed one lies 1000 units above
        // it, so both have to be taken before the body is moved.
        INIT_POS = FINAL_POS - Vector2{0, 1000};
        body_->set_position(INIT_POS);
    }
    // Fills the lists once before the first opening, so that the refresh and the selected_ methods
    // have picked items to read.
    update_panel();
    park();
    auto* timer = make_child<Timer>("RefreshTimer");
    timer->set_wait_time(REFRESH_SECONDS);
    timer->timeout.connect(this, [this] { update_ui(); });
    timer->start();
}

void GameEditor::input(InputEvent& event) {
    // Reacts to the first press alone; key repeats and the release are passed over, so holding the
    // key down toggles the panel once.
    if (event.kind != InputEvent::Kind::Action || !event.pressed || event.echo || event.action != "savedit") return;
    const Model* m = model();
    if (m && !m->globals().gameeditor_disabled) show_panel(!showing);
}

void GameEditor::show_auto() {
    const Model* m = model();
    if (!m) return;
    // Differs from input() in one point: with steam_mode set, the panel toggles even when
    // gameeditor_disabled is set.
    if (!m->globals().gameeditor_disabled || m->globals().steam_mode) show_panel(!showing);
}

// Does nothing without a body, when the body is already parked, or when it is no child of this
// node, so repeated calls are harmless.
void GameEditor::park() {
    // A closed panel keeps its body out of the tree: the frames then walk none
    // of its controls, and its labels still take the refresh.
    if (body_ && !parked_ && body_->parent() == this) parked_ = remove_child(body_);
}

// Moving the pointer out empties parked_, which marks the body as being in the tree again; a
// second call then does nothing.
void GameEditor::unpark() {
    if (parked_) add_child_node(std::move(parked_));
}

// Opening puts the body back, shows the node and refreshes before the slide starts; closing does
// the reverse after the slide has ended. The flag showing changes at once, so a toggle during a
// slide turns the panel around.
void GameEditor::show_panel(bool show) {
    showing = show;
    // A closing slide still under way has to be stopped first: its final callback would otherwise
    // hide and park a panel that has just been reopened.
    if (slide_) slide_->kill();
    slide_.reset();
    if (show) {
        unpark();
        set_visible(true);
        update_panel();
    }
    // Without a body or a tree there is nothing to slide. Opening has already made the node
    // visible above, and closing hides it here at once.
    if (!body_ || !tree()) {
        if (!show) set_visible(false);
        return;
    }
    // A slide starts from its full distance, even if the one before it was cut short halfway.
    body_->set_position(show ? INIT_POS : FINAL_POS);
    slide_ = create_tween();
    slide_->tween_property(body_, "position", to_variant(show ? FINAL_POS : INIT_POS), SLIDE_SECONDS)
        .trans(Trans::Bounce)
        .ease(Ease::Out);
    if (!show)
        slide_->tween_callback([this] {
            // Hiding waits for the end of the slide, since an invisible or parked body could not
            // be seen moving out.
            set_visible(false);
            park();
        });
}

void GameEditor::update_panel() {
    std::vector<std::string> coins;
    // The coin list's keys become text for the option list; change_coin() turns the picked text
    // back into a number.
    if (const Model* m = model())
        for (const Key& k : m->globals().get_coin_list().keys()) coins.push_back(k.to_string());
    devtools::show_list(part<OptionButton>("FORMS"), devtools::route_list());
    devtools::show_list(part<OptionButton>("NPC"), devtools::character_list());
    devtools::show_list(part<OptionButton>("COINS"), coins);
    // The foods depend on the route picked in FORMS, so this list is filled after that one. The
    // status comes last because it shows what the lists have selected.
    update_foods();
    update_ui();
}

void GameEditor::update_foods() {
    devtools::show_list(part<OptionButton>("FOODS"), devtools::foods_of_route(selected_route()));
}

std::string GameEditor::selected_route() const { return devtools::picked_item(part<OptionButton>("FORMS")); }
std::string GameEditor::selected_character() const { return devtools::picked_item(part<OptionButton>("NPC")); }
std::string GameEditor::selected_food() const { return devtools::picked_item(part<OptionButton>("FOODS")); }
std::string GameEditor::selected_coin() const { return devtools::picked_item(part<OptionButton>("COINS")); }

int64_t GameEditor::count_wallet() const {
    const Model* m = model();
    if (!m) return 0;
    const Variant& wallet = m->globals().game_data["wallet"];
    if (!wallet.is_dict()) return 0;
    int64_t total = 0;
    // Keys are coin values and entries are how many are held: three coins of 5 and two of 10 give
    // 15 + 20 = 35.
    for (const auto& [denomination, count] : wallet.dict()) total += denomination.as_int() * count.as_int();
    return total;
}

// Collects the four numbers behind both bars and the Next form step. They follow the character's
// top route, not the route picked in FORMS, so choosing another route leaves them unchanged. No
// model gives four zeros.
GameEditor::Bars GameEditor::read_bars() {
    Bars b;
    Model* m = model();
    if (!m) return b;
    Transform& t = m->transform();
    const std::string who = selected_character();
    // An empty NPC list counts as the player, the same rule that feed_once() uses.
    if (who.empty() || who == PLAYER) {
        const std::string route = t.get_top_result();
        // A route name that route_from_name() does not know falls back to the counter of
        // Route::Default.
        b.counter = t.form_counter.get(route_from_name(route).value_or(Route::Default));
        b.total = t.get_total_of_form(route);
        const std::string form = t.get_active_form_key();
        b.current = t.get_active_form_threshold();
        b.next = t.get_next_form_value(route, form);
        return b;
    }
    // A character without a top route or an active form gives empty strings here, which the
    // lookups below then receive as their keys.
    const std::string route = t.get_npc_top_result(who).value_or(std::string());
    b.counter = t.npc_counter.get(Key(who), Variant())[Key(route)].as_int();
    b.total = t.get_npc_total_of_form(route);
    const std::string form = t.get_npc_active_form_key(who).value_or(std::string());
    b.current = t.get_npc_active_form_threshold(who);
    b.next = t.get_npc_next_form_value(route, form);
    return b;
}

void GameEditor::update_ui() {
    Model* m = model();
    if (!m) return;
    // The bars first: reading the current form there brings it up to date.
    const Bars b = read_bars();
    // The first bar sets the counter against the whole route. The second covers just the stretch
    // between two forms: with a counter of 45 and thresholds of 30 and 50, it shows 15 of 20.
    if (auto* bar = part<ProgressBar>("FormLevel")) {
        bar->set_max_value(double(bounded(b.total)));
        bar->set_value(double(bounded(b.counter)));
    }
    if (auto* bar = part<ProgressBar>("FoodLevel")) {
        bar->set_max_value(double(bounded(b.next - b.current)));
        bar->set_value(double(bounded(b.counter - b.current)));
    }
    const Progression& p = m->progression();
    auto set = [this](const char* path, const std::string& text) {
        // A label that the scene lacks is skipped, so the other texts are still written.
        if (auto* l = part<Label>(path)) l->set_text(text);
    };
    set("form", "Current form:\n" + m->transform().current_form);
    set("npc", "Selected Character: [ " + selected_character() + " ]");
    set("form2", "Selected form:\n" + selected_route());
    set("day", "Current Day: " + std::to_string(p.DAY) + "\n" + std::to_string(p.DAY_VAL) + "/" +
                         std::to_string(Progression::DAY_MAX));
    set("disruption", "Disruption:\n" + number_text(p.value) + "/" + number_text(Progression::max_values(p.tier)) +
                                " (" + std::to_string(p.get_tier_percent()) + "%)");
    set("money", "Wallet:\n" + std::to_string(count_wallet()));
}

void GameEditor::changed() {
    update_ui();
    SceneTree* t = tree();
    // The redraw of the HUD needs a tree and a current scene that is a PlayScene; in other scenes
    // the panel's own status is the part that changes.
    if (!t) return;
    if (auto* scene = dynamic_cast<PlayScene*>(t->current_scene()))
        if (Hud* h = scene->hud()) h->update_hud();
}

void GameEditor::_on_forms_item_selected(int) {
    // The new route brings its own foods, so the list is replaced before the status is drawn.
    update_foods();
    update_ui();
}

void GameEditor::_on_npc_item_selected(int) { update_ui(); }

// Turns the three selections into one call on Transform. It does not redraw, so that Next form can
// call it many times and refresh once at the end.
void GameEditor::feed_once() {
    Model* m = model();
    if (!m) return;
    const std::string route = selected_route(), food = selected_food(), who = selected_character();
    std::string id;
    // The starvation route takes no food: its own name is passed as the id, whatever FOODS shows.
    // On other routes an empty food list means that nothing is fed.
    if (route == routes::ANOREXIA)
        id = routes::ANOREXIA;
    else if (!food.empty())
        id = food;
    else
        return;
    if (who.empty() || who == PLAYER)
        m->transform().update_health_levels(id);
    else
        m->transform().npc_update_health_lvls(id, who);
}

void GameEditor::_on_add_food_pressed() {
    feed_once();
    changed();
}

int64_t GameEditor::next_form_step() {
    const Bars b = read_bars();
    // The counter itself does not enter the step: thresholds of 30 and 50 give 20 even when the
    // counter already stands at 45. A next threshold at or below the current one gives 0.
    return bounded(b.next - b.current);
}

void GameEditor::_on_nextform_pressed() {
    // Taken once before the loop, because feeding moves the counters and thresholds that the step
    // is worked out from.
    const int64_t step = next_form_step();
    for (int64_t i = 0; i < step; ++i) feed_once();
    changed();
}

void GameEditor::_on_reset_form_pressed() {
    Model* m = model();
    if (!m) return;
    Transform& t = m->transform();
    // The counters are replaced first, since the active form is then worked out from them. This
    // acts on the girl's form_counter, whichever character is selected.
    t.form_counter = t.reset_counters();
    t.current_form = t.get_active_form_key();
    changed();
}

void GameEditor::_on_add_disrupt_pressed() {
    if (Model* m = model()) m->progression().add_value(10);
    changed();
}

void GameEditor::_on_minus_disrupt_pressed() {
    if (Model* m = model()) m->progression().add_value(-10);
    changed();
}

void GameEditor::_on_reset_disrupt_pressed() {
    if (Model* m = model()) {
        // The value is shown against the maximum of its tier, so tier and value go back to the
        // start together.
        m->progression().tier = Progression::TIER1;
        m->progression().value = 0;
    }
    changed();
}

void GameEditor::_on_add_day_pressed() {
    if (Model* m = model()) m->progression().DAY_VAL += 30;
    changed();
}

void GameEditor::_on_add_day_2_pressed() {
    // Goes through Progression's own day change, where the other day buttons write DAY or DAY_VAL
    // directly.
    if (Model* m = model()) m->progression().update_day(true);
    changed();
}

void GameEditor::_on_minus_day_pressed() {
    // Day 1 is the lowest: from day 3 the button leads to 2 and then 1, where it stays. DAY_VAL
    // keeps its progress.
    if (Model* m = model(); m && m->progression().DAY > 1) m->progression().DAY -= 1;
    changed();
}

void GameEditor::_on_reset_day_pressed() {
    if (Model* m = model()) m->progression().DAY_VAL = 0;
    changed();
}

void GameEditor::_on_add_hunger_pressed() {
    if (Model* m = model()) m->digest().data.hunger_val += 10;
    changed();
}

void GameEditor::_on_minus_hunger_pressed() {
    if (Model* m = model()) m->digest().data.hunger_val -= 10;
    changed();
}

void GameEditor::_on_max_hunger_pressed() {
    // Copies the meter's own maximum, so the button follows whatever hunger_max holds at that
    // moment.
    if (Model* m = model()) m->digest().data.hunger_val = m->digest().data.hunger_max;
    changed();
}

void GameEditor::_on_zero_hunger_pressed() {
    if (Model* m = model()) m->digest().data.hunger_val = 0;
    changed();
}

void GameEditor::_on_add_thirst_pressed() {
    if (Model* m = model()) m->digest().data.thirst_val += 10;
    changed();
}

void GameEditor::_on_minus_thirst_pressed() {
    if (Model* m = model()) m->digest().data.thirst_val -= 10;
    changed();
}

void GameEditor::_on_max_thirst_pressed() {
    if (Model* m = model()) m->digest().data.thirst_val = m->digest().data.thirst_max;
    changed();
}

void GameEditor::_on_zero_thirst_pressed() {
    if (Model* m = model()) m->digest().data.thirst_val = 0;
    changed();
}

// Edits the count in place through the pointer that find() returns, so the wallet keeps its set of
// entries. It returns without a change when no coin is picked or the wallet is missing.
void GameEditor::change_coin(int delta) {
    Model* m = model();
    const std::string coin = selected_coin();
    if (!m || coin.empty()) return;
    Variant* wallet = m->globals().game_data.find("wallet");
    if (!wallet || !wallet->is_dict()) return;
    // Only denominations the wallet has an entry for (a developer-mode wallet has none for 13).
    int64_t denomination = 0;
    // The wallet is looked up by a number, not by the list's text: "10" is parsed to 10 before the
    // key is made. Text that does not start with a number ends the call.
    if (std::from_chars(coin.data(), coin.data() + coin.size(), denomination).ec != std::errc()) return;
    Variant* count = wallet->find(Key(denomination));
    if (!count) return;
    const int64_t now = count->as_int();
    // Removing stops at zero, so the button cannot take a count below it.
    if (delta < 0 && now <= 0) return;
    *count = Variant(now + delta);
}

void GameEditor::_on_add_coin_pressed() {
    change_coin(1);
    changed();
}

void GameEditor::_on_del_coin_pressed() {
    change_coin(-1);
    changed();
}

void GameEditor::_on_add_inventory_pressed() {
    Model* m = model();
    const std::string food = selected_food();
    if (m && !food.empty()) {
        // The vender builds the inventory record from the food's name. A null record, or an
        // inventory that is no array, leaves the game data as it was.
        Variant record = m->vender().get_new_item(food);
        Variant* inventory = m->globals().game_data.find("inventory");
        if (!record.is_null() && inventory && inventory->is_array()) inventory->edit_arr().push_back(std::move(record));
    }
    changed();
}

void GameEditor::_on_unlock_map_pressed() {
    Model* m = model();
    if (!m) return;
    Array unlocks;
    for (const char* key : MAP_UNLOCKS) unlocks.emplace_back(key);
    Variant& other = m->progression().other_data;
    // A value of another type is replaced by an empty dictionary first, so that the key below can
    // be set.
    if (!other.is_dict()) other = Variant(Dictionary{});
    // Replaces the list instead of adding to it, so pressing again gives the same five keys
    // without duplicates.
    other.set("map_unlocks", Variant(std::move(unlocks)));
    changed();
    // A map that is open now is loaded again after the write, so that it starts with the new list;
    // other scenes are left running.
    if (SceneTree* t = tree(); t && t->current_scene() && t->current_scene()->name() == "map") t->reload_current_scene();
}

void GameEditor::_on_refresh_forms_pressed() {
    SceneTree* t = tree();
    Node* scene = t ? t->current_scene() : nullptr;
    // The method is looked up by name on the scene's type, so scenes that do not register it are
    // left alone.
    if (scene && scene->type_info().method("__force_form_update")) scene->call("__force_form_update");
}

void GameEditor::_on_hard_refresh_pressed() {
    if (SceneTree* t = tree()) t->reload_current_scene();
}

// The text is taken from the tree's actual state and names what the next press will do: a paused
// tree gives "Unpause Game".
void GameEditor::set_pause_text() {
    if (auto* b = part<Button>("Pause"))
        b->set_text(tree() && tree()->paused() ? "Unpause Game" : "Pause Game");
}

void GameEditor::_on_pause_pressed() {
    if (SceneTree* t = tree()) t->set_paused(!t->paused());
    set_pause_text();
}

void GameEditor::_on_save_pressed() {
    Model* m = model();
    if (!m) return;
    // Prints the progression's extra data to the log before the save is written, so the log shows
    // it even if no Save is found.
    log_info(m->progression().other_data.to_string());
    if (Save* s = Save::of(*this)) s->update_save();
}

void GameEditor::_on_upgrade_pressed() {
    // The popup is a sibling of this panel under the same parent, so moving either node breaks
    // this path.
    if (auto* popup = get_node_as<UpgradePopup>("../upgradepopup"))
        popup->show_panel();
    else
        log_error("developer panel: no upgradepopup beside it");
}

void GameEditor::_on_hide_pressed() {
    // Unpauses before closing, because the Pause button goes away with the panel and the game
    // would otherwise stay stopped behind it.
    if (SceneTree* t = tree(); t && t->paused()) {
        t->set_paused(false);
        set_pause_text();
    }
    show_panel(false);
}

}  // namespace rudoz
