#pragma once
// The raven's change, apart from its scene: small coins taken from the wallet
// for one large coin paid out from the next day on. The order lives in the
// game record as "pending_change": empty, or [amount, due day].
//
// Every walk over a wallet goes by the denominations' key order (1, 5, 13, 10,
// 50, ...), whatever order a loaded wallet's keys are in.
#include <cstdint>
#include <optional>

#include "engine/variant.hpp"

namespace rudoz::raven {

// The four amounts the raven changes into.
bool is_change_amount(int64_t amount);

struct Order {
    int64_t amount = 0;
    int64_t due_day = 0;
};
// The order of a game record. Empty when there is none; a record that is no
// [one of the four amounts, a day of 1..MAX_SAVED_DAY] is no order either,
// with one log line.
std::optional<Order> read_order(const Variant& game_data);
void write_order(Variant& game_data, const std::optional<Order>& order);

// Whether the wallet's coins smaller than `amount` (the denominations before
// the first one as large) are worth at least `amount`.
bool enough_money(const Dictionary& wallet, int64_t amount);

// The coins that pay `amount`: the wallet's coins one at a time in key order
// until they cover it, then coins given back out of that, largest first (10
// before 13), as long as what is given back stays within the overshoot. What
// the give-back cannot cover stays paid. Changes nothing.
Dictionary get_exact(const Dictionary& wallet, int64_t amount);
// Takes `get_exact` out of the wallet; answers the coins taken. Nothing is
// taken (and the answer is empty) without `enough_money`.
Dictionary change_money(Dictionary& wallet, int64_t amount);

// The due amount as the coins the raven hands over (greedy, largest first).
Dictionary value_denom(int64_t amount);

}  // namespace rudoz::raven
