#include "model/difficulty.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rudoz::difficulty {

int custom_bucket_curve(int x, double y, int z) {
    const int e = std::max(x - 6, 0);
    const double s = double(e) * std::max(y, 0.01);
    if (s <= 0.0) return 0;
    int magnitude;
    if (s <= 25.0) {
        magnitude = std::max(int(std::floor(std::pow(s, 0.66))), 1);
    } else if (s <= 50.0) {
        magnitude = 7 + int(std::floor(0.5 * std::pow(s - 23.0, 1.2)));
    } else {
        // 35 continues the middle band from its end (9 + floor(0.5 x 27^1.2)).
        magnitude = 35 + int(std::floor(2.2 * std::pow(s - 50.0, 0.9)));
    }
    return magnitude * z;
}

double speed_for_route(std::string_view route) {
    if (route == "default") return DEFAULT;
    if (route == "healthy") return PERFECT;
    return BASE;
}

void apply(Dictionary& meters, int day, double speed) {
    const int rate_plus = std::clamp(custom_bucket_curve(day, speed), RATE_PLUS_FLOOR,
                                     RATE_PLUS_CEILING);
    const int maxima = std::abs(custom_bucket_curve(day));
    meters.set("hunger_rateplus", Variant(int64_t(rate_plus)));
    meters.set("thirst_rateplus", Variant(int64_t(rate_plus)));
    meters.set("hunger_maxbaseplus", Variant(int64_t(maxima) * 10));
    meters.set("thirst_maxbaseplus", Variant(int64_t(maxima) * 8));
}

}  // namespace rudoz::difficulty
