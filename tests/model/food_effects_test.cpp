/*
 * Checks the food rules: the word a food is rated with, the lookup tables, the removal of a record
 * from an inventory, and the effects some foods have on the meters. Ratings, tables and records
 * are tested through plain calls that share nothing. The effect tests use a fixture whose numbers
 * start afresh for each test, and every food eaten there works on what the one before left behind,
 * so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "model/food_effects.hpp"

using namespace rudoz;
using namespace rudoz::food;

// The percent is maxvalue times rate over top: 40 x 7 over 620 is about 45, which lands in GOOD.
// Neighbouring cases hold a bound from both sides, so -98 is still TOXIC and -97 already SICKLY, 5
// is BAD and 6 is POOR.
TEST(FoodRating, BandsAndTheirBounds) {
    struct Case { int64_t maxvalue, rate, top; const char* word; };
    // With maxvalue 1 and top 100 the percent is the rate itself.
    const Case cases[] = {
        {40, 7, 620, GOOD},  {40, 0, 620, NONE},  {1, -98, 100, TOXIC}, {1, -200, 100, TOXIC},
        {1, -97, 100, SICKLY}, {1, -61, 100, SICKLY}, {1, -60, 100, NASTY}, {1, -21, 100, NASTY},
        {1, -20, 100, AWFUL}, {1, -1, 100, AWFUL}, {1, 5, 100, BAD},      {1, 6, 100, POOR},
        {1, 10, 100, POOR},   {1, 11, 100, DECENT}, {1, 28, 100, DECENT}, {1, 29, 100, GOOD},
        {1, 69, 100, GOOD},   {1, 70, 100, HEAVY},  {1, 98, 100, HEAVY},  {1, 99, 100, ULTRA},
        {-1, 1, 200, NONE},  // -0.5 %
        {3, 1, 1000, BAD},   // 0.3 %
        {3000, 1, 620, ULTRA},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rate_food(c.maxvalue, c.rate, c.top), c.word) << c.maxvalue << " x " << c.rate << " / " << c.top;
}

TEST(FoodRating, ZeroRateIsAlwaysNoneAndABadTopIsLogged) {
    for (int64_t top : {1, 430, 620, 100000}) EXPECT_EQ(rate_food(220, 0, top), NONE);
    // The capture has to exist before the two calls below, since each of them must add exactly one
    // message.
    LogCapture log;
    EXPECT_EQ(rate_food(40, 7, 0), NONE);
    EXPECT_EQ(rate_food(40, 7, -5), NONE);
    EXPECT_EQ(log.count("rate_food"), 2u);
}

TEST(FoodTables, KeysInOrder) {
    auto keys = [](const Dictionary& d) {
        std::vector<std::string> out;
        for (const auto& k : d.keys()) out.push_back(k.as_string());
        return out;
    };
    EXPECT_EQ(keys(food_effects()), (std::vector<std::string>{"unknowndrink", "advertisingbottle", "pyramids",
                                                               "tripleabattery", "darksidecola"}));
    const std::vector<std::string> scenes{"pain", "lightning", "melt", "melt_hot", "freeze", "burned", "explode",
                                          "vaporize"};
    EXPECT_EQ(keys(stomach_scenes()), scenes);
    EXPECT_EQ(keys(drink_scenes()), scenes);
    EXPECT_EQ(food_effects().get("unknowndrink", {}).dict().keys().front().as_string(), "disruption");
    // The path ends in "vaporizes" while the key is "vaporize", so a path cannot be built from its
    // key.
    EXPECT_EQ(stomach_scenes().get("vaporize", {}).str(), "animations/scenes/stomach/stomach_vaporizes");
    EXPECT_EQ(drink_scenes().get("pain", {}).size(), 8u);
}

TEST(FoodTables, DrinkSceneKeys) {
    EXPECT_EQ(drink_scene_keys("bottledlightning"), std::vector<std::string>{"lightning"});
    EXPECT_EQ(drink_scene_keys("lava"), std::vector<std::string>{"burned"});
    EXPECT_TRUE(drink_scene_keys("barbecue").empty());
    EXPECT_TRUE(drink_scene_keys("").empty());
}

TEST(FoodRecords, RemovesTheFirstEqualRecordOnly) {
    // The two records differ in nothing but the day, which shows that equality reaches into the
    // nested dictionary.
    const Variant fetus = Variant::array({200, "bottledfetus", Dictionary{{"day", 0}}});
    const Variant older_fetus = Variant::array({200, "bottledfetus", Dictionary{{"day", 1}}});
    Array inv{Variant::array({100, "barbecue", Dictionary{}}), older_fetus, fetus, fetus};
    EXPECT_TRUE(remove_item_record(inv, fetus));
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[1], older_fetus);
    EXPECT_EQ(inv[2], fetus);
    // Price and code match the first entry, but that one has an empty dictionary, so nothing is
    // removed.
    EXPECT_FALSE(remove_item_record(inv, Variant::array({100, "barbecue", Dictionary{{"day", 0}}})));
    EXPECT_EQ(inv.size(), 3u);
}

namespace {
struct EffectFixture : ::testing::Test {
    double value = 0;
    double max = 150;
    int64_t pause_dv = 0;
    int64_t pause_hunger = 0;
    int64_t hunger_maxplus = 0;
    int64_t thirst_maxplus = 0;
    // The targets refer to the fixture's own fields: nothing is copied back after the call, yet
    // the tests read the changed values there.
    bool eat(std::string_view code) {
        EffectTargets t{value, max, pause_dv, pause_hunger, hunger_maxplus, thirst_maxplus};
        return apply_food_effect(code, t);
    }
};
}  // namespace

TEST_F(EffectFixture, DisruptionMovesByAShareOfTheTierAndStaysInIt) {
    value = 3;
    EXPECT_TRUE(eat("unknowndrink"));  // 3 - 7.5, held at 0
    EXPECT_DOUBLE_EQ(value, 0);
    value = 100;
    eat("unknowndrink");
    EXPECT_DOUBLE_EQ(value, 92.5);
    eat("advertisingbottle");
    EXPECT_DOUBLE_EQ(value, 100);
    value = 150;
    eat("advertisingbottle");  // already at the top: stays at the top
    EXPECT_DOUBLE_EQ(value, 150);
    // With a top of 570 a fixed step of 7.5 would only reach 567.5. Arriving at 570 proves that
    // the step grows with the top and is then cut off at it.
    max = 570;
    value = 560;
    eat("advertisingbottle");
    EXPECT_DOUBLE_EQ(value, 570);
}

TEST_F(EffectFixture, PausesRestartAndTopsAccumulate) {
    eat("pyramids");
    eat("pyramids");
    EXPECT_EQ(pause_dv, 30);
    // A pause partly run down goes back to the full 30; adding would give 34.
    pause_dv = 4;
    eat("pyramids");
    EXPECT_EQ(pause_dv, 30);
    EXPECT_EQ(pause_hunger, 0);  // no food of the table pauses the meters
    // Unlike the pause, this effect adds up: 3 x 20 = 60.
    for (int i = 0; i < 3; ++i) eat("tripleabattery");
    EXPECT_EQ(hunger_maxplus, 60);
    EXPECT_EQ(thirst_maxplus, 0);
    eat("darksidecola");
    EXPECT_EQ(thirst_maxplus, 20);
}

TEST_F(EffectFixture, CodesWithoutAnEffectChangeNothing) {
    value = 42;
    for (const char* code : {"barbecue", "bottledlightning", "no-such-food", ""}) EXPECT_FALSE(eat(code)) << code;
    EXPECT_DOUBLE_EQ(value, 42);
    EXPECT_EQ(pause_dv, 0);
    EXPECT_EQ(hunger_maxplus + thirst_maxplus, 0);
}

TEST(FoodRating, ExactBoundsSurviveRounding) {
    // 7 x 4 / 100 x 100 is 28.000000000000004 when divided first.
    EXPECT_EQ(rate_food(7, 4, 100), DECENT);
    // 98 is the last percent of HEAVY and, below, 155 / 3100 is exactly 5, the last of BAD; an
    // error upwards would tip either into the next band.
    EXPECT_EQ(rate_food(49, 2, 100), HEAVY);
    EXPECT_EQ(rate_food(31, 5, 3100), BAD);
}
