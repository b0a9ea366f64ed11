/*
 * Runs a begging street from the passer-by to the coin in the cup. The walker timer sends copies
 * of the hidden templates across a lane; one entering the receive zone leads to arrival(), which
 * draws a gift and hands it to the coin or food operations. Falling pictures are only for show:
 * coins are counted in the game record by a deferred call, and food is stored by a timer on the
 * tree. The cup view is drawn from that record in ready() and then grows coin by coin. Everything
 * random comes from the one generator returned by rng().
 */
#include "game/streets/level_scene.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/area2d.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/hud/hud.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/npcs/outline.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/widgets/food_storage.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/begging.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// The only form with several begging poses, so the only one for which the "change" button can
// show.
const char* const BASE_FORM = "healthy0";
const char* const CUP_AREA = "ui/new_ui/hud/cup_area/";
// The middle of the canvas, round which the cup view's parallax turns.
constexpr Vector2 SCREEN_MIDDLE{640, 360};

}  // namespace

void LevelScene::bind_type(TypeBuilder<LevelScene>& t) {
    t.handler("_on_timer_timeout", &LevelScene::_on_timer_timeout)
        .handler("_on_level_timer_timeout", &LevelScene::_on_level_timer_timeout)
        .handler("_on_free_coin_timer_timeout", &LevelScene::_on_free_coin_timer_timeout)
        .handler("_on_receive_area_entered", &LevelScene::_on_receive_area_entered)
        .handler("_on_show_cup_pressed", &LevelScene::_on_show_cup_pressed)
        .handler("_on_hide_cup_pressed", &LevelScene::_on_hide_cup_pressed)
        .handler("_on_show_box_pressed", &LevelScene::_on_show_box_pressed)
        .handler("_on_show_box_mouse_entered", &LevelScene::_on_show_box_mouse_entered)
        .handler("_on_show_box_mouse_exited", &LevelScene::_on_show_box_mouse_exited)
        .handler("_on_show_cup_mouse_entered", &LevelScene::_on_show_cup_mouse_entered)
        .handler("_on_show_cup_mouse_exited", &LevelScene::_on_show_cup_mouse_exited)
        .handler("_on_change_pressed", &LevelScene::_on_change_pressed)
        .handler("_on_new_walker_test_pressed", &LevelScene::_on_new_walker_test_pressed)
        .handler("_on_Inventory_pressed", &LevelScene::_on_Inventory_pressed)
        .handler("_on_time_update", &LevelScene::_on_time_update)
        .handler("_on_disrupt_timer_timeout", &LevelScene::_on_disrupt_timer_timeout)
        .handler("_on_wrap_up_pressed", &LevelScene::_on_wrap_up_pressed)
        .handler("_on_animation_player_animation_finished", &LevelScene::_on_animation_player_animation_finished);
}

// curr_idx indexes this list. The clamp in body_path() and the draw in _on_change_pressed() both
// assume exactly three entries, so a change in length must be made there too.
const std::vector<std::string>& LevelScene::begging_poses() {
    static const std::vector<std::string> poses = {
        "animations/scenes/rudoz/base/begging/begging_scene",
        "animations/scenes/rudoz/base/begging/begging_scene_curl",
        "animations/scenes/rudoz/base/begging/begging_scene_hands_around_feet"};
    return poses;
}

std::vector<std::string> LevelScene::day_night_players() const {
    if (name() == "busy") return {"BG/bganim", "BG/bg_anim"};
    return {"BG/bganim"};
}

// Without Globals, callers share one static generator seeded with 1, so a street outside a full
// game still works.
Rng& LevelScene::rng() const {
    static Rng fallback(1);
    Globals* g = globals_of(*this);
    return g ? g->rng : fallback;
}

Timer* LevelScene::timer(const char* n) const { return get_node_as<Timer>(n); }

// Gives a live reference, so writing through it changes this street's cup in the game record.
// Without Globals it is a shared dictionary emptied again at each call, so nothing written there
// lasts.
Dictionary& LevelScene::cup() const {
    static Variant empty;
    Globals* g = globals_of(*this);
    if (!g) {
        empty = Variant(Dictionary{});
        return empty.edit_dict();
    }
    return begging::cup_of(g->game_data, name());
}

int64_t LevelScene::cup_total() const { return begging::cup_total(cup()); }

// --- Creation ---------------------------------------------------------------------

