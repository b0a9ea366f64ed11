/*
 * Prices what a trader is given and settles the robbing of the cup, keeping its records in
 * dictionaries that the caller owns. A trade resolves the price of the record, appends the record
 * to the NPC's list, then derives the rate from the new length of that list. The robbery sets the
 * same flag that it checks first, which is what refuses a second one.
 */
#include "model/npc_trades.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/progress_facts.hpp"
#include "model/wallet.hpp"

namespace rudoz::trades {

bool is_trader(std::string_view npc) { return npc == "youngboy" || npc == "oldwoman" || npc == "pregnant"; }

double trade_rate(size_t trades) {
    double rate = START_RATE;
    for (size_t i = 0; i < trades; ++i) {
        // One record gives 1.75 and two give about 1.7. Once below the floor the loop ends, so a
        // very long list costs no extra turns, and the clamp lifts the result back to 0.8.
        rate -= RATE_STEP;
        if (rate < MIN_RATE) break;
    }
    return std::clamp(rate, MIN_RATE, MAX_RATE);
}

std::optional<int64_t> trade_price(const Variant& record) {
    const std::string code = record.is_array() ? record.at(1).as_string() : std::string();
    const auto id = find_item(code);
    if (!id) {
        log_warning("trade: the record " + record.to_string() + " names no known item; no pay");
        return std::nullopt;
    }
    // The price table lists bottledfetus2 to bottledfetus4 at -1, so their pay is taken from the
    // plain bottle, listed at 200.
    if (code.starts_with(FETUS) && code != FETUS)
        if (const auto bottle = find_item(FETUS)) return item_price(*bottle);
    return record.at(0).as_int();
}

Dictionary value_denom(int64_t amount) {
    std::vector<int64_t> denoms;
    for (int64_t d : wallet::denominations())
        if (d <= 500) denoms.push_back(d);
    // A negative amount is counted as 0.
    return wallet::count_denominations(std::max<int64_t>(amount, 0), denoms);
}

size_t trade_count(const Variant& other_data, std::string_view npc) {
    const Variant& given = other_data[facts::NPCTRADES][Key(npc)];
    return given.is_array() ? given.arr().size() : 0;
}

std::optional<int64_t> generate_trade(Variant& other_data, std::string_view npc, const Variant& record) {
    const std::optional<int64_t> price = trade_price(record);
    if (!price) return std::nullopt;
    // The record must join the list before the count is read: a first trade then counts as 1, and
    // a price of 200 pays 200 x 1.75 = 350.
    facts::add_npc_trade(other_data, npc, record);
    const double rate = trade_rate(trade_count(other_data, npc));
    return int64_t(std::trunc(double(*price) * rate));
}

bool cup_robbed(const Globals& g) { return g.game_data["npc_unavailable"][BLIND_MAN].as_bool(); }

bool rob_cup(Globals& g, const Dictionary& coins) {
    if (cup_robbed(g)) return false;
    // The theft is on record first; only then may anything save it.
    g.crippled_money = 0;
    Variant& unavailable = g.game_data.edit("npc_unavailable");
    if (!unavailable.is_dict()) unavailable = Variant(Dictionary{});
    unavailable.set(BLIND_MAN, true);
    Variant& w = g.game_data.edit("wallet");
    if (!w.is_dict()) w = Variant(g.get_coin_list());
    g.merge_amounts(w.edit_dict(), coins);
    return true;
}

}  // namespace rudoz::trades
