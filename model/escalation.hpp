#pragma once
// The pursuit that disruption brings on a begging street, free of any scene.
// The escalation record (`darray` of Progression) holds per tier its threshold
// percent as the first key, whose value is the tier's risk level, then one
// visit counter per street. A disrupt tick lowers the shared prompt cooldown
// and runs the check, which answers what the street must show.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "model/begging.hpp"

namespace rudoz {

class Progression;

namespace escalation {

inline constexpr int64_t GUIDE_PERCENT = 20;
inline constexpr int64_t VISITS_BEFORE_WARNING = 60;
inline constexpr int64_t PROMPT_COOLDOWN = 15;
inline constexpr double WARNING_COUNTDOWN = 15.0;
inline constexpr const char* GUIDE_KEY = "disruptguide1";
// The one form the pursuers always capture, whatever its tier.
inline constexpr const char* ALWAYS_CAUGHT = "anorexia1";

// The tier's threshold percent and risk level (0 and 0 for a damaged entry).
struct TierState {
    int64_t threshold = 0;
    int64_t risk = 0;
};
TierState tier_state(const Variant& darray, std::string_view tier);
void set_risk(Variant& darray, std::string_view tier, int64_t risk);
// The street's visit counter at the tier (0 when missing); `add_visits`
// creates it at 0 first and answers the new count.
int64_t visits(const Variant& darray, std::string_view tier, std::string_view street);
int64_t add_visits(Variant& darray, std::string_view tier, std::string_view street, int64_t by);

// What the street shows after a check, in order: the guide first when both
// fell due. `stop_timer` asks the street to stop its disrupt timer.
struct Check {
    bool guide = false;
    int64_t percent = 0;    // the tier percent the guide tells
    int64_t threshold = 0;  // the threshold it warns of
    std::string prompt;     // "", "lvl0".."lvl3", "lvl4" or "fail"
    bool gate_passed = false;
    bool stop_timer = false;
};

// The street's inputs to a check.
struct Street {
    std::string key;
    bool leaving = false;
    bool guide_done = false;
    std::string form;      // the current form key
    std::string own_tier;  // the form's own tier
};

// One tick of the street's disrupt timer: the cooldown step, then the check.
Check disrupt_tick(Progression& progression, const Street& street, begging::Draws& draws);
Check disruption_check(Progression& progression, const Street& street, begging::Draws& draws);

// Whether the pursuers come at this risk level (two draws).
bool pursuers_come(begging::Draws& draws, int64_t risk);
// The warning of a risk level when the street's counter allows one ("" for none);
// a shown warning lowers the counter by 30 to 40.
std::string risk_check(Variant& darray, std::string_view tier, std::string_view street, int64_t risk,
                       begging::Draws& draws);

// Declining a warning, or the pursuers' "fail": the current tier's risk + 1.
void raise_risk(Progression& progression);
bool is_warning(std::string_view code);

// The guide's text, coloured in rich-text markup.
std::string guide_text(int64_t percent, int64_t threshold);

}  // namespace escalation
}  // namespace rudoz
