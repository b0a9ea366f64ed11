// A whole game run headless on the fake clock: buy foods for coin amounts, eat
// them, let days pass, and read the meters, counters, forms and disruption.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "headless.hpp"

using namespace rudoz;

namespace {

struct HeadlessGame : ::testing::Test {
    model_test::Headless h;
    void SetUp() override {
        h.globals.game_data.set("seed", Variant(int64_t(27182818)));
        h.start_game();
        h.enter("mainscene");
    }
    // The vending machine's purchase: pay, choose the food, make its record.
    Variant buy(int64_t amount) {
        if (h.globals.count_wallet() < amount || !h.globals.reduct_wallet(amount)) return Variant();
        Variant record = h.vender.get_new_item(h.vender.get_item(amount));
        h.vender.count_spawned(record.at(1).str());
        h.globals.game_data.edit("inventory").edit_arr().push_back(record);
        return record;
    }
    std::string eat(const Variant& record) {
        Array& inv = h.globals.game_data.edit("inventory").edit_arr();
        for (auto it = inv.begin(); it != inv.end(); ++it)
            if (*it == record) {
                inv.erase(it);
                break;
            }
        return h.eat(record.at(1).str());
    }
    int64_t amount_of(const char* code) { return *h.vender.dynamiclist.amount_of(*find_item(code)); }
};

}  // namespace

TEST_F(HeadlessGame, BuyEatAndLiveThroughDays) {
    h.globals.add_wallet(5000);
    const int64_t wallet = h.globals.count_wallet();

    // A listed amount always buys its food.
    const Variant bucket = buy(amount_of("kfgchickenbucket"));
    ASSERT_EQ(bucket.at(1).str(), "kfgchickenbucket");
    EXPECT_EQ(bucket.at(0).as_int(), 600);
    EXPECT_EQ(h.globals.count_wallet(), wallet - amount_of("kfgchickenbucket"));

    EXPECT_EQ(eat(bucket), "healthy0");
    EXPECT_EQ(h.transform.form_counter.get(Route::Unhealthy), 2);
    const Variant fries = buy(amount_of("friedroaches"));
    EXPECT_EQ(eat(fries), "unhealthy1");
    EXPECT_EQ(h.digest.queue_data().size(), 2u);

    // Digesting: the bucket gives 12 hunger a second, the roaches 2, less the base drain.
    const int64_t hunger = h.digest.data.hunger_val;
    h.seconds(10);
    EXPECT_EQ(h.digest.data.hunger_val, std::min<int64_t>(hunger + 10 * 13, 620));

    // A day on the streets.
    h.enter("mall");
    h.seconds(230);
    EXPECT_EQ(h.progression.DAY, 2);
    EXPECT_EQ(h.progression.DAY_VAL, 0);
    EXPECT_TRUE(h.digest.queue_data().empty());  // both foods digested within the day

    // An unlisted amount of a hundred buys a food of that hundred.
    h.globals.add_wallet(2000);
    int unlisted = 0;
    for (int64_t cost : {300, 450, 820}) {
        if (h.vender.dynamiclist.has_amount(cost)) continue;  // a listed amount buys its own food instead
        Variant r = buy(cost);
        ASSERT_FALSE(r.is_null());
        EXPECT_EQ(r.at(0).as_int(), cost / 100 * 100);
        ++unlisted;
    }
    EXPECT_GT(unlisted, 0);

    // Two more days: the third brings a new list draw (unchanged) and a hint note.
    const CoinAmountList learned = h.vender.dynamiclist;
    h.seconds(480);
    EXPECT_EQ(h.progression.DAY, 4);
    EXPECT_EQ(h.vender.dynamiclist, learned);

    // With nothing left to digest the meters only drain.
    h.seconds(400);
    ASSERT_TRUE(h.digest.queue_data().empty());
    const int64_t before = h.digest.data.hunger_val;
    h.seconds(10);
    EXPECT_EQ(h.digest.data.hunger_val, std::max<int64_t>(before - 10, 0));
}

TEST_F(HeadlessGame, AStrangeBodyDrawsAttentionAndTheTiersClimb) {
    for (int i = 0; i < 4; ++i) h.eat("alieninsect7");  // three units each, up to the cap of 11
    EXPECT_EQ(h.transform.current_form, "alien3");
    EXPECT_EQ(h.progression.get_form_tier("alien3"), "tier4");
    h.enter("nightclub");
    for (int walker = 0; walker < 600; ++walker) h.progression.update_disruption();
    EXPECT_EQ(h.progression.tier, "tier4");
    EXPECT_EQ(h.progression.value, 790);  // alien3 is not admitted to tier5

    // The vending machine's own drift wears it down again, tier by tier.
    h.enter("mainscene");
    h.seconds(1200);
    EXPECT_LT(h.progression.tier, std::string("tier4"));
}

TEST_F(HeadlessGame, StarvationMovesHerAlongTheAnorexiaRoute) {
    h.eat("fiftythousandappleseeds");  // 79 healthy units: healthy at its cap
    EXPECT_EQ(h.transform.current_form, "healthy6");
    for (int i = 0; i < 9; ++i) h.transform.update_health_levels("anorexia");
    EXPECT_EQ(h.transform.form_counter.get(Route::Healthy), 0);
    h.transform.update_health_levels("anorexia");
    EXPECT_EQ(h.transform.get_active_form_key(), "anorexia1");
}

TEST_F(HeadlessGame, FailuresLeaveTheGameAsItWas) {
    const Variant wallet = h.globals.game_data["wallet"];
    LogCapture log;
    // A wallet that cannot pay buys nothing.
    EXPECT_TRUE(buy(1000).is_null());
    EXPECT_EQ(h.globals.game_data["wallet"], wallet);
    EXPECT_TRUE(h.globals.game_data["inventory"].arr().empty());
    // An amount that matches no food still gives one (any food from 1100 up).
    h.globals.add_wallet(10000);
    EXPECT_FALSE(buy(9999).is_null());
    // Unknown codes and route keys are logged no-ops.
    const RouteCounters counters = h.transform.form_counter;
    h.transform.update_health_levels("mooncheese");
    h.transform.update_health_levels("necro");
    EXPECT_EQ(h.transform.form_counter, counters);
    EXPECT_TRUE(h.vender.get_new_item("mooncheese").is_null());
    EXPECT_EQ(Content::get_title("mooncheese"), "??????");
    EXPECT_TRUE(log.contains("mooncheese"));
    // Eating an unknown code queues nothing that could feed the meters.
    const QueueEntry e = h.digest.make_entry("mooncheese");
    EXPECT_EQ(e.hungerrate, 0);
    EXPECT_EQ(e.maxvalue, 0);
}
