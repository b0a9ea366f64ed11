/*
 * Rates foods for display and applies the special effects that some foods have besides digestion.
 * The tables are built on first use and then shared by reference. When an item is eaten,
 * Digest::food_consumed removes its record, plays the scenes whose keys drink_scene_keys finds,
 * and passes the code to apply_food_effect, which changes the disruption, pause and meter fields
 * it is given. A code missing from the tables simply has no scene or effect.
 */
#include "model/food_effects.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace rudoz::food {

// The rating is maxvalue times rate as a percentage of the meter's top: 60 at rate 7 against a top
// of 1000 gives 42, which is GOOD.
std::string rate_food(int64_t maxvalue, int64_t rate, int64_t player_max) {
    if (player_max <= 0) {
        log_warning("rate_food: meter top " + std::to_string(player_max) + " is not above 0");
        return NONE;
    }
    // Multiplying before dividing keeps a share that is exactly a bound (5 %,
    // 98 %) exact, so it lands in the band the bound belongs to.
    const double percent = double(maxvalue) * double(rate) * 100.0 / double(player_max);
    // Each bound belongs to the band below it.
    struct Band { double upto; const char* word; };
    static const Band bands[] = {
        {-98, TOXIC}, {-61, SICKLY}, {-21, NASTY}, {-1, AWFUL}, {0, NONE},
        {5, BAD},     {10, POOR},    {28, DECENT}, {69, GOOD},  {98, HEAVY},
    };
    // The first match wins, so the bands must stay in ascending order. A result of -0.5 is above
    // -1 and lands in NONE, while 0.5 is already BAD.
    for (const auto& b : bands)
        if (percent <= b.upto) return b.word;
    return ULTRA;
}

// "disruption" is a share of the tier's maximum, not a number of points, and "add" gives its
// direction. The other values are plain amounts.
const Dictionary& food_effects() {
    static const Dictionary table{
        {"unknowndrink", Dictionary{{"disruption", 0.05}, {"add", false}}},
        {"advertisingbottle", Dictionary{{"disruption", 0.05}, {"add", true}}},
        {"pyramids", Dictionary{{"pause_dv", 30}}},
        {"tripleabattery", Dictionary{{"increase_hunger", 20}}},
        {"darksidecola", Dictionary{{"increase_thirst", 20}}},
    };
    return table;
}

// Each key used in drink_scenes needs an entry here; for an unknown key _play_stomach_scene logs a
// warning and plays nothing.
const Dictionary& stomach_scenes() {
    static const Dictionary table{
        {"pain", "animations/scenes/stomach/stomach_in_pain"},
        {"lightning", "animations/scenes/stomach/stomach_electrocuted"},
        {"melt", "animations/scenes/stomach/stomach_melting"},
        {"melt_hot", "animations/scenes/stomach/stomach_melting_hot"},
        {"freeze", "animations/scenes/stomach/stomach_freeze"},
        {"burned", "animations/scenes/stomach/stomach_burned"},
        {"explode", "animations/scenes/stomach/stomach_explodes"},
        {"vaporize", "animations/scenes/stomach/stomach_vaporizes"},
    };
    return table;
}

const Dictionary& drink_scenes() {
    static const Dictionary table{
        {"pain", Variant::array({"mud", "tar", "bile", "venom", "poison", "mercury", "ink", "detergent"})},
        {"lightning", Variant::array({"bottledlightning"})},
        {"melt", Variant::array({"acid", "gold", "metal"})},
        {"melt_hot", Variant::array({"plastic", "wax", "glass", "asphalt"})},
        {"freeze", Variant::array({"nitrogen", "pesticide"})},
        {"burned", Variant::array({"fuel", "lava"})},
        {"explode", Variant::array({"nitroglycerin"})},
        {"vaporize", Variant::array({"carbon"})},
    };
    return table;
}

std::vector<std::string> drink_scene_keys(std::string_view code) {
    std::vector<std::string> keys;
    for (const auto& [key, codes] : drink_scenes())
        for (const auto& c : codes.arr())
            if (c.str() == code) {
                keys.push_back(key.as_string());
                // One hit per scene is enough, so a code repeated within a list would not play its
                // scene twice. A code placed in several lists would give several keys, in table
                // order.
                break;
            }
    return keys;
}

bool remove_item_record(Array& list, const Variant& item) {
    // Compares the whole record, not just the code, and removes the first match only; further
    // equal records stay.
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool apply_food_effect(std::string_view code, EffectTargets& t) {
    const Variant* record = food_effects().find(Key(code));
    if (!record) return false;
    for (const auto& [key, value] : record->dict()) {
        const std::string& k = key.as_string();
        if (k == "disruption") {
            // With a maximum of 320 the share 0.05 is 16 points. An unknowndrink at 10 would reach
            // -6 and stops at 0; an advertisingbottle at 310 would reach 326 and stops at 320. The
            // tier is not changed here, that is left to update_tier. The inner std::max keeps the
            // upper bound from falling below 0, as std::clamp requires.
            const double change = t.disruption_max * value.as_float();
            const bool add = record->dict().get("add", Variant(false)).as_bool();
            t.disruption_value += add ? change : -change;
            t.disruption_value = std::clamp(t.disruption_value, 0.0, std::max(t.disruption_max, 0.0));
        } else if (k == "pause_dv") {
            // Pauses are set, not added up: a second pyramids brings the count back to 30, not to
            // 60.
            t.pause_dv = value.as_int(PAUSE_TICKS);
        } else if (k == "pause_hunger") {
            t.pause_hunger = value.as_int(PAUSE_TICKS);
        } else if (k == "increase_hunger") {
            // Increases add up: two tripleabattery give 40.
            t.hunger_maxplus += value.as_int();
        } else if (k == "increase_thirst") {
            t.thirst_maxplus += value.as_int();
        }
        // "add" only qualifies "disruption".
    }
    // True means that the code has an effect record, even if the clamp left the value as it was.
    return true;
}

}  // namespace rudoz::food
