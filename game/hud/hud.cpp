/*
 * Runs the HUD of a play scene: meters, wallet, stomach picture, day or night clock, map buttons
 * and the starvation ending. The hunger timer drives most of it: a tick counts starvation, emits
 * signals, stores the NPC hunger in the game data and redraws. When starvation turns fatal,
 * check_anorexia_scene() pauses the tree and plays the death animation, whose completion handler
 * writes end_info and changes the scene. death_running_ keeps that sequence from starting twice,
 * and left_ keeps the HUD from leaving twice, by the ending or by the try-again button.
 */
#include "game/hud/hud.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation_player.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/hud/host_scene.hpp"
#include "game/hud/stat_bars.hpp"
#include "game/widgets/wallet_view.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/shell/sound.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/utilities.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// A missing or malformed list counts as nothing done.
bool tutorial_done(const Globals& g, std::string_view key) {
    const Variant& done = g.game_data["tutokeys_done"];
    if (!done.is_array()) return false;
    return std::any_of(done.arr().begin(), done.arr().end(), [&](const Variant& v) { return v.str() == key; });
}

}  // namespace

void Hud::bind_type(TypeBuilder<Hud>& t) {
    t.signal("inventory", &Hud::inventory)
        .signal("anorexia", &Hud::anorexia)
        .signal("time_update", &Hud::time_update)
        .signal("gameover", &Hud::gameover)
        .signal("npc_anorexia", &Hud::npc_anorexia)
        .handler("_on_HungerTimer_timeout", &Hud::_on_HungerTimer_timeout)
        .handler("_on_ClockTimer_timeout", &Hud::_on_ClockTimer_timeout)
        .handler("_on_inventory2_pressed", &Hud::_on_inventory2_pressed)
        .handler("_on_map_pressed", &Hud::_on_map_pressed)
        .handler("_on_money_pressed", &Hud::_on_money_pressed)
        .handler("_on_map2_pressed", &Hud::_on_map2_pressed)
        .handler("_on_TryAgain_pressed", &Hud::_on_TryAgain_pressed)
        .handler("_on_fastforward_toggled", &Hud::_on_fastforward_toggled)
        .handler("_on_starvation_dehydration_ds_animation_completed",
                 &Hud::_on_starvation_dehydration_ds_animation_completed)
        .handler("_on_inventory_inventory", &Hud::_on_inventory_inventory);
}

// The HUD's root takes no pointer input, so clicks beside its buttons can reach the scene below.
Hud::Hud() { set_mouse_filter(MouseFilter::Ignore); }

void Hud::ready() {
    const std::string host = host_scene_name(*this);
    // A place without its own music entry makes no request here.
    if (Sound::location_bgm().has(Key(host)) && tree())
        if (auto* sound = tree()->autoload<Sound>("Sound")) sound->play_bgm_for_scene(host);
    fresh_load = true;
    // Clearing the remembered cycle makes the update_time() call below see a change, so the clock
    // picture is set and time_update goes out on each scene start.
    day_cycle.clear();
    count_wallet();
    update_hud();
    update_time();
    if (auto* timer = get_node_as<Timer>("HungerTimer")) {
        timer->set_one_shot(false);
        timer->start(HUNGER_WAIT);
    } else {
        log_error("HUD: no HungerTimer; the hunger clock does not run here");
    }
    if (auto* clock = get_node_as<Timer>("ClockTimer")) {
        clock->set_one_shot(false);
        // A clock that already runs is not restarted, which would throw away the time it has
        // counted.
        if (clock->is_stopped()) clock->start();
    }
    show_map_buttons(host);
    if (auto* death = get_node_as<CanvasItem>("deathscene")) {
        death->set_visible(false);
        // The death scene plays on while the game stands paused.
        death->set_process_mode(ProcessMode::Always);
    }
    if (Globals* g = globals_of(*this)) {
        // Rolled anew each time a HUD becomes ready.
        g->crippled_money = g->rng.randi_range(100, 500);
        Translate::translate_nodes(g->language, *this);
    }
}

// "mainscene" is not among the map2 places, so at most one of the two map buttons is visible. Fast
// forward is offered only in places that have an area_contents entry.
void Hud::show_map_buttons(const std::string& host) {
    static const char* const MAP2_PLACES[] = {"busy",       "mall",         "dark",     "empty",    "nightclub", "main",
                                              "CoinMerger", "entrancegate", "furthest", "entrance", "outdoor",   "livingroom"};
    if (auto* map = get_node_as<CanvasItem>("Map/map")) map->set_visible(host == "mainscene");
    if (auto* map2 = get_node_as<CanvasItem>("Map/map2"))
        map2->set_visible(std::find(std::begin(MAP2_PLACES), std::end(MAP2_PLACES), host) != std::end(MAP2_PLACES));
    if (auto* ff = get_node_as<TextureButton>("Time/fastforward")) {
        ff->set_visible(world::area_contents().has(Key(host)));
        ff->set_toggle_mode(true);
        ff->set_click_mask(true);
    }
}

