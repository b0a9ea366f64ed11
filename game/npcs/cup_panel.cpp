/*
 * Shows the cup's money as coins and lets the player rob it. open_cup() lays out the coins and
 * plays "show"; hiding or robbing leads to close_cup(), which plays the same animation backwards,
 * and the coins are freed when it ends. can_showing changes at once on opening and closing, while
 * showing follows at the end of the animation.
 */
#include "game/npcs/cup_panel.hpp"

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/hud/hud.hpp"
#include "game/npcs/panel_coins.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/coin.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/npc_trades.hpp"
#include "model/save.hpp"

namespace rudoz {

namespace {

// The first node of that name and type on the way up from `from`, looked up as
// a child of each ancestor: the host scene's HUD or confirm box.
template <class T>
T* host_part(const Node& from, std::string_view name) {
    // The search starts at the parent, so the nearest ancestor that has such a child wins; with
    // none the result is null and callers must test it.
    for (Node* n = from.parent(); n; n = n->parent())
        if (auto* found = n->get_node_as<T>(name)) return found;
    return nullptr;
}

}  // namespace

void CupPanel::bind_type(TypeBuilder<CupPanel>& t) {
    t.handler("_on_hide_cup_pressed", &CupPanel::_on_hide_cup_pressed)
        .handler("_on_steal_pressed", &CupPanel::_on_steal_pressed)
        .handler("_on_anim_animation_finished", &CupPanel::_on_anim_animation_finished);
}

void CupPanel::ready() {
    coins_ = get_node_as<Node2D>("Coins");
    end_ = get_node_as<Node2D>("End");
    steal_ = get_node_as<BaseButton>("steal");
    anim_ = get_node_as<AnimationPlayer>("Anim");
    if (steal_) steal_->set_visible(false);
    if (!coins_ || !end_ || !steal_ || !anim_) log_error("cup panel: the scene lacks Coins, End, steal or Anim");
}

void CupPanel::open_cup() {
    Globals* g = globals_of(*this);
    if (!g) return;
    if (trades::cup_robbed(*g)) {
        notice(ROBBED);
        return;
    }
    // A second press on an open cup would restart the animation, whose end flips showing.
    if (can_showing) return;
    free_coins();
    can_showing = true;
    if (anim_ && anim_->has_animation("show")) anim_->play("show");
    if (steal_) steal_->set_visible(true);
    // The sum is split into denomination and count; {100: 2, 10: 1} makes three coins drop.
    money = trades::value_denom(g->crippled_money);
    for (const auto& [denom, count] : money)
        for (int64_t i = 0; i < count.as_int(); ++i) generate_money(denom.as_int());
}

Dictionary CupPanel::coins_shown() const {
    Dictionary out;
    if (!coins_) return out;
    for (Node* child : coins_->children()) {
        auto* coin = dynamic_cast<Coin*>(child);
        // Coins queued for deletion are still children for a while and must not count as money in
        // the cup.
        if (!coin || coin->is_queued_for_deletion() || coin->value() <= 0) continue;
        Variant& n = out[Key(coin->value())];
        n = Variant(n.as_int() + 1);
    }
    return out;
}

void CupPanel::generate_money(int64_t denomination) {
    // Heights as the open cup shows them.
    if (!coins_ || !drop_coin(*this, *coins_, denomination, CoinFall{200, 100, 550, FLY})) return;
    if (Hud* h = host_part<Hud>(*this, "HUD")) h->update_hud();
}

void CupPanel::free_coins() {
    if (!coins_) return;
    for (Node* child : coins_->children())
        if (!child->is_queued_for_deletion()) child->queue_free();
}

void CupPanel::close_cup() {
    can_showing = false;
    money = Dictionary{};
    if (steal_) steal_->set_visible(false);
    // The coins stay in place while the cup closes, and the animation's end frees them. Without
    // the animation no such end comes, so they go at once.
    if (anim_ && anim_->has_animation("show"))
        anim_->play_backwards("show");
    else
        free_coins();
}

void CupPanel::_on_hide_cup_pressed() {
    if (!can_showing) return;
    close_cup();
}

void CupPanel::_on_anim_animation_finished(const std::string& name) {
    if (name != "show") return;
    // One animation serves both directions, so its name does not tell which has ended; the flip
    // does: false to true after opening, true to false after closing.
    showing = !showing;
    if (!showing) free_coins();
}

void CupPanel::_on_steal_pressed() {
    Globals* g = globals_of(*this);
    if (!g || !can_showing || !coins_) return;
    const Dictionary taken = coins_shown();
    // The model decides first: if it refuses the theft, the coins, the button and the save stay as
    // they were.
    if (!trades::rob_cup(*g, taken)) return;
    // Emptied now, so coins_pending() is already false while the coins are still flying.
    money = Dictionary{};
    if (steal_) steal_->set_visible(false);
    const Vector2 target = end_ ? end_->global_position() : global_position();
    // The coins' "position" is relative to Coins, so the global target is taken through the
    // inverse of that node's transform.
    take_coins(*coins_, "position", to_variant(coins_->global_transform().inverse().apply(target)), FLY);
    // The theft is on record; the save follows at once.
    if (Save* save = Save::of(*this)) save->update_save();
    if (tree())
        tree()->after(PAUSE, [this] {
            if (Hud* h = host_part<Hud>(*this, "HUD")) h->update_hud();
            close_cup();
        }, this);
}

void CupPanel::notice(const std::string& text) {
    if (auto* box = host_part<ActionBox>(*this, "action_box"))
        box->show_action(Variant("npc"), text, true, "Confirm", "Okay");
    else
        log_warning("cup panel: no confirm box for the notice \"" + text + "\"");
}

}  // namespace rudoz
