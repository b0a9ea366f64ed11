/*
 * Plays one trade as a chain of callbacks: "show" ends, the NPC's hand comes down, coins are laid
 * out, the hand goes up and the button appears; a press then brings the girl's hand, which
 * collects the pay, and the panel withdraws. The flags `change`, `showing` and `recieve` mark how
 * far the trade has come, and arm() has to precede bring_out(). Where an animation or a tween
 * cannot be had, the next step is called at once.
 */
#include "game/npcs/trade_panel.hpp"

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/panel_coins.hpp"
#include "game/widgets/coin.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/npc_trades.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"

namespace rudoz {

void TradePanel::bind_type(TypeBuilder<TradePanel>& t) {
    t.handler("_on_animation_player_animation_finished", &TradePanel::_on_animation_player_animation_finished)
        .handler("_on_recieve_pressed", &TradePanel::_on_recieve_pressed);
}

void TradePanel::ready() {
    hands_ = get_node_as<Node2D>("hands");
    asterhand_ = get_node_as<Node2D>("asterhand");
    wallet_ = get_node_as<Node2D>("wallet");
    recieve_button_ = get_node_as<BaseButton>("recieve");
    anim_ = get_node_as<AnimationPlayer>("AnimDeck");
    // The resting heights are read once, and each slide is measured from them, not from where a
    // hand happens to be, so repeated trades do not drift.
    if (hands_) hands_y_ = hands_->position().y;
    if (asterhand_) asterhand_y_ = asterhand_->position().y;
    if (recieve_button_) recieve_button_->set_visible(false);
    if (!hands_ || !asterhand_ || !wallet_ || !recieve_button_ || !anim_)
        log_error("trade panel: the scene lacks hands, asterhand, wallet, recieve or AnimDeck");
}

// The panel does not move until bring_out(); a second call overwrites the NPC and the gift.
void TradePanel::arm(const std::string& npc_key, const Variant& record) {
    npc = npc_key;
    active_item = record;
    change = true;
}

void TradePanel::bring_out() {
    // Refused when nothing is armed or the panel is already out, so a repeated call cannot send
    // the hand down twice.
    if (!change || showing) return;
    showing = true;
    if (recieve_button_) recieve_button_->set_visible(false);
    if (anim_ && anim_->has_animation("show"))
        anim_->play("show");
    else
        _on_animation_player_animation_finished("show");
}

void TradePanel::_on_animation_player_animation_finished(const std::string& name) {
    if (name != "show") return;
    // "show" also plays backwards to put the panel away and ends under the same name; `showing`
    // tells the two ends apart.
    if (showing) {
        npc_hand_down();
        return;
    }
    withdrawn.emit();
}

// --- The NPC's hand ---------------------------------------------------------------

std::string TradePanel::npc_hand_picture() const {
    const Model* m = Model::of(*this);
    // This form stands when there is no model, no entry for the NPC, or an entry that is not a
    // string.
    std::string form = "healthy0";
    if (m)
        if (const Variant* f = m->transform().npc_curr_form.find(Key(npc)); f && f->is_string()) form = f->str();
    // The husband has pictures of his own for two forms only.
    if (npc == "pregnant" && form != "parasite3" && form != "unhealthy3") form = "healthy0";
    return HANDS + npc + "/" + form;
}

std::string TradePanel::girl_hand_picture() const {
    const Model* m = Model::of(*this);
    return GIRL_HANDS + (m ? m->transform().current_form : std::string("healthy0"));
}

// Returns how far the holder must slide to bring the whole picture across its resting line. A 240
// by 360 picture hung from the top sits at (-120, -360) and gives 360; with no size to read, 200
// by 300 is assumed.
double TradePanel::hang(Node2D* holder, const std::string& picture, bool from_top) {
    auto* hand = holder ? holder->get_node_as<Sprite>("hand") : nullptr;
    if (!hand) return HAND_HEIGHT;
    hand->set_texture(picture);
    hand->set_centered(false);
    const Rect2 r = hand->get_rect();
    const double w = r.size.x > 0 ? r.size.x : HAND_HEIGHT * 2 / 3;
    const double h = r.size.y > 0 ? r.size.y : HAND_HEIGHT;
    // Above the holder's origin when it comes down, below it when it comes up.
    hand->set_position({-w / 2, from_top ? -h : 0});
    return h;
}

// `then` runs immediately when there is no holder or no tween, so a missing node shortens the
// trade but does not stop it here.
void TradePanel::slide(Node2D* holder, double y, std::function<void()> then) {
    if (!holder) {
        if (then) then();
        return;
    }
    auto tw = holder->create_tween();
    if (!tw) {
        if (then) then();
        return;
    }
    tw->tween_property(holder, "position:y", Variant(y), SLIDE);
    if (then) tw->tween_callback(std::move(then));
}

void TradePanel::npc_hand_down() {
    hand_drop_ = hang(hands_, npc_hand_picture(), true);
    if (hands_) hands_->set_position({hands_->position().x, hands_y_});
    // The coins are laid out at the lowest point. With a resting height of 10 and a picture 300
    // high, the hand goes to 310, waits PAUSE and returns to 10.
    slide(hands_, hands_y_ + hand_drop_, [this] {
        generate_trade();
        if (tree()) tree()->after(PAUSE, [this] { npc_hand_up(); }, this);
    });
}

void TradePanel::npc_hand_up() {
    slide(hands_, hands_y_, [this] {
        // Set together with the button, so the pay cannot be taken while the hand is still on its
        // way up.
        recieve = true;
        if (recieve_button_) recieve_button_->set_visible(true);
    });
}

// --- The pay ---------------------------------------------------------------------

Dictionary TradePanel::value_denom(int64_t amount) {
    // Kept as well as returned: coins_pending() reads it, and collect_coins() later merges it into
    // the wallet.
    money = trades::value_denom(amount);
    return money;
}

void TradePanel::generate_trade() {
    Model* m = Model::of(*this);
    if (!m) return;
    const std::optional<int64_t> pay = trades::generate_trade(m->progression().other_data, npc, active_item);
    // With no pay, `money` stays as it was and no coin falls, but the hands still play their
    // parts.
    if (!pay) return;
    // The breakdown is made once, before the loop; an entry of 100 with count 3 drops three coins
    // of 100.
    for (const auto& [denom, count] : value_denom(*pay))
        for (int64_t i = 0; i < count.as_int(); ++i) generate_money(denom.as_int());
}

void TradePanel::generate_money(int64_t denomination) {
    // It falls to a height as the panel shows it when out.
    if (!wallet_ || !drop_coin(*this, *wallet_, denomination, CoinFall{50, 200, 500, FALL})) return;
    refresh_hud();
}

void TradePanel::collect_coins() {
    // The wallet is credited from `money`, not from the coin nodes, so a coin that could not be
    // drawn is still paid.
    if (Globals* g = globals_of(*this)) {
        Variant& w = g->game_data.edit("wallet");
        if (!w.is_dict()) w = Variant(g->get_coin_list());
        g->merge_amounts(w.edit_dict(), money);
    }
    if (wallet_) take_coins(*wallet_, "position:y", Variant(0.0), FALL);
    // Emptied only after the merge; from here coins_pending() is false and a second call has
    // nothing to add.
    money = Dictionary{};
    refresh_hud();
}

// --- The girl's hand -------------------------------------------------------------

void TradePanel::_on_recieve_pressed() {
    if (!recieve) return;
    // Cleared before the hand starts, so a second press cannot collect again.
    recieve = false;
    if (recieve_button_) recieve_button_->set_visible(false);
    girl_hand_up();
}

void TradePanel::girl_hand_up() {
    girl_rise_ = hang(asterhand_, girl_hand_picture(), false);
    if (asterhand_) asterhand_->set_position({asterhand_->position().x, asterhand_y_});
    // Up is towards smaller y: resting at 700 with a picture 300 high, her hand rises to 400.
    slide(asterhand_, asterhand_y_ - girl_rise_, [this] {
        collect_coins();
        if (tree()) tree()->after(PAUSE, [this] { girl_hand_down(); }, this);
    });
}

void TradePanel::girl_hand_down() {
    // Talking and leaving work again as her hand starts back.
    showing = false;
    change = false;
    recieve = false;
    slide(asterhand_, asterhand_y_, [this] {
        if (showing) return;  // a new trade came out meanwhile
        if (anim_ && anim_->has_animation("show"))
            anim_->play_backwards("show");
        else
            withdrawn.emit();
    });
}

// Climbs from the parent and updates the first HUD found, trying "HUD" before "UI/HUD" at each
// ancestor; with none, nothing happens.
void TradePanel::refresh_hud() {
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* h = n->get_node_as<Hud>("HUD")) {
            h->update_hud();
            return;
        }
        if (auto* h = n->get_node_as<Hud>("UI/HUD")) {
            h->update_hud();
            return;
        }
    }
}

}  // namespace rudoz
