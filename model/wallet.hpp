#pragma once
// Coin arithmetic over coin lists (denomination -> count dictionaries). A
// wallet is a coin list; paying takes coins the way a person empties a purse,
// smallest first in the wallet's own key order, and gives change back as a
// random handful of coins.
#include <cstdint>
#include <vector>

#include "engine/rng.hpp"
#include "engine/variant.hpp"

namespace rudoz::wallet {

// The eleven denominations in key order (13 stands between 5 and 10).
const std::vector<int64_t>& denominations();

// A fresh coin list: all eleven denominations at 0.
Dictionary get_coin_list();
// Total in yen; keys that are no positive denomination and counts of 0 or
// less add nothing.
int64_t count_coins(const Dictionary& coins);
// Splits `amount` greedily over `denoms`, which is reversed in place first;
// only denominations with a count above 0 are kept, in that reversed order.
// A remainder the denominations cannot cover is dropped.
Dictionary count_denominations(int64_t amount, std::vector<int64_t>& denoms);
Dictionary count_denominations(int64_t amount);
// The exchange of coins worth `amount` in all, of which `inserted` is what
// still lies in the slot: the coins that pay for the requested 100s and 500s
// are taken smallest first in key order and given back largest first until
// they just cover the request, the requested coins are added, and whatever is
// still missing of `amount` comes as greedy change (never a 13). Answers the
// coins handed out; their worth is `amount` whenever the request is at most
// the inserted worth.
Dictionary exchange_coins(Dictionary inserted, int64_t hundreds, int64_t five_hundreds, int64_t amount);
// 5 to 10 pieces summing to n (some possibly 0), or [n] when n is smaller.
std::vector<int64_t> random_cut(int64_t n, Rng& rng);
// `amount` as a random mix of coins.
Dictionary get_random_wallet(int64_t amount, Rng& rng);
// Adds b's counts into a (a missing denomination is appended); returns a.
Dictionary& merge_amounts(Dictionary& a, const Dictionary& b);
// Pays `amount` from `coins` (see the header comment), adding any overshoot
// back as random change. Answers false and changes nothing when the coins do
// not cover the amount or the amount is negative.
bool pay(Dictionary& coins, int64_t amount, Rng& rng);

}  // namespace rudoz::wallet
