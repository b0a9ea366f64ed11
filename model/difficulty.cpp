#include "model/difficulty.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rudoz::difficulty {

int64_t custom_bucket_curve(int64_t x, double y, int64_t z) {
    // Compared before subtracting: a day read from an edited save may be any number.
    const int64_t e = x > 6 ? x - 6 : 0;
    const double s = double(e) * std::max(y, 0.01);
    if (s <= 0.0) return 0;
    int64_t magnitude;
    if (s <= 25.0) {
        magnitude = std::max<int64_t>(int64_t(std::floor(std::pow(s, 0.66))), 1);
    } else if (s <= 50.0) {
        magnitude = 7 + int64_t(std::floor(0.5 * std::pow(s - 23.0, 1.2)));
    } else {
        // 35 continues the middle band from its end (9 + floor(0.5 x 27^1.2)).
        magnitude = 35 + int64_t(std::floor(2.2 * std::pow(s - 50.0, 0.9)));
    }
    return magnitude * z;
}

double speed_for_route(std::string_view route) {
    if (route == "default") return DEFAULT;
    if (route == "healthy") return PERFECT;
    return BASE;
}

DayCost day_cost(int64_t day, double speed) {
    const int64_t growth = std::abs(custom_bucket_curve(day));
    return DayCost{std::clamp<int64_t>(custom_bucket_curve(day, speed), RATE_PLUS_FLOOR, RATE_PLUS_CEILING),
                   growth * 10, growth * 8};
}

}  // namespace rudoz::difficulty
