#pragma once
// The open store of progress facts (`Progression.other_data`): the run's
// statistics beside the numbered lore lines. Each writer creates its key when
// it is missing, or when a damaged save left something else under it.
#include <cstdint>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz::facts {

inline constexpr const char* NOTES = "notes";                  // {1..30: lore line}
inline constexpr const char* FORMINDEX = "formindex";          // forms reached, "<npc>_<form>" for NPCs
inline constexpr const char* FOODINDEX = "foodindex";          // item codes obtained
inline constexpr const char* FOOD = "food";                    // codes whose first-sight lines played
inline constexpr const char* PLAYTIME = "playtime";            // seconds of active play
inline constexpr const char* FIRST_REACTION = "first_reaction";  // NPC keys
inline constexpr const char* MAP_UNLOCKS = "map_unlocks";      // NPC keys whose areas are open
inline constexpr const char* NPCTRADES = "npctrades";          // NPC key -> item records given
inline constexpr const char* WALLET = "wallet";                // coins taken from the street cups
inline constexpr const char* SPENT = "spent";                  // coins paid into the machines
inline constexpr const char* DEATH_STARVE = "death_starve";    // starvation deaths
inline constexpr const char* POLICE_END = "police_end";        // captures at tier1

// The list under `key`, made empty first when missing.
Array& list(Variant& other_data, std::string_view key);
// Appends the value to the list under `key` unless it is there already.
void add_unique(Variant& other_data, std::string_view key, const Variant& value);
bool contains(const Variant& other_data, std::string_view key, const Variant& value);
// Adds to the count under `key` (made 0 first when missing); answers the new count.
int64_t add_count(Variant& other_data, std::string_view key, int64_t by = 1);
int64_t count(const Variant& other_data, std::string_view key);
// Adds a handful of coins (denomination -> count) to the coin list under
// `key`, made a fresh coin list first when missing.
void add_coins(Variant& other_data, std::string_view key, const Dictionary& coins);
// The yen total of the coin list under `key`; 0 when missing.
int64_t coin_total(const Variant& other_data, std::string_view key);
// Records an item given to an NPC under "npctrades".
void add_npc_trade(Variant& other_data, std::string_view npc, const Variant& record);

}  // namespace rudoz::facts