void LevelScene::ready() {
    rng().randomize();
    PlayScene::ready();  // answers, the body, the arrows and curr_loc
    if (Hud* h = hud()) h->inventory.connect(this, &LevelScene::_on_Inventory_pressed);
    // A street with no details keeps its Timer as the scene set it up.
    if (auto details = begging::area_details(name()))
        if (Timer* t = timer("Timer")) {
            t->set_one_shot(false);
            t->start(details->period);
        }
    Model* model = Model::of(*this);
    if (model) {
        // The tier at entry; _on_timer_timeout() compares the current tier with it before starting
        // the disrupt timer.
        temp_tier = model->progression().tier;
        Translate::translate_nodes(model->globals().language, *this);
        box_visibility(model->globals().game_data["begging_box_available"].as_bool());
    }
    check_can_coins();
    update_amount();
    update_form();
    // No animation yet: this call only gives the two backdrop layers their textures.
    update_wallet_scene(false, "");
    if (auto* bg = get_node_as<CanvasItem>("Wallet/bg")) {
        bg->set_scale({BACKDROP_SCALE, BACKDROP_SCALE});
        bg->set_position(backdrop_rest());
    }
    // Read once, before any parallax has moved the layers. cup_parallax() offsets from these fixed
    // points, so the movement cannot add up from frame to frame.
    if (auto* cup = get_node_as<CanvasItem>("Wallet/cup")) cup_rest_ = cup->position();
    if (auto* coins = get_node_as<CanvasItem>("Wallet/Coins")) coins_rest_ = coins->position();
    set_warning_visible(false);
}

// Tries three scenes in order: the chosen pose for the base form, the animated begging scene, then
// the still one at folder + form. The first two are used only if the scene exists; the last is
// returned unchecked.
std::string LevelScene::body_path(const std::string& folder, const std::string& form) const {
    if (form == BASE_FORM) {
        const std::string& pose = begging_poses()[size_t(std::clamp<int64_t>(curr_idx, 0, 2))];
        if (tree() && tree()->scenes().exists(pose)) return pose;
    }
    // The animated begging scene when one exists, else the still scene.
    if (auto spine = AnimationCatalogue::get_spine_path(form, view_for(folder)))
        if (tree() && tree()->scenes().exists(*spine)) return *spine;
    return folder + form;
}

// An empty form keeps the current one and just rebuilds the body, which is how a new pose gets
// shown.
void LevelScene::update_form(const std::string& form) {
    Model* model = Model::of(*this);
    if (!model) return;
    if (!form.empty()) model->transform().current_form = form;
    if (Node* holder = get_node(GIRL)) PlayScene::update_form(holder, LEVEL_FOLDER);
    if (auto* change = get_node_as<CanvasItem>(std::string(GIRL) + "/change")) {
        // Read after the body update, so that the button goes by the form now on show.
        const auto spine = AnimationCatalogue::get_spine_path(curr_form, "begging");
        change->set_visible(curr_form == BASE_FORM && spine.has_value());
    }
}

void LevelScene::_on_change_pressed() {
    // Draws until the index differs, so every press changes the pose. From 0, for instance, a draw
    // of 0 is thrown away and 1 or 2 is kept.
    int64_t next = curr_idx;
    while (next == curr_idx) next = rng().randi_range(0, 2);
    curr_idx = next;
    update_form();
}

// --- Passers-by -------------------------------------------------------------------

void LevelScene::_on_timer_timeout() {
    begging::RngDraws draws(rng());
    if (begging::walker_due(draws, name())) create_walker();
    Model* model = Model::of(*this);
    // The disrupt timer starts only if it is stopped and the tier is no longer temp_tier. Being
    // checked here, a tier change is noticed at the next walker tick, not at once.
    if (Timer* d = timer("DisruptTimer"); d && model && d->is_stopped() && model->progression().tier != temp_tier)
        d->start();
}

void LevelScene::create_walker() {
    Node* templates = get_node("walkers");
    if (!templates || templates->child_count() == 0) return;
    // The range includes both ends, hence the - 1; the check above keeps it from becoming 0 to -1.
    Node* chosen = templates->child(size_t(rng().randi_range(0, int64_t(templates->child_count()) - 1)));
    const bool back_lane = rng().randi_range(0, 1) == 0;
    const bool to_left = rng().randi_range(0, 1) == 0;
    Node* lane = get_node(back_lane ? "BG/Walkers2" : "BG/Walkers");
    // Start and end are opposite markers of the same lane. On the back lane going left, the walker
    // goes from WalkerRight2 to WalkerLeft2 inside BG/Walkers2.
    auto* from = get_node_as<CanvasItem>(back_lane ? (to_left ? "WalkerRight2" : "WalkerLeft2")
                                                   : (to_left ? "WalkerRight" : "WalkerLeft"));
    auto* to = get_node_as<CanvasItem>(back_lane ? (to_left ? "WalkerLeft2" : "WalkerRight2")
                                                 : (to_left ? "WalkerLeft" : "WalkerRight"));
    if (!chosen || !lane || !from || !to) return;
    auto copy = chosen->duplicate();
    auto* walker = dynamic_cast<CanvasItem*>(copy.get());
    if (!walker) return;
    walker->set_visible(true);
    // Only leftward walkers get this scale; rightward ones keep the one their template has.
    if (to_left) walker->set_scale({1, 1});
    walker->set_position(from->position());
    lane->add_child_node(std::move(copy));
    auto tw = walker->create_tween();
    tw->tween_property(walker, "position", to_variant(to->position()), WALK_SECONDS);
    // The reference is tested because the walker may already be gone when the walk ends.
    tw->tween_callback([ref = NodeRef<CanvasItem>(walker)] {
        if (ref) ref->queue_free();
    });
}

