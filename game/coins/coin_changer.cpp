/*
 * Runs the scene in which a raven takes coins, keeps the exchange as an order in the game record
 * and pays it out from the following day. Control moves through dialogue: a press on the raven
 * picks a talk by the state of the order, and the talk's outcome comes back to
 * on_dialogue_finished, which places the order, lays out the payout or starts the flight. The
 * order and the wallet live in the record and outlast the scene, while flags such as pending and
 * choice_selected hold the place within one visit. Feeding is a separate path that shares the
 * record and the HUD.
 */
#include "game/coins/coin_changer.hpp"

#include "engine/animation_player.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/coins/raven_change.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/wallet.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// The index is the stage number passed to flight_done, so the order here is the order of the
// flight.
constexpr const char* FLYERS[] = {"flyingscene/raven_flying_s1", "flyingscene/raven_flying_s2"};
constexpr const char* FULL_NOTICE = "It's too full to eat now.";

}  // namespace

void CoinChanger::bind_type(TypeBuilder<CoinChanger>& t) {
    t.handler("_on_raven_pressed", &CoinChanger::_on_raven_pressed)
        .handler("_on_raven_mouse_entered", &CoinChanger::_on_raven_mouse_entered)
        .handler("_on_raven_mouse_exited", &CoinChanger::_on_raven_mouse_exited)
        .handler("_on_claim_pressed", &CoinChanger::_on_claim_pressed)
        .handler("_on_left_pressed", &CoinChanger::_on_left_pressed)
        .handler("_on_left_mouse_entered", &CoinChanger::_on_left_mouse_entered)
        .handler("_on_left_mouse_exited", &CoinChanger::_on_left_mouse_exited)
        .handler("_on_flyingscene_animation_finished", &CoinChanger::_on_flyingscene_animation_finished);
}

DialogueUi* CoinChanger::box() const { return get_node_as<DialogueUi>("dialogue_ui"); }

void CoinChanger::ready() {
    trade_wallet = wallet::count_denominations(0);
    PlayScene::ready();  // the answers and the (hidden) back view
    Model* model = Model::of(*this);
    if (!model) {
        log_error("raven: the game's singletons are not installed");
        return;
    }
    Globals& g = model->globals();
    table_ = Translate::get_language_ref(g.language).table("coin_changer");

    // An order not yet due: the raven is away with the coins.
    const Variant saved = g.game_data["pending_change"];
    // The saved value was copied above because the record is rewritten below, and the damage test
    // needs what it held before. Null and an empty array both count as no order; any other value
    // that read_order rejects is reported as damaged.
    const std::optional<raven::Order> order = raven::read_order(g.game_data);
    if (!order) {
        // An order of nothing pays nothing: it is gone, and the raven says so.
        const bool damaged = !saved.is_null() && !(saved.is_array() && saved.arr().empty());
        raven::write_order(g.game_data, std::nullopt);
        if (damaged)
            if (auto* notice = get_node_as<ActionBox>("action_box"))
                notice->show_action(Variant("npc"), "ERROR", true, "Confirm", "Okay");
    }
    // An order placed on day 5 has due day 6, so the bird is hidden on day 5 and shown again from
    // day 6 on.
    if (order)
        if (auto* bird = get_node_as<CanvasItem>("raven")) bird->set_visible(model->progression().DAY >= order->due_day);
    // The girl stays out of the picture here.
    if (auto* girl = get_node_as<CanvasItem>("Character/Body")) girl->set_visible(false);

    for (int stage = 0; stage < 2; ++stage)
        if (auto* flyer = get_node_as<SkeletonSprite>(FLYERS[stage])) {
            flyer->set_visible(false);
            // Each flyer reports its own stage when its animation completes: 0 leads on to the
            // second flyer, 1 ends the flight.
            flyer->animation_completed.connect(this, [this, stage](int, std::string) { flight_done(stage); });
        }
    set_outline(false);
    set_left_glow(false);
    Translate::translate_nodes(g.language, *this);
}

// A scene without the raven node counts as not shown.
bool CoinChanger::raven_shown() const {
    auto* bird = get_node_as<CanvasItem>("raven");
    return bird && bird->visible();
}

void CoinChanger::set_outline(bool on) {
    if (auto* outline = get_node_as<HoverOutline>("raven/Outline")) outline->set_width(on ? 3.0 : 0.0);
}

void CoinChanger::set_left_glow(bool on) {
    if (auto* glow = get_node_as<CanvasItem>("hovers/leftglow")) glow->set_visible(on);
}

