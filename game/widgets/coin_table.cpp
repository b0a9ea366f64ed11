/*
 * Keeps a table of draggable coins in step with a wallet and flies them into a slot. `fill_table`
 * lays out coins through `lay_out`, whose button signals reach the panel's hooks; `follow_pointer`
 * moves the held coin and hands it to `send_to_slot` on contact, and the landing calls
 * `insertion_arrived`. The panel must call `find_table` before the rest, because the methods work
 * on the nodes it stores. Coins are freed with a delay, so code that walks the table skips those
 * already queued for deletion.
 */
#include "game/widgets/coin_table.hpp"

#include <algorithm>

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/wallet.hpp"

namespace rudoz {

void CoinTable::find_table(const char* slot, const char* zone, const char* marker) {
    wallet_ = get_node("Wallet");
    slot_ = get_node_as<Control>(slot);
    zone_ = get_node_as<CanvasItem>(zone);
    marker_ = get_node_as<CanvasItem>(marker);
    table_ = get_node_as<Control>("Table");
    if (!wallet_ || !slot_ || !zone_ || !marker_ || !table_)
        log_error(name() + ": the scene lacks its wallet table, slot, flight layer, marker or table area");
    rng_.randomize();
}

Globals* CoinTable::globals() const { return globals_of(*this); }

Dictionary& CoinTable::wallet() {
    Globals* g = globals();
    if (g && g->game_data.is_dict()) {
        Variant& w = g->game_data.edit("wallet");
        if (!w.is_dict()) w = Variant(wallet::get_coin_list());
        return w.edit_dict();
    }
    empty_wallet_ = wallet::get_coin_list();
    return empty_wallet_;
}

std::vector<Coin*> CoinTable::table_coins() const {
    std::vector<Coin*> out;
    if (!wallet_) return out;
    for (Node* c : wallet_->children())
        if (auto* coin = dynamic_cast<Coin*>(c); coin && !coin->is_queued_for_deletion()) out.push_back(coin);
    return out;
}

Rect2 CoinTable::table_rect() const { return table_ ? canvas_rect(*table_) : Rect2{}; }

namespace {

// The centres at which a coin lies whole inside `table` (its middle when the
// coin is wider than the table).
Rect2 centres_within(const Rect2& table, const Coin& coin) {
    // A table of 600 by 400 at (100, 100) and a coin of 80 by 80 give centres from (140, 140) to
    // (660, 460). The `min` keeps the size from going negative, which `std::clamp` in
    // `keep_on_table` relies on. Only the size of the hit area is used, so the coin's origin is
    // taken as its centre.
    const Rect2 hit = coin.hit_rect();
    const Vector2 half{std::min(hit.size.x, table.size.x) / 2, std::min(hit.size.y, table.size.y) / 2};
    return Rect2{table.position + half, table.size - half * 2};
}

}  // namespace

void CoinTable::keep_on_table(Coin* coin) {
    if (!coin || !table_) return;
    const Rect2 c = centres_within(table_rect(), *coin);
    const Vector2 at = coin->global_position();
    coin->set_global_position({std::clamp(at.x, c.position.x, c.position.x + c.size.x),
                               std::clamp(at.y, c.position.y, c.position.y + c.size.y)});
}

void CoinTable::clear_table() {
    if (!wallet_) return;
    // The coins remain children until the deferred deletion runs, so new coins can briefly lie
    // beside old ones; `table_coins` filters the old ones out.
    for (Node* c : wallet_->children()) c->queue_free();
    active_coin.reset();
}

void CoinTable::fill_table(const Dictionary& coins) {
    clear_table();
    pending_coins.clear();
    for (const auto& [key, count] : coins) {
        const int64_t n = count.as_int();
        if (!key.is_int() || n <= 0) continue;
        // A denomination without a coin is reported once and left in the wallet.
        if (!lay_out(key.as_int())) continue;
        // A wallet count of 20 lays out 15 and leaves 5 pending; a count of 3 leaves 0. The loop
        // starts at 1 because the test above has already laid out the first coin.
        pending_coins[key] = Variant(std::max<int64_t>(n - max_per_coin, 0));
        for (int64_t i = 1; i < std::min(n, max_per_coin); ++i) lay_out(key.as_int());
    }
}

Coin* CoinTable::lay_out(int64_t d) {
    if (!wallet_ || !tree()) return nullptr;
    std::unique_ptr<Coin> made = make_coin(*tree(), d);
    if (!made) return nullptr;
    Coin* coin = made.get();
    // The table node takes ownership here and `coin` stays as a plain pointer. The coin is added
    // before it is measured, since its hit area and global position depend on its parent's
    // transform.
    wallet_->add_child_node(std::move(made));
    if (table_) {
        const Rect2 c = centres_within(table_rect(), *coin);
        coin->set_global_position({c.position.x + double(rng_.randi_range(0, int(c.size.x))),
                                   c.position.y + double(rng_.randi_range(0, int(c.size.y)))});
    }
    // The handlers hold a reference that can expire, so a signal for a coin already freed does
    // nothing.
    NodeRef<Coin> ref(coin);
    if (BaseButton* b = coin->button()) {
        b->button_down.connect(this, [this, ref] {
            if (Coin* c = ref.get()) coin_pressed(c);
        });
        b->button_up.connect(this, [this, ref] {
            if (Coin* c = ref.get()) coin_released(c);
        });
    }
    // This comes after the placing because it doubles the scale, and the hit area measured above
    // would be doubled with it.
    pop_in(coin);
    return coin;
}

void CoinTable::pop_in(Coin* coin) {
    coin->set_scale({2, 2});
    auto tw = coin->create_tween();
    tw->tween_property(coin, "scale", to_variant(Vector2{1, 1}), 0.3);
}

// Called once per landed coin, this keeps the table full: with 20 coins, the first landing lowers
// pending from 5 to 4 and brings the table back to 15.
void CoinTable::lay_out_pending(int64_t d) {
    Variant* pending = pending_coins.find(Key(d));
    if (!pending || pending->as_int() <= 0) return;
    *pending = Variant(pending->as_int() - 1);
    lay_out(d);
}

void CoinTable::follow_pointer() {
    Coin* coin = active_coin.get();
    if (!coin || coin->is_queued_for_deletion()) return;
    Vector2 p = rudoz::input().mouse_position();
    // A pointer at x = 1300 leaves the coin at 1260, so a held coin cannot be dragged out of
    // reach.
    p.x = std::clamp(p.x, MIN_X, MAX_X);
    p.y = std::clamp(p.y, MIN_Y, MAX_Y);
    coin->set_global_position(p);
    if (slot_ && !in_flight() && coin->hit_rect().intersects(canvas_rect(*slot_))) {
        // The coin is let go first, because `send_to_slot` queues it for deletion and it must not
        // follow the pointer any more.
        active_coin.reset();
        send_to_slot(coin);
    }
}

void CoinTable::send_to_slot(Coin* coin, CanvasItem* target) {
    if (!coin || !zone_) return;
    if (!target) target = marker_;
    const int64_t d = coin->value();
    const Vector2 at = coin->global_position();
    std::unique_ptr<Node> copy_node = coin->duplicate();
    auto* copy = dynamic_cast<Coin*>(copy_node.get());
    coin->queue_free();
    if (!copy) return;
    // The copy lives under the flight layer, so `clear_table` does not remove it in mid-flight.
    zone_->add_child_node(std::move(copy_node));
    copy->set_global_position(at);
    copy->set_scale({1, 1});
    // Only flights to the marker block further dragging; those to another target leave `in_flight`
    // as it was.
    if (target == marker_) pending_coin = NodeRef<Coin>(copy);
    // The tween drives the local "position", so the target is converted into the flight layer's
    // space. Without any target the copy stays put and still lands after the same delay.
    const Vector2 to = target ? zone_->global_transform().inverse().apply(target->global_position()) : copy->position();
    NodeRef<Coin> ref(copy);
    auto tw = copy->create_tween();
    tw->tween_property(copy, "position", to_variant(to), FLIGHT_SECONDS);
    tw->tween_callback([this, ref, d] {
        if (Coin* c = ref.get()) c->queue_free();
        // Cleared before the hook runs, so the panel finds the slot free again; a newer flight's
        // reference is left alone.
        if (pending_coin == ref) pending_coin.reset();
        insertion_arrived(d);
    });
}

}  // namespace rudoz
