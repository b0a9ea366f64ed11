// What the traders pay, in which coins, and the blind man's cup.
#include <gtest/gtest.h>

#include <vector>

#include "headless.hpp"
#include "model/npc_trades.hpp"
#include "model/progress_facts.hpp"
#include "model/wallet.hpp"

using namespace rudoz;

namespace {

using model_test::coins;

// Builds an item as the trades read it: an array of price, code and a dictionary of details, which
// stays empty here.
Variant record(int64_t price, const char* code) { return Variant(Array{Variant(price), Variant(code), Variant(Dictionary{})}); }

struct NpcTradesTest : ::testing::Test {
    model_test::Headless h;
    // Returns a reference, so the trades counted by generate_trade land in the progress data
    // itself and carry over to the next call.
    Variant& other() { return h.progression.other_data; }
    void SetUp() override { h.start_game(); }
};

}  // namespace

TEST_F(NpcTradesTest, ThePayFallsWithEveryTradeDownToFourFifths) {
    // The rate starts at 1.75 and falls by about 0.05 a trade until it holds at 0.8. From the
    // fifth to the nineteenth trade the pay is one below the round step, 154 where 1.55 x 100
    // would give 155, so a change in how the rate is computed or cut to whole coins shows here.
    const std::vector<int64_t> for_100 = {175, 170, 165, 160, 154, 149, 144, 139, 134, 129,
                                          124, 119, 114, 109, 104, 99,  94,  89,  84,  80};
    const std::vector<int64_t> for_1000 = {1750, 1700, 1650, 1599, 1549, 1499, 1449, 1399, 1349, 1299,
                                           1249, 1199, 1149, 1099, 1049, 999,  949,  899,  849,  800};
    for (size_t n = 0; n < for_100.size(); ++n) {
        SCOPED_TRACE("trade " + std::to_string(n + 1));
        // The two NPCs trade in turn; both stay in step with their tables because each has a count
        // of its own.
        EXPECT_EQ(trades::generate_trade(other(), "youngboy", record(100, "barbecue")), for_100[n]);
        EXPECT_EQ(trades::generate_trade(other(), "oldwoman", record(1000, "truffle")), for_1000[n]);
    }
    // From the twentieth trade on the rate stays at 0.8.
    EXPECT_EQ(trades::generate_trade(other(), "youngboy", record(100, "barbecue")), 80);
    EXPECT_EQ(trades::generate_trade(other(), "oldwoman", record(1000, "truffle")), 800);
    // Twenty trades in the loop and one after it: the count goes on rising when the rate no longer
    // falls.
    EXPECT_EQ(trades::trade_count(other(), "youngboy"), 21u);
    EXPECT_EQ(trades::trade_count(other(), "pregnant"), 0u);
}

TEST_F(NpcTradesTest, TradesAreCountedPerNpcAndKeptInTheProgressBlock) {
    EXPECT_EQ(trades::generate_trade(other(), "youngboy", record(100, "barbecue")), 175);
    EXPECT_EQ(trades::generate_trade(other(), "youngboy", record(100, "barbecue")), 170);
    EXPECT_EQ(trades::generate_trade(other(), "oldwoman", record(100, "barbecue")), 175);
    const Variant& given = other()[facts::NPCTRADES];
    ASSERT_TRUE(given.is_dict());
    // The records are kept in a list for each NPC, so two equal trades are two entries. Merging
    // them would lower the count that sets the rate.
    EXPECT_EQ(given["youngboy"], Variant(Array{record(100, "barbecue"), record(100, "barbecue")}));
    EXPECT_EQ(given["oldwoman"].arr().size(), 1u);
}

