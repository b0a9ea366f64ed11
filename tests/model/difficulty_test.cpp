#include <gtest/gtest.h>

#include <cstdint>

#include "model/difficulty.hpp"

using namespace rudoz;
using namespace rudoz::difficulty;

TEST(DifficultyCurve, ReferenceValues) {
    struct Case { int day; int base, dflt, perfect, maxima; };
    const Case cases[] = {
        {1, 0, 0, 0, 0},         {6, 0, 0, 0, 0},          {7, -1, -1, -1, -1},    {20, -2, -3, -1, -5},
        {50, -6, -6, -3, -21},   {100, -14, -19, -5, -88}, {150, -35, -48, -7, -148},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(custom_bucket_curve(c.day, BASE), c.base) << c.day;
        EXPECT_EQ(custom_bucket_curve(c.day, DEFAULT), c.dflt) << c.day;
        EXPECT_EQ(custom_bucket_curve(c.day, PERFECT), c.perfect) << c.day;
        EXPECT_EQ(custom_bucket_curve(c.day), c.maxima) << c.day;
    }
}

TEST(DifficultyCurve, BandsAndArguments) {
    // s = e x speed with speed 1: the band edges at 25 and 50, and the step above 50.
    EXPECT_EQ(custom_bucket_curve(31, 1.0), -8);   // s 25: floor(25^0.66) = 8
    EXPECT_EQ(custom_bucket_curve(32, 1.0), -8);   // s 26: 7 + floor(0.5 x 3^1.2)
    EXPECT_EQ(custom_bucket_curve(56, 1.0), -33);  // s 50: 7 + floor(0.5 x 27^1.2)
    EXPECT_EQ(custom_bucket_curve(57, 1.0), -37);  // s 51: 35 + floor(2.2)
    EXPECT_EQ(custom_bucket_curve(20, 0.9, 1), 5);  // the sign is the caller's
    EXPECT_EQ(custom_bucket_curve(8, 0.0), -1);     // speed held at 0.01 at least: s 0.02 still costs 1
    EXPECT_EQ(custom_bucket_curve(-3, 0.9), 0);     // no day before the first costs anything
    EXPECT_EQ(custom_bucket_curve(INT64_MIN, 0.9), 0);  // a day from an edited save: no overflow
}

TEST(DifficultyCurve, SpeedByRoute) {
    EXPECT_EQ(speed_for_route("default"), DEFAULT);
    EXPECT_EQ(speed_for_route("healthy"), PERFECT);
    EXPECT_EQ(speed_for_route("rot"), BASE);
    EXPECT_EQ(speed_for_route(""), BASE);  // the untransformed form has no route
}

TEST(DifficultyCurve, DayCostWithTheRateFloor) {
    EXPECT_EQ(day_cost(20, BASE), (DayCost{-2, 50, 40}));
    EXPECT_EQ(day_cost(6, DEFAULT), (DayCost{0, 0, 0}));
    EXPECT_EQ(day_cost(7, PERFECT), (DayCost{-1, 10, 8}));
    // Far past the floor of the drain; the tops have no cap.
    const DayCost late = day_cost(400, DEFAULT);
    EXPECT_EQ(late.rate_plus, RATE_PLUS_FLOOR);
    EXPECT_EQ(late.hunger_maxbaseplus, -custom_bucket_curve(400) * 10);
    EXPECT_EQ(late.thirst_maxbaseplus, -custom_bucket_curve(400) * 8);
    EXPECT_GT(late.hunger_maxbaseplus, 3000);
}