// Maps hunger to picture 0 to 9. 50 of 100 gives floor(4.5) = 4, and 9 is reached only when full.
// Values outside the range are clamped, and a maximum of zero or less gives 0 instead of a
// division by zero.
int Hud::stomach_index(int64_t hunger, int64_t max) {
    if (max <= 0) return 0;
    const double ratio = std::clamp(double(hunger) / double(max), 0.0, 1.0);
    return int(std::floor(9.0 * ratio));
}

// The rudoz:: prefix is needed: without it the name would resolve to this member, which would call
// itself forever.
std::string Hud::format_number_with_commas(int64_t n) { return rudoz::format_number_with_commas(n); }

void Hud::_on_money_pressed() {
    if (auto* view = get_node_as<ShowWallet>("showwallet")) view->show_panel();
}

// Without Globals the last count is kept.
void Hud::count_wallet() {
    if (const Globals* g = globals_of(*this)) coins_count = g->count_wallet();
}

void Hud::update_hud() {
    if (auto* stats = get_node_as<PlayerStats>("player_stats")) stats->update_ui();
    count_wallet();
    if (auto* money = get_node_as<Label>("nav/money/Label")) money->set_text(format_number_with_commas(coins_count));
    // The money label is already drawn by now; only the stomach picture needs the model.
    const Model* model = Model::of(*this);
    if (!model) return;
    const int index = stomach_index(model->digest().data.hunger_val, model->digest().data.hunger_max);
    if (auto* stomach = get_node_as<TextureButton>("inventory2")) {
        const std::string base = STOMACH_PICTURE + std::to_string(index);
        stomach->set_texture_normal(base);
        stomach->set_texture_hover(base + "_hover");
        stomach->set_texture_pressed(base + "_hover");
    }
}

// Night takes the last part of the day, from 70% on, rounded down: with a DAY_MAX of 24,
// floor(16.8) = 16, so 15 is still day and 16 is night.
std::string Hud::cycle_for(int64_t day_val) {
    const auto night_from = int64_t(std::floor(double(Progression::DAY_MAX) * 0.7));
    return day_val >= night_from ? "night" : "day";
}

// Emits only when the cycle changes, not on each call. fresh_load is true for the call made in
// ready() and false afterwards, which lets listeners tell a scene start from nightfall during
// play.
void Hud::update_time() {
    const Model* model = Model::of(*this);
    if (model) {
        const std::string cycle = cycle_for(model->progression().DAY_VAL);
        if (cycle != day_cycle) {
            day_cycle = cycle;
            if (auto* clock = get_node_as<TextureRect>("Time/clock")) clock->set_texture("ui/hud/clock_" + cycle);
            time_update.emit(cycle, fresh_load);
        }
    }
    fresh_load = false;
}

void Hud::_on_HungerTimer_timeout() {
    Model* model = Model::of(*this);
    if (!model || death_running_) return;
    Globals& g = model->globals();
    // Hunger stands still for the whole opening of a new game, until _on_map_pressed() clears the
    // flag.
    if (g.new_game) return;
    Digest& digest = model->digest();
    if (digest.data.hunger_val <= 0) {
        // Counts ticks in a row at zero hunger; a single tick with something in the stomach resets
        // it. Each time STARVING_TICKS is reached the count starts over, so anorexia is emitted
        // repeatedly while the starvation lasts.
        digest.anorexia_count += 1;
        if (digest.anorexia_count >= STARVING_TICKS) {
            digest.anorexia_count = 0;
            anorexia.emit();
            check_anorexia_scene();
        }
    } else {
        digest.anorexia_count = 0;
    }
    Transform& transform = model->transform();
    // npc_hunger_tick() is called once, in the loop's initialiser, and must not move into the
    // condition, where it would run again on each pass. The signal goes out once for each entry it
    // returned.
    for (size_t i = 0, n = transform.npc_hunger_tick().size(); i < n; ++i) npc_anorexia.emit();
    // The record points at the same store; a copy keeps it whole either way.
    Variant store(transform.npc_hunger());
    g.game_data.set("npc_hunger", std::move(store));
    update_hud();
}

Variant Hud::starvation_end_info() {
    Dictionary info;
    info.set("title", "YOU STARVED TO DEATH");
    info.set("subtitle", "No One Helped");
    info.set("desc",
             "Hunger hollowed you out day by day. Your body finally gave in, unnoticed and unmourned. "
             "The city continued on as if you were never there.");
    info.set("type", "starve");
    return Variant(std::move(info));
}

