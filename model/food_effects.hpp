#pragma once
// What eating does beyond digestion: the rating words of the food viewer, the
// lasting effects of five foods and the stomach cut-scenes that some drinks play.
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz::food {

// Rating words; each value is its own name.
inline constexpr const char* TOXIC = "TOXIC";
inline constexpr const char* SICKLY = "SICKLY";
inline constexpr const char* NASTY = "NASTY";
inline constexpr const char* AWFUL = "AWFUL";
inline constexpr const char* NONE = "NONE";
inline constexpr const char* BAD = "BAD";
inline constexpr const char* POOR = "POOR";
inline constexpr const char* DECENT = "DECENT";
inline constexpr const char* GOOD = "GOOD";
inline constexpr const char* HEAVY = "HEAVY";
inline constexpr const char* ULTRA = "ULTRA";

// How strongly a food moves one meter: its whole effect (ticks x rate per tick)
// as a share of the meter's top. A top of 0 or less rates "NONE".
std::string rate_food(int64_t maxvalue, int64_t rate, int64_t player_max);

// Item code -> effect record, in table order.
const Dictionary& food_effects();
// Cut-scene key -> scene path, in table order.
const Dictionary& stomach_scenes();
// Cut-scene key -> list of the drink codes that play it, in table order.
const Dictionary& drink_scenes();
// The cut-scene keys an item code plays, in table order (at most one in the
// tables as they stand).
std::vector<std::string> drink_scene_keys(std::string_view code);

// Removes the first record of `list` equal to `item` (price, code and extras).
// False, with nothing changed, when the list holds no such record.
bool remove_item_record(Array& list, const Variant& item);

// Everything an effect may touch; the owners lend their members for one call.
struct EffectTargets {
    double& disruption_value;   // the disruption value within the tier
    double disruption_max;      // the maximum of the current tier
    int64_t& pause_dv;          // ticks the disruption value stands still
    int64_t& pause_hunger;      // ticks both meters stand still
    int64_t& hunger_maxplus;    // lasting rise of the hunger top
    int64_t& thirst_maxplus;    // lasting rise of the thirst top
};

// Ticks of the two pauses an effect starts (a second effect restarts them).
inline constexpr int64_t PAUSE_TICKS = 30;

// Applies the code's effect record, key by key in its order. Codes without a
// record change nothing. Answers whether the code had a record.
bool apply_food_effect(std::string_view code, EffectTargets& targets);

}  // namespace rudoz::food
