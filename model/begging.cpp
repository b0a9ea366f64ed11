/*
 * Decides by chance when walkers come and what they give, and moves a street's cup into the
 * wallet. The draws come from the caller's `Draws`, so the number and order of draws determine
 * every later result from the same source. `new_random_coin` picks the main coin and any bonus
 * coins, while `arrival_gift` separately chooses between nothing, coins and food. `cup_of` and
 * `foods_left` repair missing entries in the game record as they read them, and `wrap_up` relies
 * on that for the cup.
 */
#include "model/begging.hpp"

#include <algorithm>

#include "model/globals.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/wallet.hpp"

namespace rudoz::begging {

namespace {

int64_t one_or_five(Draws& draws) { return draws.range(0, 1) == 0 ? 1 : 5; }

int64_t pick_big(Draws& draws, const std::vector<int64_t>& big) {
    // `big` must not be empty, as the upper bound would become -1; callers check first.
    return big[size_t(draws.range(0, int64_t(big.size()) - 1))];
}

// The ordinary coin of an arrival on any street but the nightclub.
int64_t street_coin(Draws& draws, const std::vector<int64_t>& big) {
    const int64_t n = draws.range(0, 100);
    // The draw has 101 values, 0 to 100, and one of them gives a big coin. A tier without big
    // coins falls back to a 1 or a 5.
    if (n == 0) return big.empty() ? one_or_five(draws) : pick_big(draws, big);
    if (n <= 4) return 100;
    if (n <= 29) return 50;
    if (n <= 69) return 10;
    return one_or_five(draws);
}

// The nightclub pays in big coins more often, and in small ones too.
int64_t nightclub_coin(Draws& draws, const std::vector<int64_t>& big) {
    const int64_t n = draws.range(0, 100);
    if (n <= 9) return one_or_five(draws);
    if (n <= 19) return big.empty() ? one_or_five(draws) : pick_big(draws, big);
    if (n <= 39) return 100;
    if (n <= 59) return 50;
    if (n <= 79) return 10;
    return one_or_five(draws);
}

}  // namespace

bool is_street(std::string_view key) {
    return std::any_of(std::begin(STREETS), std::end(STREETS), [&](const char* s) { return key == s; });
}

std::optional<AreaDetails> area_details(std::string_view street) {
    if (street == "main" || street == "nightclub") return AreaDetails{0.8, 2};
    if (street == "mall" || street == "busy") return AreaDetails{0.5, 1};
    if (street == "empty") return AreaDetails{1.5, 3};
    return std::nullopt;
}

bool walker_due(Draws& draws, std::string_view street) {
    if (street == "dark") return draws.range(0, 20) == 0;
    // "dark" has no details and is handled above. An unknown street gets no walker and uses no
    // draw.
    const auto details = area_details(street);
    // A `spawn_range` of 3 draws 0 to 3, so a walker comes on one value in four.
    return details && draws.range(0, details->spawn_range) == 0;
}

std::vector<int64_t> big_coin_list(std::string_view own_tier) {
    if (own_tier == "tier2") return {500};
    if (own_tier == "tier3") return {500, 1000};
    if (own_tier == "tier4") return {1000, 5000};
    if (own_tier == "tier5") return {5000};
    if (own_tier == "tier6") return {10000};
    return {};
}

bool is_modular_minute(int64_t secs, int64_t period_minutes) {
    if (period_minutes <= 0) return false;
    // True for the whole minute: with a period of 3 it holds from 180 to 239 seconds. Minute 0 is
    // left out because it divides by every period.
    const int64_t minutes = secs / 60;
    return minutes != 0 && minutes % period_minutes == 0;
}

int64_t bonus_count(Draws& draws) {
    // Of the 101 values, 1 gives four coins, 9 give three, 15 give two, 44 give one and 32 give
    // none.
    const int64_t n = draws.range(0, 100);
    if (n == 0) return 4;
    if (n <= 9) return 3;
    if (n <= 24) return 2;
    if (n <= 68) return 1;
    return 0;
}

// One bonus coin from the pool of 52: 28 of 1, 14 of 5, 7 of 10, 2 of 50, 1 of 100.
int64_t bonus_coin(Draws& draws) {
    const int64_t i = draws.range(0, 51);
    if (i < 28) return 1;
    if (i < 42) return 5;
    if (i < 49) return 10;
    if (i < 51) return 50;
    return 100;
}

ArrivalCoins new_random_coin(Draws& draws, std::string_view street, std::string_view own_tier, int64_t secs,
                             bool freecoin) {
    const std::vector<int64_t> big = big_coin_list(own_tier);
    ArrivalCoins out;
    // Drawn on every call, even when `freecoin` is false. At minute 6 the periods 1, 2 and 3 all
    // match; at minute 5 only 1 does.
    const int64_t period = draws.range(1, 3);
    if (is_modular_minute(secs, period) && freecoin && !big.empty()) {
        out.coins.push_back(pick_big(draws, big));
        out.free_coin = true;
        // A free coin comes alone, with neither an ordinary coin nor a bonus.
        return out;
    }
    out.coins.push_back(street == "nightclub" ? nightclub_coin(draws, big) : street_coin(draws, big));
    if (secs > BONUS_AFTER_SECS)
        for (int64_t n = bonus_count(draws); n > 0; --n) out.coins.push_back(bonus_coin(draws));
    return out;
}

Gift arrival_gift(Draws& draws, bool is_walker, bool has_box, int64_t foods_left) {
    // Drawn before the tests, so it is used up even when nothing is given. A walker gives
    // something on one value in three and, with a box and foods left, food on one in seven of
    // those.
    const int64_t food_draw = draws.range(0, 6);
    if (!is_walker || draws.range(0, 2) != 0) return Gift::None;
    if (!has_box || food_draw != 0 || foods_left <= 0) return Gift::Coins;
    return Gift::Food;
}

const std::vector<std::string>& box_foods() {
    static const std::vector<std::string> foods = {"moldedbread", "barbecue",  "moldyorange",
                                                   "hamburger",   "banana",    "balut",
                                                   "1_1cookie",   "frenchfries", "figiwater"};
    return foods;
}

const std::string& pick_box_food(Draws& draws) {
    return box_foods()[size_t(draws.range(0, int64_t(box_foods().size()) - 1))];
}

int64_t cup_total(const Dictionary& cup) { return wallet::count_coins(cup); }

// The reference points into `game_data`, so changes to the cup change the record itself. An entry
// that is not a dictionary is replaced by a fresh one.
Dictionary& cup_of(Variant& game_data, std::string_view street) {
    Variant& cans = game_data.edit("can_coins");
    if (!cans.is_dict()) cans = Dictionary{};
    Variant& cup = cans.edit(Key(street));
    if (!cup.is_dict()) cup = wallet::get_coin_list();
    return cup.edit_dict();
}

int64_t foods_left(Variant& game_data) {
    Variant& left = game_data.edit("food_drop_perday");
    // Only a value that is not an integer is reset; a stored 0 stays 0.
    if (!left.is_int()) left = Variant(FOODS_PER_DAY);
    return left.as_int();
}

Dictionary wrap_up(Globals& globals, Progression& progression, std::string_view street) {
    Dictionary& cup = cup_of(globals.game_data, street);
    Variant& earned = progression.other_data.edit(facts::WALLET);
    if (!earned.is_dict()) earned = globals.get_coin_list();
    Variant& purse = globals.game_data.edit("wallet");
    if (!purse.is_dict()) purse = globals.get_coin_list();
    Dictionary moved;
    for (auto& [denom, count] : cup) {
        const int64_t n = count.as_int();
        if (n > 0 && denom.is_int() && denom.as_int() > 0) {
            Variant& held = purse.edit(denom);
            held = Variant(held.as_int() + n);
            // The tally grows only for denominations it already lists, whereas the purse takes
            // every valid one.
            if (Variant* tally = earned.edit_dict().find(denom)) *tally = Variant(tally->as_int() + n);
            moved.set(denom, Variant(n));
        }
        // Every entry is zeroed, including those not moved, and its key stays. A cup with three
        // 10s and a purse with two end as none and five, and `moved` reads 10: 3.
        count = Variant(int64_t(0));
    }
    return moved;
}

}  // namespace rudoz::begging