void LevelScene::_on_receive_area_entered(Area2D* area) {
    // The zone meets the walker's area, so the group is looked up on that area's parent. Other
    // areas still count as an arrival, with is_walker false.
    const bool is_walker = area && area->parent() && area->parent()->is_in_group("walkers");
    arrival(is_walker);
}

void LevelScene::arrival(bool is_walker) {
    Model* model = Model::of(*this);
    if (!model) return;
    Globals& g = model->globals();
    begging::RngDraws draws(g.rng);
    // Read before the gift is drawn, since drop_food() takes one off the day's count.
    const int64_t left = begging::foods_left(g.game_data);
    const bool box = g.game_data["begging_box_available"].as_bool();
    switch (begging::arrival_gift(draws, is_walker, box, left)) {
        case begging::Gift::Coins:
            new_random_coin();
            if (auto* sfx = get_node_as<SoundPlayer>("SfxCoin")) sfx->play();
            break;
        case begging::Gift::Food:
            drop_food();
            break;
        case begging::Gift::None:
            break;
    }
    if (g.rng.randi_range(0, 1) == 0)
        if (auto* remarks = get_node_as<BgDialogues>("BG_Dialogues")) remarks->add_comment();
    // Reached whatever the gift was, even none.
    model->progression().update_disruption();
}

// --- Coins --------------------------------------------------------------------------

void LevelScene::new_random_coin() {
    Model* model = Model::of(*this);
    if (!model) return;
    begging::RngDraws draws(rng());
    const std::string own = model->progression().get_form_tier(model->transform().current_form);
    const begging::ArrivalCoins got = begging::new_random_coin(draws, name(), own, secs, freecoin);
    // The free coin lowers the flag and starts a one-shot wait; _on_free_coin_timer_timeout()
    // raises the flag again. Until then the draw is told that no free coin is available.
    if (got.free_coin) {
        freecoin = false;
        if (Timer* t = timer("FreeCoinTimer")) {
            t->set_one_shot(true);
            t->start(begging::FREE_COIN_WAIT);
        }
    }
    for (int64_t coin : got.coins) create_coin(coin);
}

// The falling picture and the count are separate: if the coin's scene or the layer is missing, the
// coin still reaches the cup.
void LevelScene::create_coin(int64_t denom) {
    Node* layer = get_node("BG/Character/CoinLayer");
    if (layer && tree()) {
        if (auto coin = tree()->scenes().instance("game/yens/" + std::to_string(denom))) {
            auto* falling = dynamic_cast<CanvasItem*>(coin.get());
            layer->add_child_node(std::move(coin));
            if (falling) {
                falling->set_position({0, 0});
                auto tw = falling->create_tween();
                tw->tween_property(falling, "position:y", Variant(COIN_FALL), 1.0);
                tw->tween_callback([ref = NodeRef<CanvasItem>(falling)] {
                    if (ref) ref->queue_free();
                });
            }
        }
    }
    // The coin joins the cup at the end of the frame it was given in.
    call_deferred([this, denom] {
        render_coin(denom);
        // The key is the denomination as an integer, the only kind check_can_coins() draws. The
        // count must rise before update_amount(), which sums the cup afresh.
        Variant& count = cup()[Key(denom)];
        count = Variant(count.as_int() + 1);
        if (Hud* h = hud()) h->update_hud();
        update_amount();
    });
}

