// Stefano's wish and how it is paid; Manly's gift and when he is re-armed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless.hpp"
#include "model/gatekeeper.hpp"
#include "model/gift_giver.hpp"
#include "model/progress_facts.hpp"

using namespace rudoz;

namespace {

// Gives each test a running game past the tutorial, with short ways to reach the parts of its
// record that wishes and gifts change.
struct WishTest : ::testing::Test {
    model_test::Headless h;
    // This is the live record and not a copy, so a test can set single entries or replace the
    // whole of it.
    Variant& record() { return h.globals.game_data; }
    void SetUp() override { h.start_game(); }
    void set_wallet(std::initializer_list<std::pair<int64_t, int64_t>> list) {
        // Starts from the full list of denominations with no coins, so those a test does not name
        // count as zero.
        Dictionary w = h.globals.get_coin_list();
        for (auto [d, n] : list) w[Key(d)] = Variant(n);
        record().set("wallet", Variant(w));
    }
    int64_t coins_of(int64_t d) { return record()["wallet"][Key(d)].as_int(); }
    // Returns the array inside the record, so what a test pushes here is what pay_wish searches.
    Array& inventory() { return record().edit("inventory").edit_arr(); }
    void next_day() { h.progression.update_day(true); }
};

}  // namespace

TEST_F(WishTest, AWishIsDrawnOnEntryOnlyWhileTheTreeIsClosed) {
    ASSERT_TRUE(record()["entrance_item"].is_null());
    // The first call both returns the wish and stores it in the record, which is why a second call
    // can give the same one.
    const Variant wish = gatekeeper::ensure_wish(h.model);
    ASSERT_TRUE(wish.is_string());
    const auto& all = Progression::entrance_items();
    EXPECT_NE(std::find(all.begin(), all.end(), wish.str()), all.end());
    // The same wish stays on the next entries.
    EXPECT_EQ(gatekeeper::ensure_wish(h.model), wish);

    // Opening the tree sets clone_unlock, and while that is set ensure_wish answers null instead
    // of drawing.
    gatekeeper::open_tree(record());
    EXPECT_TRUE(gatekeeper::ensure_wish(h.model).is_null());
    EXPECT_TRUE(record()["clone_unlock"].as_bool());
}

TEST_F(WishTest, ASavedWishThatNamesNothingIsDrawnAnew) {
    record().set("entrance_item", Variant("golden_spoon"));
    const Variant wish = gatekeeper::ensure_wish(h.model);
    ASSERT_TRUE(wish.is_string());
    EXPECT_NE(wish.str(), "golden_spoon");
    // A wish is either a sum of money, such as "750", or the code of an item, such as "sushi"; a
    // name that is neither is not kept.
    EXPECT_TRUE(gatekeeper::wish_sum(wish.str()) || find_item(wish.str()));
}

// A hand-edited record may hold a bad wish or gift without the flag beside it:
// the flag is added while the bad entry is replaced, and nothing is left
// pointing into the record as it was before it grew.
TEST_F(WishTest, ABadWishOrGiftInARecordWithoutItsFlagIsReplaced) {
    record() = Variant(Dictionary{{"entrance_item", "golden_spoon"}});
    const Variant wish = gatekeeper::ensure_wish(h.model);
    ASSERT_TRUE(wish.is_string());
    EXPECT_TRUE(gatekeeper::wish_sum(wish.str()) || find_item(wish.str()));
    EXPECT_EQ(record()["entrance_item"], wish);
    EXPECT_EQ(record()["clone_unlock"], Variant(false));

    // The gift's flag, manly_active, is absent too, so arm has to cope with both a missing flag
    // and an unknown item.
    record() = Variant(Dictionary{{"manly_item", "gold_bar"}});
    gift_giver::arm(h.model);
    EXPECT_TRUE(gift_giver::has_gift(record()));
    EXPECT_NE(record()["manly_item"].str(), "gold_bar");
}

TEST_F(WishTest, ASumIsPaidOnlyFromAWalletThatHoldsIt) {
    record().set("entrance_item", Variant("750"));
    // 7 x 100 = 700 falls short of 750, and a declined payment must leave all of it in the wallet.
    set_wallet({{100, 7}});
    EXPECT_EQ(gatekeeper::pay_wish(h.model), gatekeeper::Payment::Declined);
    EXPECT_EQ(h.globals.count_wallet(), 700);

    // 566 yen in the first pass; the 66 over come back as change in coins
    // drawn at random, which may hold one 50 but never a 500.
    record().set("entrance_item", Variant("500"));
    // The wallet holds 601. The first pass takes one coin of each kind, 500 + 50 + 10 + 5 + 1 =
    // 566, and leaves one 5 and three 10s, together 35. With the 66 of change that makes 101. The
    // coins left untouched give the lower bounds checked below, whatever the change is drawn as.
    set_wallet({{1, 1}, {5, 2}, {10, 4}, {50, 1}, {500, 1}});
    EXPECT_EQ(gatekeeper::pay_wish(h.model), gatekeeper::Payment::Accepted);
    EXPECT_EQ(h.globals.count_wallet(), 601 - 500);
    EXPECT_EQ(coins_of(500), 0);
    EXPECT_LE(coins_of(50), 1);
    EXPECT_GE(coins_of(5), 1);
    EXPECT_GE(coins_of(10), 3);
}