// Starts the lines stored under the key in the talk table. With no dialogue node or no lines it
// returns before dialogue_active is set, so the raven can still be pressed. Once set, the flag
// blocks further presses until on_dialogue_finished clears it.
void CoinChanger::talk(const char* key, bool with_choices) {
    DialogueUi* b = box();
    const Variant& lines = table_[Key(key)];
    if (!b || !lines.is_array() || lines.arr().empty()) return;
    const Variant& choices = table_[Key("choices")];
    dialogue_active = true;
    b->init_talk(lines, Variant(key), {}, with_choices && choices.is_dict() ? choices.dict() : Dictionary{});
    // The raven speaks without a name tag.
    if (Label* tag = b->tag_name()) tag->set_visible(false);
}

void CoinChanger::_on_raven_pressed() {
    Model* model = Model::of(*this);
    // While the change panel is out a press does nothing, so the coins laid out for a claim are
    // not laid out a second time.
    if (!model || dialogue_active || pending) return;
    const std::optional<raven::Order> order = raven::read_order(model->globals().game_data);
    if (!order) {
        // A fresh talk without an order resets the flag, which lets the follow-up lines and the
        // order branch run once more.
        choice_selected = false;
        talk("pressed", true);
    } else if (model->progression().DAY >= order->due_day) {
        talk("claim");
    } else {
        talk("done");
    }
}

// Acts on the outcome of a talk. Since a branch may itself start a talk whose outcome has the same
// name, choice_selected separates the first pass from the second. Ordering 1,000 yen on day 5 goes
// so: the first "done" stores an order due on day 6 and takes the coins; the second finds that
// order with choice_selected set and starts the flight.
void CoinChanger::on_dialogue_finished(const Variant& outcome) {
    dialogue_active = false;
    Model* model = Model::of(*this);
    // The flag above is cleared even for an outcome that is not text, so the scene does not stay
    // locked in a talk.
    if (!model || !outcome.is_string()) return;
    Globals& g = model->globals();
    const std::string said = outcome.str();
    const std::optional<raven::Order> order = raven::read_order(g.game_data);
    if (said == "return") {
        // The follow-up plays once; when it ends with "return" again, the flag stops it from
        // repeating.
        if (!choice_selected) {
            talk("return");
            choice_selected = true;
        }
    } else if (said == "claim") {
        // The order stays in the record until the Claim button is pressed, so leaving with the
        // panel out keeps the payout due for the next visit.
        if (!order) return;
        pending = true;
        claim_change(order->amount);
        if (auto* anim = get_node_as<AnimationPlayer>("change/Panel/Anim")) anim->play("show");
    } else if (said == "done") {
        Variant& purse = g.game_data.edit("wallet");
        if (!purse.is_dict()) purse = Variant(wallet::get_coin_list());
        const int64_t amount = g.queue_change;
        // The wallet is checked before anything is stored, so a refused order leaves the record
        // without an order and the coins where they are.
        if (!order && !raven::enough_money(purse.dict(), amount)) {
            talk("enough");
            choice_selected = true;
        } else if (!order && !choice_selected) {
            // This test stands before the talk, the order and the payment, so an unknown amount
            // changes none of them.
            if (!raven::is_change_amount(amount)) {
                log_error("raven: " + std::to_string(amount) + " yen is no amount the raven changes");
                return;
            }
            talk("done");
            choice_selected = true;
            raven::write_order(g.game_data, raven::Order{amount, model->progression().DAY + 1});
            // The order may have added its entry to the record: the wallet is looked up again.
            raven::change_money(g.game_data.edit("wallet").edit_dict(), amount);
            if (Hud* h = hud()) h->update_hud();
        } else if (choice_selected && !raven_played) {
            start_fly_away();
        }
    }
}

// Rebuilds the panel from nothing: counts go to zero and old coins are queued for deletion before
// new ones are added. trade_wallet counts just the coins that were really made, so it matches what
// lies in the panel.
void CoinChanger::claim_change(int64_t amount) {
    for (auto& [d, n] : trade_wallet) n = Variant(int64_t(0));
    Node* area = get_node("change/Panel/wallet");
    Model* model = Model::of(*this);
    if (!area || !model || !tree()) return;
    for (Node* old : area->children()) old->queue_free();
    for (const auto& [d, n] : raven::value_denom(amount)) {
        for (int64_t i = 0; i < n.as_int(); ++i) {
            std::unique_ptr<Coin> coin = make_coin(*tree(), d.as_int());
            if (!coin) continue;
            Rng& rng = model->globals().rng;
            // Scatters the coins at random, up to 200 units from the area's origin on each axis.
            coin->set_position({double(rng.randi_range(-200, 200)), double(rng.randi_range(-200, 200))});
            area->add_child_node(std::move(coin));
            trade_wallet[d] = Variant(trade_wallet[d].as_int() + 1);
        }
    }
}