void LevelScene::render_coin(int64_t denom) {
    // Counts coins past the limit too, though they are not drawn. After twelve coins of 50 the
    // counter stands at 12 with ten attempted drawings.
    if (++visible_coins[denom] > MAX_DRAWN) return;
    Node* coins = get_node("Wallet/Coins");
    if (!coins || !tree()) return;
    auto coin = tree()->scenes().instance("game/yens/" + std::to_string(denom));
    auto* drawn = dynamic_cast<CanvasItem*>(coin.get());
    if (!drawn) return;
    if (Node* button = drawn->get_node("Button")) button->set_name(std::to_string(denom));
    // The coin falls onto the cup's body, clear of the view's buttons below it.
    const double x = double(rng().randi_range(-100, 100));
    // The same x serves for start and end, so the coin drops straight down and only its y is
    // tweened.
    drawn->set_position({x, 0});
    coins->add_child_node(std::move(coin));
    auto tw = drawn->create_tween();
    tw->tween_property(drawn, "position", to_variant(Vector2{x, double(rng().randi_range(300, 560))}), 0.4);
}

// Redraws a cup kept from an earlier visit. The loop stops at eleven per denomination, so a cup
// with 500 coins of one kind costs eleven calls, the last of which draws nothing.
void LevelScene::check_can_coins() {
    for (const auto& [denom, count] : cup())
        if (denom.is_int())
            for (int64_t i = 0; i < count.as_int() && i < MAX_DRAWN + 1; ++i) render_coin(denom.as_int());
}

void LevelScene::update_amount() {
    const std::string total = std::to_string(cup_total());
    if (auto* a = get_node_as<Label>("Wallet/Amount")) {
        a->set_text(Translate::translate_text(language_of(*this), "Amount: ") + total);
    }
    if (auto* m = get_node_as<Label>("Wallet/money/Label")) m->set_text(total);
}

// --- The begging box --------------------------------------------------------------

void LevelScene::box_visibility(bool owned) {
    // Nodes that a street does not have are passed over.
    for (const char* n : {"UI/ShowBox", "BG/Character/Box", "BG/Character/Box2", "BG/Character/FoodLayer"})
        if (auto* c = get_node_as<CanvasItem>(n)) c->set_visible(owned);
}

void LevelScene::drop_food() {
    Model* model = Model::of(*this);
    if (!model) return;
    begging::RngDraws draws(rng());
    const std::string& code = begging::pick_box_food(draws);
    Variant record = model->vender().get_new_item(code);
    Variant& left = model->globals().game_data.edit("food_drop_perday");
    // Taken off when the food is picked, not when it lands, so another arrival during the fall
    // already sees the lower count.
    left = Variant(left.as_int() - 1);
    spawn_item(record);
}

void LevelScene::spawn_item(const Variant& record) {
    Node* layer = get_node("BG/Character/FoodLayer");
    Globals* g = globals_of(*this);
    // Holds its own copy of the record and looks Globals up again when it runs, which may be a
    // second later. The street's first food creates the array.
    auto keep = [this, record] {
        if (Globals* gl = globals_of(*this)) {
            Variant& box = gl->game_data.edit("box_storage").edit(Key(name()));
            if (!box.is_array()) box = Variant(Array{});
            box.edit_arr().push_back(record);
        }
    };
    std::unique_ptr<SnackItem> item;
    if (layer && tree()) item = make_item_node(*tree(), record);
    // Kept as a plain pointer because ownership moves to the layer below, while the tween still
    // needs the node.
    SnackItem* drawn = item.get();
    if (!drawn || !g) {
        keep();  // the food still reaches the box, unseen
        return;
    }
    drawn->set_scale({0.6, 0.6});
    drawn->set_rotation_degrees(double(rng().randi_range(-10, 10)));
    drawn->set_position({0, 0});
    layer->add_child_node(std::move(item));
    auto tw = drawn->create_tween();
    tw->tween_property(drawn, "position:y", Variant(FOOD_FALL), 1.0);
    tw->tween_callback([ref = NodeRef<CanvasItem>(drawn)] {
        if (ref) ref->queue_free();
    });
    // The street, not the falling picture, owns the hand-over: the food reaches
    // the box when its fall ends, whatever became of the picture.
    tree()->after(1.0, keep, this);
}

void LevelScene::_on_show_box_pressed() {
    if (auto* storage = get_node_as<FoodStorage>("foodstorage")) {
        storage->parent = name();  // this street's box, whatever scene was running when the panel was made
        storage->show_inventory(true);
        return;
    }
    log_warning("street \"" + name() + "\": no storage panel for the begging box");
}

void LevelScene::_on_show_box_mouse_entered() { set_outline(get_node("BG/Character/Box"), HOVER_OUTLINE); }
void LevelScene::_on_show_box_mouse_exited() { set_outline(get_node("BG/Character/Box"), 0.0); }
void LevelScene::_on_show_cup_mouse_entered() { set_outline(get_node("BG/Character/Cup"), HOVER_OUTLINE); }
void LevelScene::_on_show_cup_mouse_exited() { set_outline(get_node("BG/Character/Cup"), 0.0); }