TEST_F(WishTest, AFoodIsPaidWithTheFirstEqualRecordAndIsMarkedFoundEitherWay) {
    record().set("entrance_item", Variant("sushi"));
    // The inventory is still empty, so the payment fails, yet the food already counts as found.
    EXPECT_EQ(gatekeeper::pay_wish(h.model), gatekeeper::Payment::Declined);
    EXPECT_TRUE(facts::contains(h.progression.other_data, facts::FOODINDEX, Variant("sushi")));

    const Variant sushi = h.vender.get_new_item("sushi");
    Variant odd = sushi;
    // The first element of a record is its price, so this one has the right code but is not equal
    // to a new sushi.
    odd.edit_arr()[0] = Variant(int64_t(1));
    inventory().push_back(odd);
    EXPECT_EQ(gatekeeper::pay_wish(h.model), gatekeeper::Payment::Declined);  // another price does not count
    inventory().push_back(sushi);
    inventory().push_back(sushi);
    EXPECT_EQ(gatekeeper::pay_wish(h.model), gatekeeper::Payment::Accepted);
    // One of the two equal records is taken and the odd one in front is passed over, so neither
    // its place nor its code makes it a payment.
    EXPECT_EQ(inventory(), (Array{odd, sushi}));
}

TEST_F(WishTest, TheFifthDayDrawsANewWishAndClosesTheTree) {
    // Day 9 is set by hand so that a single step reaches day 10, which is divisible by five.
    h.progression.DAY = 9;
    gatekeeper::ensure_wish(h.model);
    gatekeeper::open_tree(record());
    next_day();
    EXPECT_EQ(h.progression.DAY, 10);
    // ensure_wish is not called after the new day, so it is the day's update itself that closes
    // the tree.
    EXPECT_FALSE(record()["clone_unlock"].as_bool());
    EXPECT_TRUE(record()["entrance_item"].is_string());
}

// The list is compared in order as well, so a change in how the candidates are sorted fails here
// too.
TEST_F(WishTest, TheGiftCandidatesAreTheItemsOfAThousandYenOrMore) {
    const std::vector<std::string> want = {
        "thousandappleseeds", "alieninsectegg", "belgianwaffle", "deepfriedbees", "keetcat",
        "maggotmeatloaf", "subwaitfootlog", "truffle", "unknowndrink", "volcanoview", "xocaloatl",
        "fivethousandappleseeds", "tenthousandappleseeds", "fiftythousandappleseeds", "hundredthousandappleseeds"};
    EXPECT_EQ(gift_giver::candidates(), want);
}

TEST_F(WishTest, ManlyIsArmedOnceAndHisGiftWaitsUntilTaken) {
    gift_giver::arm(h.model);
    ASSERT_TRUE(gift_giver::has_gift(record()));
    const Variant gift = record()["manly_item"];
    const auto all = gift_giver::candidates();
    EXPECT_NE(std::find(all.begin(), all.end(), gift.str()), all.end());

    // Untaken from day 6 to day 20: the same gift.
    h.progression.DAY = 6;
    // The walk passes days 10, 15 and 20 and calls arm after each new day, so neither the fifth
    // days nor repeated arming may replace a waiting gift.
    while (h.progression.DAY < 20) {
        next_day();
        gift_giver::arm(h.model);
    }
    EXPECT_EQ(record()["manly_item"], gift);

    ASSERT_TRUE(gift_giver::take_gift(h.model));
    EXPECT_TRUE(record()["manly_item"].is_null());
    EXPECT_TRUE(record()["manly_active"].as_bool());
    ASSERT_EQ(record()["inventory"].arr().size(), 1u);
    EXPECT_EQ(record()["inventory"].arr()[0].at(1), gift);
    // Taking empties manly_item but leaves manly_active set, so a second try finds no gift and
    // adds nothing to the inventory.
    EXPECT_FALSE(gift_giver::take_gift(h.model));
    EXPECT_EQ(record()["inventory"].arr().size(), 1u);
}

TEST_F(WishTest, ManlyIsReArmedByTheNextDayDivisibleByFiveAfterTheGiftWasTaken) {
    struct Case {
        int64_t taken_on;
        int64_t rearmed_on;
    };
    // The case of day 10 shows that a gift taken on a day divisible by five waits for the next
    // such day, 15, and not for the same one.
    for (Case c : {Case{7, 10}, Case{10, 15}, Case{1, 5}}) {
        SCOPED_TRACE(c.taken_on);
        // The flag and the gift left by the case before are cleared, so that arm picks a gift for
        // this one.
        record().set("manly_active", false);
        record().set("manly_item", Variant());
        h.progression.DAY = c.taken_on;
        gift_giver::arm(h.model);
        ASSERT_TRUE(gift_giver::take_gift(h.model));
        while (h.progression.DAY < c.rearmed_on) {
            EXPECT_TRUE(record()["manly_active"].as_bool()) << "day " << h.progression.DAY;
            next_day();
        }
        // The new day only clears the flag; the gift itself comes from the call to arm that
        // follows.
        EXPECT_FALSE(record()["manly_active"].as_bool());
        gift_giver::arm(h.model);
        EXPECT_TRUE(gift_giver::has_gift(record()));
    }
}

TEST_F(WishTest, ASavedGiftThatNamesNoItemIsPickedAnew) {
    // Here the flag is already set, so arm has to look at the stored name as well: a set flag
    // alone does not mean that the gift can be given.
    record().set("manly_active", true);
    record().set("manly_item", Variant("gold_bar"));
    gift_giver::arm(h.model);
    ASSERT_TRUE(gift_giver::has_gift(record()));
    EXPECT_NE(record()["manly_item"].str(), "gold_bar");
}
