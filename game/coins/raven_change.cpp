/*
 * Checks, stores and pays the raven's change order. The order passes through the game record as a
 * two-element array, and reading it back checks both amount and day again. Payment goes through
 * change_money, which asks enough_money first, lets get_exact choose the coins and only then
 * reduces the wallet.
 */
#include "game/coins/raven_change.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "model/progression.hpp"
#include "model/wallet.hpp"

namespace rudoz::raven {

namespace {

// A missing, non-integer or negative count reads as 0, so damaged entries neither pay nor add
// worth.
int64_t held(const Dictionary& wallet, int64_t d) {
    const Variant* n = wallet.find(Key(d));
    return n && n->is_int() && n->as_int() > 0 ? n->as_int() : 0;
}

}  // namespace

bool is_change_amount(int64_t amount) {
    return amount == 1000 || amount == 5000 || amount == 10000 || amount == 50000;
}

std::optional<Order> read_order(const Variant& game_data) {
    const Variant& saved = game_data["pending_change"];
    if (saved.is_null() || (saved.is_array() && saved.arr().empty())) return std::nullopt;
    if (saved.is_array() && saved.arr().size() == 2 && saved.at(0).is_int() && saved.at(1).is_int()) {
        const int64_t amount = saved.at(0).as_int(), day = saved.at(1).as_int();
        if (is_change_amount(amount) && day >= 1 && day <= Progression::MAX_SAVED_DAY) return Order{amount, day};
    }
    log_error("raven: the saved change order " + saved.to_string() + " is no order the raven takes; it is dropped");
    return std::nullopt;
}

void write_order(Variant& game_data, const std::optional<Order>& order) {
    game_data.set("pending_change", order ? Variant::array({order->amount, order->due_day}) : Variant(Array{}));
}

bool enough_money(const Dictionary& wallet, int64_t amount) {
    int64_t below = 0;
    for (int64_t d : wallet::denominations()) {
        if (d >= amount) break;
        below += d * held(wallet, d);
    }
    return below >= amount;
}

// For 1000 from seven 50s and eight 100s: all the 50s and seven 100s make 1050, the overshoot is
// 50, a 100 is too large to go back, one 50 returns, and six 50s and seven 100s are paid.
Dictionary get_exact(const Dictionary& wallet, int64_t amount) {
    Dictionary pay;
    int64_t worth = 0;
    std::vector<int64_t> order;  // the denominations taken, in the order taken
    for (int64_t d : wallet::denominations()) {
        if (worth >= amount) break;
        int64_t taken = 0;
        for (int64_t n = held(wallet, d); n > 0 && worth < amount; --n) {
            ++taken;
            worth += d;
        }
        if (taken > 0) {
            pay[Key(d)] = Variant(taken);
            order.push_back(d);
        }
    }
    // Negative when the wallet falls short; the give-back is then skipped and all the coins stay
    // in the pay.
    const int64_t overshoot = worth - amount;
    int64_t back = 0;
    for (auto it = order.rbegin(); it != order.rend() && overshoot > 0; ++it) {
        const int64_t d = *it;
        if (d > overshoot) continue;
        int64_t n = pay[Key(d)].as_int();
        while (n > 0 && back + d <= overshoot) {
            --n;
            back += d;
        }
        if (n > 0)
            pay[Key(d)] = Variant(n);
        else
            pay.erase(Key(d));
    }
    return pay;
}

Dictionary change_money(Dictionary& wallet, int64_t amount) {
    // Besides refusing, this ensures that get_exact stops before any denomination as large as the
    // amount.
    if (!enough_money(wallet, amount)) return {};
    Dictionary pay = get_exact(wallet, amount);
    // A denomination that is used up stays in the wallet with count 0.
    for (const auto& [d, n] : pay) wallet[d] = Variant(held(wallet, d.as_int()) - n.as_int());
    return pay;
}

Dictionary value_denom(int64_t amount) { return wallet::count_denominations(amount); }

}  // namespace rudoz::raven