// Pays the laid-out coins into the wallet. The merge must come before the counts are zeroed, and
// clearing pending makes a second press return early instead of paying twice.
void CoinChanger::_on_claim_pressed() {
    Model* model = Model::of(*this);
    if (!model || !pending) return;
    Globals& g = model->globals();
    Variant& purse = g.game_data.edit("wallet");
    if (!purse.is_dict()) purse = Variant(wallet::get_coin_list());
    wallet::merge_amounts(purse.edit_dict(), trade_wallet);
    for (auto& [d, n] : trade_wallet) n = Variant(int64_t(0));
    if (Node* area = get_node("change/Panel/wallet"))
        for (Node* coin : area->children()) coin->queue_free();
    pending = false;
    // Removing the order lets the next press on the raven open the "pressed" talk again.
    raven::write_order(g.game_data, std::nullopt);
    if (auto* anim = get_node_as<AnimationPlayer>("change/Panel/Anim")) anim->play_backwards("show");
    if (Hud* h = hud()) h->update_hud();
}

// --- Flying off -------------------------------------------------------------------

void CoinChanger::start_fly_away() {
    if (auto* anim = get_node_as<AnimationPlayer>("flyingscene/Anim"))
        anim->play("fade-in");
    else
        _on_flyingscene_animation_finished("fade-in");
}

void CoinChanger::_on_flyingscene_animation_finished(const std::string& name) {
    // Other animations end here too, such as "fade-out", and must not restart the flight.
    if (name != "fade-in") return;
    if (auto* clip = get_node_as<SoundPlayer>("RavenClip")) clip->play();
    auto* first = get_node_as<SkeletonSprite>(FLYERS[0]);
    if (!first) {
        // With no first flyer the flight is treated as already at its last stage, so the scene
        // still closes.
        flight_done(1);
        return;
    }
    first->set_visible(true);
    first->set_skin(curr_scene.empty() ? "day" : curr_scene);
    first->set_animation("start", false, 0);
}

// Moves the flight on. Stage 0 hides the first flyer and the perched raven, then starts the second
// flyer and waits for its completion; if that flyer is missing, it falls through to the ending at
// once. The ending marks the raven as flown and leaves the scene.
void CoinChanger::flight_done(int stage) {
    auto* first = get_node_as<SkeletonSprite>(FLYERS[0]);
    auto* second = get_node_as<SkeletonSprite>(FLYERS[1]);
    if (stage == 0) {
        if (first) first->set_visible(false);
        if (auto* bird = get_node_as<CanvasItem>("raven")) bird->set_visible(false);
        if (second) {
            second->set_visible(true);
            second->set_skin(curr_scene.empty() ? "day" : curr_scene);
            second->set_animation("start", false, 0);
            return;
        }
    }
    if (first) first->set_visible(false);
    if (second) second->set_visible(false);
    raven_played = true;
    if (auto* anim = get_node_as<AnimationPlayer>("flyingscene/Anim"); anim && anim->has_animation("fade-out"))
        anim->play("fade-out");
    go_back();
}

void CoinChanger::_on_left_pressed() { go_back(); }

void CoinChanger::go_back() {
    Globals* g = globals_of(*this);
    if (!g || !tree()) return;
    // The side view may be missing from this copy of the game: the map then.
    if (tree()->scenes().exists(SIDE_VIEW)) {
        g->change_scene(SIDE_VIEW);
    } else {
        log_error(std::string("raven: no side view ") + SIDE_VIEW + "; back to the map");
        g->change_scene(world::path_map);
    }
}

// --- Feeding ----------------------------------------------------------------------

void CoinChanger::open_panel(bool) { PlayScene::open_panel(true); }

void CoinChanger::on_release(const Variant& record) {
    active_item_data = record;
    feed(true);
}

// Counts the raven's foods in the record and refuses at the limit. With FOODS_A_DAY at 2, counts 0
// and 1 accept a food and raise the count, while 2 shows the notice and returns before the food is
// consumed.
void CoinChanger::feed(bool from_panel) {
    Model* model = Model::of(*this);
    if (!model) return;
    Globals& g = model->globals();
    Variant& fed = g.game_data.edit("animal_unavailable");
    if (!fed.is_dict()) fed = Variant(Dictionary{});
    Variant& today = fed.edit(Key("raven"));
    if (today.as_int() >= FOODS_A_DAY) {
        // Only a food released from the panel has to be refused there; take_active_item comes in
        // with false and gets just the notice.
        if (from_panel)
            if (ConsumptionSystem* p = panel()) p->refuse_release();
        if (auto* notice = get_node_as<ActionBox>("action_box"))
            notice->show_action(Variant("npc"), FULL_NOTICE, true, "Confirm", "Okay");
        return;
    }
    // In dev mode the food is not consumed, yet it still counts towards the limit.
    if (!g.dev_mode) model->digest().food_consumed(active_item_data);
    today = Variant(today.as_int() + 1);
    if (Hud* h = hud()) h->update_hud();
}

}  // namespace rudoz
