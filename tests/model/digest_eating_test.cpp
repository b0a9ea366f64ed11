/*
 * Runs Digest::food_consumed on inventory records and checks what it removes and which effects
 * follow. A record is an array of price, code and an extras dictionary, and one equal record
 * leaves the inventory. The effect of the code then lands on the meters, the pause counters, the
 * disruption value or the stomach scene hook. Several tests eat records they have not put into the
 * inventory and still expect the effect, so removal and effect are separate steps.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "model/headless.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

using namespace rudoz;

namespace {

Variant record(int price, const char* code, Dictionary extras = {}) {
    return Variant::array({price, code, Variant(std::move(extras))});
}

// The references bind in declaration order, so headless has to come first, then model, then the
// two parts taken from it. The hook captures this fixture and only records the key, which lets a
// test check scenes without a day overlay.
struct EatingFixture : ::testing::Test {
    model_test::Headless headless;
    Model& model = headless.model;
    Digest& digest = model.digest();
    Progression& progression = model.progression();
    std::vector<std::string> scenes;
    EatingFixture() {
        model.hooks.play_stomach_scene = [this](const std::string& key) { scenes.push_back(key); };
    }
    Array& inventory() { return model.globals().game_data.edit("inventory").edit_arr(); }
};

}  // namespace

TEST_F(EatingFixture, RemovesOneOfTwoEqualRecords) {
    inventory() = {record(100, "barbecue"), record(200, "bottledfetus", {{"day", 1}}), record(100, "barbecue")};
    EXPECT_TRUE(digest.food_consumed(record(100, "barbecue")));
    ASSERT_EQ(inventory().size(), 2u);
    // The order left behind shows that the first of the equal records goes: 200 now stands before
    // 100. Removing the last one would have left 100 in front.
    EXPECT_EQ(inventory()[0], record(200, "bottledfetus", {{"day", 1}}));
    EXPECT_EQ(inventory()[1], record(100, "barbecue"));
    // Extras count: a fetus of another age is another item.
    LogCapture log;
    EXPECT_FALSE(digest.food_consumed(record(200, "bottledfetus", {{"day", 0}})));
    EXPECT_EQ(inventory().size(), 2u);
    EXPECT_TRUE(log.contains("not in the inventory"));
    EXPECT_TRUE(scenes.empty());
}

TEST_F(EatingFixture, TheInventorysOwnRecordCanBeHandedIn) {
    inventory() = {record(300, "tripleabattery"), record(800, "bottledlightning")};
    // The argument is an element of the very array that the call shrinks. Reading the code through
    // that element after the removal would lose the effect or pick up that of another item, so
    // both effects are checked below.
    EXPECT_TRUE(digest.food_consumed(inventory()[1]));
    EXPECT_TRUE(digest.food_consumed(inventory()[0]));
    EXPECT_TRUE(inventory().empty());
    EXPECT_EQ(scenes, std::vector<std::string>{"lightning"});
    EXPECT_EQ(digest.data.hunger_maxplus, 20);
}

TEST_F(EatingFixture, OnlyBottledLightningPlaysACutScene) {
    inventory() = {record(800, "bottledlightning"), record(100, "antarticwater")};
    digest.food_consumed(record(100, "antarticwater"));
    EXPECT_TRUE(scenes.empty());
    digest.food_consumed(record(800, "bottledlightning"));
    EXPECT_EQ(scenes, std::vector<std::string>{"lightning"});
    EXPECT_TRUE(inventory().empty());
    // Without a day overlay the key is only logged.
    model.hooks.play_stomach_scene = nullptr;
    LogCapture log;
    digest.food_consumed(record(800, "bottledlightning"));
    EXPECT_TRUE(log.contains("lightning"));
}

TEST_F(EatingFixture, DisruptionEffectsStayWithinTheTier) {
    progression.value = 3;
    digest.food_consumed(record(1000, "unknowndrink"));  // 3 - 7.5 at tier1, held at 0
    EXPECT_DOUBLE_EQ(progression.value, 0);
    EXPECT_EQ(progression.tier, "tier1");
    progression.tier = "tier3";
    progression.value = 570;
    digest.food_consumed(record(600, "advertisingbottle"));
    EXPECT_DOUBLE_EQ(progression.value, 570);
    EXPECT_EQ(progression.tier, "tier3");  // no promotion here
    progression.value = 300;
    digest.food_consumed(record(1000, "unknowndrink"));
    EXPECT_DOUBLE_EQ(progression.value, 300 - 28.5);
}

TEST_F(EatingFixture, PausesAndLastingTops) {
    digest.food_consumed(record(600, "pyramids"));
    digest.food_consumed(record(600, "pyramids"));
    EXPECT_EQ(digest.pause_dv, 30);
    // Each battery adds 20 to the lasting hunger plus, so three give 60 and repeated items stack.
    for (int i = 0; i < 3; ++i) digest.food_consumed(record(300, "tripleabattery"));
    digest.food_consumed(record(500, "darksidecola"));
    EXPECT_EQ(digest.data.hunger_maxplus, 60);
    EXPECT_EQ(digest.data.thirst_maxplus, 20);
    model.globals().active = true;
    // One tick works the pluses into the effective tops, 620 + 60 and 430 + 20.
    digest._on_global_timer_timeout();
    EXPECT_EQ(digest.data.hunger_max, 620 + 60);
    EXPECT_EQ(digest.data.thirst_max, 430 + 20);
}

TEST_F(EatingFixture, DeveloperModeKeepsEverything) {
    model.globals().dev_mode = true;
    inventory() = {record(800, "bottledlightning"), record(300, "tripleabattery")};
    // Developer mode returns false although the record is in the inventory, so a false result does
    // not always mean that the item was missing.
    EXPECT_FALSE(digest.food_consumed(record(800, "bottledlightning")));
    EXPECT_FALSE(digest.food_consumed(record(300, "tripleabattery")));
    EXPECT_EQ(inventory().size(), 2u);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(digest.data.hunger_maxplus, 0);
}

TEST_F(EatingFixture, BadRecordsAndUnknownCodesAreHarmless) {
    LogCapture log;
    inventory() = {record(5, "no-such-food")};
    EXPECT_TRUE(digest.food_consumed(record(5, "no-such-food")));  // leaves the inventory, has no effect
    EXPECT_FALSE(digest.food_consumed(Variant()));
    // An array with a price alone is too short to be an item record and is refused like a null or
    // a plain string.
    EXPECT_FALSE(digest.food_consumed(Variant::array({100})));
    EXPECT_FALSE(digest.food_consumed(Variant("barbecue")));
    model.globals().game_data.set("inventory", Variant());  // a damaged record
    EXPECT_FALSE(digest.food_consumed(record(100, "barbecue")));
    EXPECT_TRUE(scenes.empty());
    EXPECT_DOUBLE_EQ(progression.value, 0);
    EXPECT_TRUE(log.contains("is no item record"));
}

// The relay forwards a key it knows and logs one it does not, so a new scene key must be made
// known to it before the hook sees it.
TEST_F(EatingFixture, StomachSceneRelayChecksTheKey) {
    LogCapture log;
    progression._play_stomach_scene("freeze");
    progression._play_stomach_scene("tickle");
    EXPECT_EQ(scenes, std::vector<std::string>{"freeze"});
    EXPECT_TRUE(log.contains("tickle"));
}

TEST(FoodRatingMember, RatesAgainstTheMeters) {
    EXPECT_EQ(Digest::rate_food(40, 7, 620), Digest::GOOD);
    EXPECT_EQ(Digest::rate_food(40, 0, 430), Digest::NONE);
    EXPECT_EQ(Digest::food_effects().size(), 5u);
}