TEST_F(NpcTradesTest, AGrownFetusSellsAtTheBottlesPrice) {
    for (int64_t price : {int64_t(-1), int64_t(200)}) {
        // An empty value for each round makes every trade a first one at rate 1.75, and shows that
        // the block need not hold any trades beforehand.
        Variant fresh;
        SCOPED_TRACE(price);
        Variant grown = Variant(Array{Variant(price), Variant("bottledfetus3"), Variant(Dictionary{{"day", Variant(int64_t(4))}})});
        // 350 is 1.75 x 200, the price of the plain bottle below. The record's own price is left
        // out of it, or the -1 would give a negative pay.
        EXPECT_EQ(trades::generate_trade(fresh, "pregnant", grown), 350);
    }
    Variant fresh;
    EXPECT_EQ(trades::generate_trade(fresh, "pregnant", record(200, "bottledfetus")), 350);
}

TEST_F(NpcTradesTest, AnUnknownItemPaysNothingAndIsNotCounted) {
    EXPECT_EQ(trades::generate_trade(other(), "youngboy", record(100, "no_such_food")), std::nullopt);
    EXPECT_EQ(trades::generate_trade(other(), "youngboy", Variant("barbecue")), std::nullopt);
    // Neither an unknown code nor a value that is no record may count, as a counted trade would
    // lower the next pay.
    EXPECT_EQ(trades::trade_count(other(), "youngboy"), 0u);
}

TEST_F(NpcTradesTest, PayComesInCoinsOfFiveHundredOrLessAndNeverAThirteen) {
    struct Case {
        int64_t amount;
        Dictionary want;
    };
    // Larger coins go first: 175 is 100 + 50 + 2 x 10 + 5. For 23, a 13 and a 10 would need fewer
    // coins, but the 13 is left out, which gives 2 x 10 + 3 x 1. An amount of zero gives an empty
    // set.
    const std::vector<Case> cases = {
        {175, coins({{100, 1}, {50, 1}, {10, 2}, {5, 1}})},
        {23, coins({{10, 2}, {1, 3}})},
        {499, coins({{100, 4}, {50, 1}, {10, 4}, {5, 1}, {1, 4}})},
        {1599, coins({{500, 3}, {50, 1}, {10, 4}, {5, 1}, {1, 4}})},
        {123, coins({{100, 1}, {10, 2}, {1, 3}})},
        {0, coins({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const Dictionary got = trades::value_denom(c.amount);
        EXPECT_EQ(got, c.want);
        // Checks the sum apart from the expected coins, so a slip in the table above cannot hide a
        // wrong total.
        EXPECT_EQ(wallet::count_coins(got), c.amount);
    }
    for (int64_t a = 0; a < 2000; ++a) EXPECT_FALSE(trades::value_denom(a).has(Key(int64_t(13))));
}

TEST_F(NpcTradesTest, TheCupIsRobbedOnceADayAndTheTheftIsOnRecordFirst) {
    Globals& g = h.globals;
    g.crippled_money = 123;
    const int64_t before = g.count_wallet();
    ASSERT_TRUE(trades::rob_cup(g, trades::value_denom(g.crippled_money)));
    EXPECT_TRUE(trades::cup_robbed(g));
    EXPECT_EQ(g.crippled_money, 0);
    EXPECT_EQ(g.count_wallet(), before + 123);
    // The coins arrive as they were in the cup, 123 as one 100, two 10s and three 1s, so exactly
    // one 100 is in the wallet.
    EXPECT_EQ(g.game_data["wallet"][Key(int64_t(100))].as_int(), 1);

    g.crippled_money = 400;
    // The cup holds money again, so it is the day's record of the theft, and not an empty cup,
    // that refuses the second one.
    EXPECT_FALSE(trades::rob_cup(g, trades::value_denom(400)));
    EXPECT_EQ(g.count_wallet(), before + 123);

    // The day change gives him a new cup and lets it be robbed again.
    h.progression.update_day(true);
    EXPECT_FALSE(trades::cup_robbed(g));
    // The new amount varies, so the range is checked and not a value.
    EXPECT_GE(g.crippled_money, 100);
    EXPECT_LE(g.crippled_money, 500);
    EXPECT_TRUE(trades::rob_cup(g, trades::value_denom(g.crippled_money)));
}
