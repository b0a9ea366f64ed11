/*
 * Runs the vending code on a started headless game with a fixed seed, so the day's list of learned
 * amounts can be repeated. That list ties an amount of yen to a food; get_item answers a paid
 * amount with a code, and get_new_item turns a code into an inventory record. Daily caps take a
 * food out of some of those choices. Choices among several foods are random, so the tests repeat
 * them many times to show that a result can, or does not, turn up.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/log.hpp"
#include "headless.hpp"

using namespace rudoz;

namespace {

// The reference v points into h, so h has to stay declared before it: members are initialised in
// order of declaration.
struct VenderTest : ::testing::Test {
    model_test::Headless h;
    Vender& v = h.vender;
    void SetUp() override {
        // The seed goes in before start_game, because the amount list is already drawn when that
        // call returns.
        h.globals.game_data.set("seed", Variant(int64_t(48213377)));
        h.start_game();
    }
    // Uses up a food's allowance for the day. The code must name a known item, since the result of
    // find_item is dereferenced at once, and the assertion leaves only this helper, not the test
    // that called it.
    void cap(const char* code) {
        FoodCap* c = v.find_cap(*find_item(code));
        ASSERT_NE(c, nullptr);
        c->count = c->max_perday;
    }
};

}  // namespace

// The day is padded to five digits and written after the seed: 48213377 and 12 give 48213377
// followed by 00012. From day 10000 on no padding is needed, and a sixth digit makes the number
// longer instead of being cut.
TEST(VenderSeed, SeedNumberJoinsSeedAndDay) {
    EXPECT_EQ(Vender::dynamiclist_seed(48213377, 12), 4821337700012ull);
    EXPECT_EQ(Vender::dynamiclist_seed(10000000, 7), 1000000000007ull);
    EXPECT_EQ(Vender::dynamiclist_seed(48213377, 99999), 4821337799999ull);
    EXPECT_EQ(Vender::dynamiclist_seed(48213377, 10000), 4821337710000ull);
    EXPECT_EQ(Vender::dynamiclist_seed(48213377, 123456), 48213377123456ull);
}

TEST_F(VenderTest, AFreshDrawFollowsTheAmountRules) {
    const CoinAmountList& list = v.dynamiclist;
    EXPECT_EQ(list.size(), 139u);
    std::set<ItemId> codes;
    for (const auto& [amount, id] : list.entries()) {
        SCOPED_TRACE(std::string(item_code(id)) + " at " + std::to_string(amount));
        // insert reports false for a code seen before, so this checks that no food holds two
        // amounts.
        EXPECT_TRUE(codes.insert(id).second);
        const int price = item_price(id);
        EXPECT_NE(amount, 50);
        // 50 and the whole hundreds up to 900 stay off the list, which leaves them to the price
        // groups: 300 yen has to give a food priced 300.
        EXPECT_FALSE(amount % 100 == 0 && amount >= 100 && amount <= 900);
        if (price == 50) {
            EXPECT_GE(amount, 29);
            EXPECT_LE(amount, 58);
        } else {
            EXPECT_GE(price, 100);
            EXPECT_LE(price, 900);
            // The amount rounds to the food's own price: a price of 300 allows 250 to 349, without
            // 300 itself.
            EXPECT_GE(amount, price - 50);
            EXPECT_LE(amount, price + 49);
        }
    }
}

TEST_F(VenderTest, SameSeedAndDayGiveTheSameList) {
    const CoinAmountList first = v.dynamiclist;
    // Without clearing, the old amounts would be kept and the comparison would pass with nothing
    // drawn.
    v.dynamiclist.clear();
    v.create_dynamiclist();
    EXPECT_EQ(v.dynamiclist, first);
    // Another game in another run: the same list for the same seed and day.
    model_test::Headless other;
    other.globals.game_data.set("seed", Variant(int64_t(48213377)));
    other.start_game();
    EXPECT_EQ(other.vender.dynamiclist, first);
    // Another day, drawn from an empty list, differs.
    h.progression.DAY = 3;
    v.dynamiclist.clear();
    v.create_dynamiclist();
    EXPECT_NE(v.dynamiclist, first);
}

TEST_F(VenderTest, LaterDrawsKeepTheLearnedAmounts) {
    const CoinAmountList first = v.dynamiclist;
    h.progression.DAY = 3;
    v.create_dynamiclist();
    EXPECT_EQ(v.dynamiclist, first);  // every eligible code has its amount already
    // With this flag on, amounts already learned no longer hold the list fixed. The same number of
    // foods is listed again, but under other amounts.
    h.globals.dynamiclist_rng = true;
    v.create_dynamiclist();
    EXPECT_NE(v.dynamiclist, first);
    EXPECT_EQ(v.dynamiclist.size(), 139u);
}

TEST_F(VenderTest, AKeptListOnlyGivesAmountsToCodesWithout) {
    // An older list missing two foods: both get amounts, nobody loses one.
    const CoinAmountList first = v.dynamiclist;
    const ItemId fifty = *find_item("bluecheese"), ramen = *find_item("ramen");
    // The list is erased by amount, so the amount is looked up in the untouched copy.
    v.dynamiclist.erase(*first.amount_of(fifty));
    v.dynamiclist.erase(*first.amount_of(ramen));
    h.progression.DAY = 6;
    v.create_dynamiclist();
    EXPECT_EQ(v.dynamiclist.size(), 139u);
    for (const auto& [amount, id] : first.entries()) {
        if (id == fifty || id == ramen) continue;
        EXPECT_EQ(v.dynamiclist.amount_of(id), amount);
    }
    EXPECT_TRUE(v.dynamiclist.has_code(fifty));
    EXPECT_TRUE(v.dynamiclist.has_code(ramen));
}

TEST_F(VenderTest, ChoosingAFood) {
    for (const auto& [amount, id] : v.dynamiclist.entries()) EXPECT_EQ(v.get_item_id(amount), id);
    for (int i = 0; i < 50; ++i) {
        const std::string one = v.get_item(1);
        EXPECT_TRUE(one == "crumpledpaper" || one == "singleappleseed");
        EXPECT_EQ(v.get_item(7), "sevenappleseeds");
        EXPECT_EQ(*v.get_price(v.get_item(50)), 50);
        // A listed amount is answered by its own food, so the 50 yen group is expected only when
        // 20 is not on the list.
        if (!v.dynamiclist.has_amount(20)) {
            EXPECT_EQ(*v.get_price(v.get_item(20)), 50);
        }
        EXPECT_EQ(*v.get_price(v.get_item(300)), 300);
        EXPECT_EQ(v.get_item(5050), "fivethousandappleseeds");
        EXPECT_EQ(*v.get_price(v.get_item(1099)), 1000);
    }
    std::set<int> prices;
    // 1234 matches no group and draws from all foods, so prices far from the amount have to show
    // up.
    for (int i = 0; i < 3000; ++i) prices.insert(*v.get_price(v.get_item(1234)));
    EXPECT_TRUE(prices.count(-1));  // any food at all, the grown fetus stages included
    EXPECT_TRUE(prices.count(100000));
}

TEST_F(VenderTest, CapsActPerChoice) {
    cap("tripleabattery");
    bool leaked = false;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_NE(v.get_item(300), "tripleabattery");
        // A listed 350 would give its own food every time; only an unlisted one draws from the 300
        // group.
        if (!v.dynamiclist.has_amount(350)) leaked |= v.get_item(350) == "tripleabattery";
    }
    EXPECT_TRUE(leaked);  // the 300 group is filtered only for exactly 300 yen

    cap("unknowndrink");
    bool leaked_1050 = false;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_NE(v.get_item(1000), "unknowndrink");
        leaked_1050 |= v.get_item(1050) == "unknowndrink";
    }
    EXPECT_TRUE(leaked_1050);

    // A capped food's own listed amount gives another food of its price.
    const int64_t listed = *v.dynamiclist.amount_of(*find_item("tripleabattery"));
    for (int i = 0; i < 200; ++i) EXPECT_NE(v.get_item(listed), "tripleabattery");
}

TEST_F(VenderTest, ACappedFoodKeepsItsPriceThroughRebuildsAndNewGames) {
    cap("darksidecola");
    v.update_list();
    EXPECT_EQ(v.pricelist().size(), ITEM_COUNT);
    h.globals.reset_data();
    v.update_list();
    const Variant record = v.get_new_item("darksidecola");
    EXPECT_EQ(record.at(0).as_int(), 500);
    // The counts reset with the game, so the food is on sale again.
    bool seen = false;
    // The draw is random, so it is repeated until the food turns up, with 3000 tries as the limit.
    for (int i = 0; i < 3000 && !seen; ++i) seen = v.get_item(500) == "darksidecola";
    EXPECT_TRUE(seen);
}

TEST_F(VenderTest, RebuildingTwiceKeepsEachCodeOnce) {
    v.update_list();
    std::map<int, int> fixed;
    for (auto a : v.fixed_prices) fixed[int(a)]++;
    for (auto [a, n] : fixed) EXPECT_EQ(n, 1) << a;
    EXPECT_EQ(v.fixed_prices.size(), 20u);
    // No code repeats inside a group and each sits under its own price, so a total of ITEM_COUNT
    // means that every item is in exactly one group.
    size_t total = 0;
    for (const auto& [price, codes] : v.grouplist) {
        std::set<ItemId> unique(codes.begin(), codes.end());
        EXPECT_EQ(unique.size(), codes.size());
        for (ItemId id : codes) EXPECT_EQ(item_price(id), price);
        total += codes.size();
    }
    EXPECT_EQ(total, ITEM_COUNT);
}

TEST_F(VenderTest, NewItemRecords) {
    EXPECT_EQ(v.get_new_item("bottledfetus"), Variant(Array{200, "bottledfetus", Dictionary{{"day", 0}}}));
    EXPECT_EQ(v.get_new_item("bottledfetus2"), Variant(Array{-1, "bottledfetus2", Dictionary{}}));
    EXPECT_EQ(v.get_new_item("barbecue"), Variant(Array{100, "barbecue", Dictionary{}}));
    for (int i = 0; i < 300; ++i) {
        const int64_t note = v.get_new_item("crumpledpaper").at(2)["note"].as_int();
        EXPECT_GE(note, 1);
        EXPECT_LE(note, 30);
    }
    const Variant& index = h.progression.other_data["foodindex"];
    // Four entries after more than 300 records: the index takes a code once, at its first
    // appearance, so the repeated notes add one.
    ASSERT_EQ(index.size(), 4u);
    EXPECT_EQ(index.at(0).str(), "bottledfetus");
    EXPECT_EQ(index.at(3).str(), "crumpledpaper");

    LogCapture log;
    EXPECT_TRUE(v.get_new_item("regensteak").is_null());
    EXPECT_TRUE(v.get_new_item("").is_null());
    // The unknown code and the empty one are each logged once, and neither may reach the index.
    EXPECT_EQ(log.count("unknown item code"), 2u);
    EXPECT_EQ(h.progression.other_data["foodindex"].size(), 4u);
}

TEST_F(VenderTest, DrawnNoteNumbersFollowTheLoreTable) {
    Dictionary lines;
    for (int i = 1; i <= 30; ++i) lines.set(Key(i), Variant("line " + std::to_string(i)));
    h.progression.default_notes = Dictionary{{"notes", lines}};
    std::set<int64_t> seen;
    // 2000 draws over 30 lines make it very unlikely that an evenly drawn number is missed, and
    // both ends of the range must occur.
    for (int i = 0; i < 2000; ++i) seen.insert(v.get_new_item("crumpledpaper").at(2)["note"].as_int());
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 30);
}

TEST_F(VenderTest, BeforeTheFirstRebuildAChoiceStillFindsAFood) {
    // start_game is not called on this one, so get_item has to cope with lists that no game start
    // has filled.
    model_test::Headless fresh;
    for (int64_t cost : {1, 20, 50, 300, 1234}) EXPECT_TRUE(find_item(fresh.vender.get_item(cost))) << cost;
}

TEST_F(VenderTest, SavedListAndCapsRoundTrip) {
    cap("pyramids");
    EXPECT_EQ(CoinAmountList::from_variant(v.dynamiclist.to_variant()), v.dynamiclist);
    EXPECT_EQ(v.foodcount_from_variant(v.foodcount_to_variant()), v.foodcount_perday);
    const Variant caps = v.foodcount_to_variant();
    EXPECT_EQ(caps["pyramids"], Variant(Dictionary{{"count", 3}, {"max_perday", 3}}));
    LogCapture log;
    // One row has an unknown food, one a key that is no number, and one is good. Bad rows are
    // dropped singly, and the dropped "x" row does not keep ramen from being read at 120.
    Dictionary broken{{Key(77), Variant("nosuchfood")}, {"x", Variant("ramen")}, {Key(120), Variant("ramen")}};
    CoinAmountList read = CoinAmountList::from_variant(Variant(broken));
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(120), find_item("ramen"));
    // A null save gives the fresh counts, not an empty table.
    EXPECT_EQ(v.foodcount_from_variant(Variant()), v.reset_foodcount());
}

TEST_F(VenderTest, SpawnedCappedFoodsAreCounted) {
    v.count_spawned("pyramids");
    v.count_spawned("pyramids");
    v.count_spawned("ramen");       // no cap record
    v.count_spawned("nosuchfood");  // ignored
    // Two spawns bring the count from 0 to 2, and the two calls without a cap record leave it
    // alone.
    EXPECT_EQ(v.find_cap(*find_item("pyramids"))->count, 2);
}