// --- The cup view -----------------------------------------------------------------

void LevelScene::_on_show_cup_pressed() {
    if (auto* w = get_node_as<CanvasItem>("Wallet")) w->set_visible(true);
    if (auto* a = get_node_as<AnimationPlayer>("Wallet/Anim")) a->play("intro");
}

// The view is not hidden here: it has to stay visible while the intro runs backwards.
void LevelScene::_on_hide_cup_pressed() {
    if (auto* a = get_node_as<AnimationPlayer>("Wallet/Anim")) a->play_backwards("intro");
}

void LevelScene::update_wallet_scene(bool animate, const std::string& cycle) {
    auto* day = get_node_as<Sprite>("Wallet/bg/day");
    auto* night = get_node_as<Sprite>("Wallet/bg/night");
    if (!day || !night) return;
    // Textures are chosen once, while the night layer has none. "mall" gets mall_day and
    // mall_night; "main" has one picture for both layers, which is why it never fades.
    if (night->texture().empty()) {
        const bool two = name() != "main";
        day->set_texture(CUP_AREA + (two ? name() + "_day" : std::string("main")));
        night->set_texture(CUP_AREA + (two ? name() + "_night" : std::string("main")));
    }
    if (!animate || name() == "main") return;
    // Any cycle other than "night" counts as day.
    Sprite* shown = cycle == "night" ? night : day;
    Sprite* other = cycle == "night" ? day : night;
    // The other cycle's layer goes on top and fades out over the current one.
    if (Node* parent = other->parent()) parent->move_child(other, parent->child_count() - 1);
    // This layer was left transparent if it faded out at an earlier change, so it is made opaque
    // before the other uncovers it.
    shown->set_modulate(Color{1, 1, 1, 1});
    auto tw = other->create_tween();
    tw->tween_property(other, "modulate", Variant("#ffffff00"), 1.0);
}

void LevelScene::_on_time_update(const std::string& cycle, bool fresh) {
    // Compared before the call below, so that an update of curr_scene made there cannot hide the
    // change.
    const bool changed = cycle != curr_scene;
    _on_hud_time_update(cycle, fresh);
    if (changed) update_wallet_scene(true, cycle);
}

void LevelScene::process(double) {
    // With no HUD, both nodes keep the visibility they have.
    if (Hud* h = hud()) {
        const bool show = h->hud_visible;
        if (auto* ui = get_node_as<CanvasItem>("UI")) ui->set_visible(show);
        if (auto* remarks = get_node_as<CanvasItem>("BG_Dialogues")) remarks->set_visible(show);
    }
    cup_parallax();
}

// Scaling grows the backdrop from its origin, so it is shifted back by half the growth: 640 *
// -0.08 = -51.2 across and 360 * -0.08 = -28.8 down.
Vector2 LevelScene::backdrop_rest() { return SCREEN_MIDDLE * (1 - BACKDROP_SCALE); }

void LevelScene::cup_parallax() {
    auto* wallet = get_node_as<CanvasItem>("Wallet");
    auto* area = get_node_as<Control>("Wallet/mouse_area");
    if (!wallet || !area || !wallet->is_visible_in_tree()) return;
    const Vector2 mouse = rudoz::input().mouse_position();
    const Rect2 r{area->global_transform().apply({0, 0}), area->combined_size()};
    // With the pointer outside the area no new target is set, and the layers do not return to
    // rest.
    if (!r.has_point(mouse)) return;
    // Points from the pointer to the middle, so the layers move against the pointer. At the corner
    // (0, 0) it is (640, 360): the cup moves by (64, 36) and the backdrop by about (42.7, 24),
    // within its margin of 51.2 and 28.8.
    const Vector2 d = SCREEN_MIDDLE - mouse;
    const std::pair<const char*, Vector2> moves[] = {{"Wallet/cup", cup_rest_ + d / CUP_PARALLAX},
                                                     {"Wallet/bg", backdrop_rest() + d / BACKDROP_PARALLAX},
                                                     {"Wallet/Coins", coins_rest_ + d / CUP_PARALLAX}};
    for (const auto& [path, to] : moves)
        if (auto* n = get_node_as<CanvasItem>(path)) {
            auto tw = n->create_tween();
            // Easing over half a second makes the layers trail the pointer instead of jumping with
            // it.
            tw->tween_property(n, "position", to_variant(to), 0.5);
        }
}

}  // namespace rudoz