// Death needs both a form counter of at least DEATH_COUNTER and an empty inventory, so a single
// item left holds it off. An inventory that is not an array counts as empty. force skips both
// conditions, but not the guard against a second run.
void Hud::check_anorexia_scene(bool force) {
    Model* model = Model::of(*this);
    if (!model || death_running_) return;
    const Variant& inv = model->globals().game_data["inventory"];
    const bool empty = !inv.is_array() || inv.arr().empty();
    const bool starved = model->transform().form_counter.get(Route::Anorexia) >= DEATH_COUNTER && empty;
    if (!starved && !force) return;
    // Set before the signal and the animation, so a call made from a gameover listener returns at
    // once.
    death_running_ = true;
    // Stops the game behind the ending; the death scene still moves because ready() set it to
    // process always.
    if (tree()) tree()->set_paused(true);
    top_layer_ui(false);
    gameover.emit();
    auto* death = get_node_as<CanvasItem>("deathscene");
    if (death) death->set_visible(true);
    if (auto* tint = get_node_as<CanvasItem>("deathscene/TintPane")) tint->set_visible(false);
    auto* sprite = get_node_as<SkeletonSprite>("deathscene/starvation_dehydration_ds");
    if (sprite && sprite->set_animation("start", false, 0)) {
        if (auto* sfx = get_node_as<SoundPlayer>("deathscene/AmbEerie")) sfx->play();
    } else {
        // Without its animation the ending must still come.
        log_error("HUD: the death scene has no \"start\" animation; going straight to the ending");
        _on_starvation_dehydration_ds_animation_completed(0, "start");
    }
}

// Neither argument is examined, which lets the fallback above call this directly when no animation
// can play.
void Hud::_on_starvation_dehydration_ds_animation_completed(int, const std::string&) {
    Globals* g = globals_of(*this);
    if (!g || left_) return;
    left_ = true;
    g->end_info = starvation_end_info();
    g->change_scene("game/gameover");
}

// Hides or shows the stats, disruption and time widgets together; other parts of the HUD are
// untouched.
void Hud::top_layer_ui(bool show) {
    for (const char* name : {"player_stats", "disruption", "Time"})
        if (auto* n = get_node_as<CanvasItem>(name)) n->set_visible(show);
}

void Hud::_on_inventory2_pressed() {
    const Globals* g = globals_of(*this);
    if (!g) return;
    // In a new game the inventory opens only between two tutorial steps: after "inventory" is done
    // and until "eat" is done.
    if (g->new_game && (tutorial_done(*g, "eat") || !tutorial_done(*g, "inventory"))) return;
    if (auto* anim = get_node_as<AnimationPlayer>("HUD_anim")) anim->play("hide");
    inventory.emit();
    if (auto* cue = get_node_as<AnimationPlayer>("inventory")) cue->play("cue");
}

// Only closing plays an animation here; the matching "hide" was started by
// _on_inventory2_pressed() when the panel was asked for.
void Hud::_on_inventory_inventory(bool open) {
    if (!open)
        if (auto* anim = get_node_as<AnimationPlayer>("HUD_anim")) anim->play("show");
    // Above the open panel, so the meters can be watched while eating.
    if (auto* stats = get_node_as<CanvasItem>("player_stats")) stats->set_z_index(open ? 1 : 0);
}

void Hud::_on_map_pressed() {
    Globals* g = globals_of(*this);
    if (!g) return;
    // In a new game the map stays shut until the "street" tutorial step is done.
    if (g->new_game && !tutorial_done(*g, "street")) return;
    if (Node* host = host_scene(*this))
        if (auto* tutorial = host->get_node_as<Tutorial>("Tutorial")) tutorial->play_tutorial("RESET");
    g->change_scene(world::path_map);
    // The first trip to the map ends the new game: from here on hunger counts and the tutorial
    // conditions no longer hold the buttons back.
    g->new_game = false;
}

void Hud::_on_map2_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_map);
}

void Hud::_on_TryAgain_pressed() {
    Globals* g = globals_of(*this);
    if (!g || left_) return;
    // Set before saving, so a second press, or the death animation finishing, cannot save or
    // change the scene again.
    left_ = true;
    if (Save* save = Save::of(*this)) save->update_save(true);
    g->change_scene(world::path_menu);
}

// The scale applies to the whole tree, not just the HUD; switching off returns it to exactly 1.
void Hud::_on_fastforward_toggled(bool on) {
    if (tree()) tree()->set_time_scale(on ? FAST_FORWARD : 1.0);
}

// Only flips the flag; process() applies it. Echo events are ignored, so holding the key toggles
// once.
void Hud::input(InputEvent& event) {
    if (event.kind == InputEvent::Kind::Action && event.action == "fullscreen" && event.pressed && !event.echo)
        hud_visible = !hud_visible;
}

// Compared on each frame, so hud_visible has the last word: a set_visible() on the HUD from
// elsewhere lasts only until the next call.
void Hud::process(double) {
    if (visible() != hud_visible) set_visible(hud_visible);
}

}  // namespace rudoz
