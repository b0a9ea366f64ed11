/*
 * Trades wallet coins for 100s and 500s. Each landed coin moves from the wallet into `coinsdone`
 * and raises `amount`, which limits what the two counters may ask for. Confirm turns `coinsdone`
 * into the result and emits it, while Close returns the coins and later restores the wallet kept
 * in `wallet_dup`. Coins are accepted only between `show_cointrade` and the first of these two,
 * and `all_run_` cancels the timed steps of an "ALL" run that has been replaced or ended.
 */
#include "game/widgets/coin_trade.hpp"

#include <charconv>

#include "engine/audio/audio_hub.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/globals.hpp"
#include "model/wallet.hpp"
#include "text/translate.hpp"
#include "model/model.hpp"

namespace rudoz {

void CoinTrade::bind_type(TypeBuilder<CoinTrade>& t) {
    t.signal("confirmed", &CoinTrade::confirmed)
        .method("show_cointrade", &CoinTrade::show_cointrade)
        .handler("_on_Confirm_pressed", &CoinTrade::_on_Confirm_pressed)
        .handler("_on_close_pressed", &CoinTrade::_on_close_pressed)
        .handler("_on_add100_pressed", &CoinTrade::_on_add100_pressed)
        .handler("_on_sub100_pressed", &CoinTrade::_on_sub100_pressed)
        .handler("_on_add500_pressed", &CoinTrade::_on_add500_pressed)
        .handler("_on_sub500_pressed", &CoinTrade::_on_sub500_pressed)
        .handler("_on_Anim_animation_finished", &CoinTrade::_on_Anim_animation_finished);
}

void CoinTrade::ready() {
    Translate::translate_nodes(language_of(*this), *this);
    find_table("CoinArea/Slot", "CoinArea/Slot/Zone", "CoinArea/Slot/Zone/Second");
    amount_label_ = get_node_as<Label>("CoinArea/amount");
    money_label_ = get_node_as<Label>("CoinArea/money/Label");
    hundreds_label_ = get_node_as<Label>("CoinArea/100");
    five_hundreds_label_ = get_node_as<Label>("CoinArea/500");
    close_ = get_node_as<BaseButton>("close");
    button_target_ = get_node_as<CanvasItem>("CoinArea/Control");
    anim_ = get_node_as<AnimationPlayer>("Anim");
    if (!amount_label_ || !money_label_ || !hundreds_label_ || !five_hundreds_label_ || !close_ || !anim_)
        log_error("exchange popup: the scene lacks some of its labels, buttons or Anim");
    // The denomination buttons carry their coin in their name.
    if (Node* buttons = get_node("CoinButtons"))
        for (Node* c : buttons->children())
            if (auto* b = dynamic_cast<BaseButton*>(c)) {
                const std::string name = b->name();
                // The handler keeps its own copy of the name, so one method serves every button.
                b->pressed.connect(this, [this, name] { send_coins(name); });
            }
    reset();
    coinsdone = wallet::get_coin_list();
    show_wallet_total();
}

int64_t CoinTrade::count_total(const Dictionary& coins) { return wallet::count_coins(coins); }

// Clears the counters and their labels only; `coinsdone` and `confirm` are left to the callers, as
// `close_cointrade` also runs right after a Confirm.
void CoinTrade::reset() {
    amount = 0;
    total_trade = 0;
    onehundred_count = 0;
    fivehundred_count = 0;
    if (amount_label_) amount_label_->set_text("0");
    show_counts();
}

void CoinTrade::show_counts() {
    if (hundreds_label_) hundreds_label_->set_text(std::to_string(onehundred_count));
    if (five_hundreds_label_) five_hundreds_label_->set_text(std::to_string(fivehundred_count));
}

void CoinTrade::show_wallet_total() {
    if (money_label_) money_label_->set_text(std::to_string(count_total(wallet())));
}

void CoinTrade::show_cointrade() {
    reset();
    show_wallet_total();
    // Kept before any coin can land, since each landing changes the wallet directly.
    wallet_dup = Variant(wallet());
    coinsdone = wallet::get_coin_list();
    all_queue_.clear();
    // A timer left over from an earlier showing carries the old number and so sends nothing into
    // this one.
    ++all_run_;
    fill_table(wallet());
    confirm = false;
    showing = true;
    if (close_) close_->set_disabled(false);
    if (anim_) anim_->play("show");
}

void CoinTrade::close_cointrade() {
    reset();
    if (anim_) anim_->play_backwards("show");
}

void CoinTrade::process(double) {
    if (takes_coins()) follow_pointer();
}

void CoinTrade::coin_pressed(Coin* coin) {
    if (!takes_coins()) return;
    coin->activate();
    coin->raise();
    if (!in_flight()) active_coin = NodeRef<Coin>(coin);
}

// There is no `takes_coins` test here: a coin held when Confirm is pressed must still go idle and
// return to the table on release.
void CoinTrade::coin_released(Coin* coin) {
    coin->idle();
    if (active_coin.get() == coin) active_coin.reset();
    keep_on_table(coin);
}

void CoinTrade::send_coins(const std::string& button) {
    if (!takes_coins()) return;
    if (button == "ALL") {
        all_queue_.clear();
        // The queue holds just the coins on the table at this moment. With 20 coins of 100 it
        // sends 15, and the 5 laid out as those land stay on the table.
        for (Coin* c : table_coins()) all_queue_.emplace_back(c);
        ++all_run_;
        send_next_of_all();
        return;
    }
    int64_t d = 0;
    auto [end, ec] = std::from_chars(button.data(), button.data() + button.size(), d);
    // The whole name must be a number: "100" passes, while an empty name or "100x" is ignored.
    if (ec != std::errc() || end != button.data() + button.size()) return;
    // One press sends one coin. A coin already sent is queued for deletion and missing from this
    // list, so quick presses take different coins.
    for (Coin* c : table_coins())
        if (c->value() == d) {
            send_to_slot(c, button_target_);
            return;
        }
}

// Sends one coin and schedules the next, so 30 coins set off over 29 steps of 0.05 seconds, about
// 1.45 seconds, with their flights overlapping. The loop repeats only to pass over coins that are
// gone or held by the player, which costs no delay.
void CoinTrade::send_next_of_all() {
    // "ALL" ends with the showing: after Close or Confirm nothing more is sent.
    while (takes_coins() && !all_queue_.empty()) {
        NodeRef<Coin> next = all_queue_.front();
        all_queue_.erase(all_queue_.begin());
        Coin* coin = next.get();
        if (!coin || coin->is_queued_for_deletion() || coin == active_coin.get()) continue;
        send_to_slot(coin, button_target_);
        if (!all_queue_.empty() && tree()) {
            const uint64_t run = all_run_;
            tree()->after(
                ALL_STEP_SECONDS,
                [this, run] {
                    // A second press on "ALL" starts a new chain; without this test the old timer
                    // would drain the same queue alongside it.
                    if (run == all_run_) send_next_of_all();
                },
                this);
        }
        return;
    }
    all_queue_.clear();
}

void CoinTrade::insertion_arrived(int64_t d) {
    active_coin.reset();
    // Late coins: after Close or Confirm the coin was never taken.
    if (!takes_coins()) return;
    amount += d;
    if (amount_label_) amount_label_->set_text(std::to_string(amount));
    coinsdone[Key(d)] = Variant(coinsdone[Key(d)].as_int() + 1);
    Dictionary& w = wallet();
    // The wallet pays at the landing, not at Confirm, so a coin that never lands costs nothing.
    w[Key(d)] = Variant(w[Key(d)].as_int() - 1);
    if (auto* sfx = get_node_as<SoundPlayer>("SfxCoinMergerCoin")) sfx->play();
    lay_out_pending(d);
    show_wallet_total();
}

// Keeps `total_trade` within `amount`. With 700 inserted and one 500 chosen, 200 is left: another
// 500 is refused, a 100 is accepted. `value` matters only when counting up.
void CoinTrade::change_count(int64_t& count, int64_t value, bool up) {
    if (up) {
        if (amount - total_trade >= value) ++count;
    } else if (count > 0) {
        --count;
    }
    // `count` refers to one of these two fields, so the total is worked out again from both.
    total_trade = 100 * onehundred_count + 500 * fivehundred_count;
    show_counts();
}

void CoinTrade::_on_Confirm_pressed() {
    if (total_trade == 0 || confirm) return;
    const int64_t inserted = amount;
    coinsdone = wallet::exchange_coins(coinsdone, onehundred_count, fivehundred_count, inserted);
    // Set before the signal, so a further press or a late landing is refused from here on.
    // `showing` stays true on purpose: it keeps `_on_Anim_animation_finished` from restoring the
    // old wallet after a trade.
    confirm = true;
    all_queue_.clear();
    ++all_run_;
    active_coin.reset();
    if (close_) close_->set_disabled(true);
    // The signal must come before `close_cointrade`, which resets the counters.
    confirmed.emit(coinsdone, inserted);
    close_cointrade();
}

void CoinTrade::_on_close_pressed() {
    // After Confirm the inserted coins are the host's: nothing goes back.
    if (!showing || confirm) return;
    // The coins go back at once rather than when the animation ends, so a popup reopened during
    // the slide starts from the right wallet: 5 coins with 2 inserted stand at 3 and return to 5.
    Dictionary& w = wallet();
    for (const auto& [key, count] : coinsdone)
        if (count.as_int() > 0) w[key] = Variant(w[key].as_int() + count.as_int());
    coinsdone = wallet::get_coin_list();
    clear_table();
    all_queue_.clear();
    ++all_run_;
    showing = false;
    close_cointrade();
}

void CoinTrade::_on_Anim_animation_finished(const std::string& name) {
    // "show" also ends after opening and after Confirm, and `showing` is true in both cases. Only
    // the end of a Close goes on to write the kept wallet back, and clearing `wallet_dup` makes
    // that happen once.
    if (name != "show" || showing || wallet_dup.is_null()) return;
    if (Globals* g = globals(); g && g->game_data.is_dict()) g->game_data.set("wallet", wallet_dup);
    wallet_dup = Variant();
    show_wallet_total();
}

}  // namespace rudoz
