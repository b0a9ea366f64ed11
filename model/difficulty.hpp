#pragma once
// The day-based difficulty curve: from the seventh day on, the hunger and thirst
// meters drain faster and their tops grow, at a speed set by the girl's route.
#include <cstdint>
#include <string_view>

namespace rudoz::difficulty {

// Speeds of the curve by the route of the current form. Plain numbers, not
// route or form keys.
inline constexpr double BASE = 0.35;     // any other route, and the untransformed form
inline constexpr double DEFAULT = 0.4;   // route "default"
inline constexpr double PERFECT = 0.15;  // route "healthy"
// The speed of the meters' maxima.
inline constexpr double MAXIMA_SPEED = 0.9;

// The extra drain per meter tick for the lowest rate plus.
inline constexpr int RATE_PLUS_FLOOR = -64;
inline constexpr int RATE_PLUS_CEILING = 9999;

// x: a day number, y: the speed, z: the sign of the result. Days 1 to 6 give 0.
int64_t custom_bucket_curve(int64_t x, double y = MAXIMA_SPEED, int64_t z = -1);

// The curve's speed for the route of the current form: "default" -> DEFAULT,
// "healthy" -> PERFECT, any other route or none ("") -> BASE.
double speed_for_route(std::string_view route);

// What a day costs the meters: the extra drain per tick of each meter (0 or
// negative, never below RATE_PLUS_FLOOR) and the growth of the two tops.
struct DayCost {
    int64_t rate_plus = 0;
    int64_t hunger_maxbaseplus = 0;
    int64_t thirst_maxbaseplus = 0;
    bool operator==(const DayCost&) const = default;
};
DayCost day_cost(int64_t day, double speed);

}  // namespace rudoz::difficulty
