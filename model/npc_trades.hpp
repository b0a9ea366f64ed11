#pragma once
// What the NPCs pay and hold: the three traders buy every food they are given
// at a rate that starts at 1.8 and falls by 0.05 with each trade made with that
// NPC, down to 0.8, and pay in coins of 500 yen or less; the blind man's cup
// holds `crippled_money` and can be robbed once a day.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class Globals;
class Progression;

namespace trades {

inline constexpr double START_RATE = 1.8;
inline constexpr double RATE_STEP = 0.05;
inline constexpr double MIN_RATE = 0.8;
inline constexpr double MAX_RATE = 5.0;
// Grown fetuses sell at the price of the bottle they grew in.
inline constexpr const char* FETUS = "bottledfetus";
inline constexpr const char* BLIND_MAN = "crippled";

// The young boy, the old woman and the husband.
bool is_trader(std::string_view npc);

// The rate of a trade when the NPC's list holds `trades` records, this trade's
// included: 0.05 is taken off 1.8 once per record, one subtraction at a time,
// stopping as soon as the rate is below 0.8, then held to 0.8..5.0.
double trade_rate(size_t trades);

// The price a trade counts for a record: its own, but a grown fetus
// ("bottledfetus2" ...) counts at the bottle's price-list price. Nothing (and
// one log line) when the record names no item the catalogue knows.
std::optional<int64_t> trade_price(const Variant& record);

// An amount as coins of 500, 100, 50, 10, 13, 5 and 1 yen, greedy in that
// order (so no 13-yen coin ever comes), denominations of count 0 left out.
Dictionary value_denom(int64_t amount);

// One trade: the record joins the NPC's list under "npctrades" of `other_data`,
// then the pay is the whole part of price x rate. Nothing changes and nothing
// is answered for a record whose item the catalogue lacks.
std::optional<int64_t> generate_trade(Variant& other_data, std::string_view npc, const Variant& record);

// Trades made with an NPC so far.
size_t trade_count(const Variant& other_data, std::string_view npc);

// Whether the blind man's cup was robbed today.
bool cup_robbed(const Globals& g);

// Robs the cup: every coin of `coins` joins the wallet, and the theft is on
// record (`crippled_money` 0, his `npc_unavailable` entry true) before any
// save is written, so quitting and continuing cannot rob it twice a day.
// Answers false and changes nothing when it was robbed already today.
bool rob_cup(Globals& g, const Dictionary& coins);

}  // namespace trades
}  // namespace rudoz
