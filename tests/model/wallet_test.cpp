/*
 * Checks the coin arithmetic on wallets, which are dictionaries from a denomination to a count.
 * Tables with exact results cover splitting, paying and exchanging, and seeded random rounds check
 * that the sum in yen is kept whatever coins are involved. Change is split at random, so many
 * checks compare totals or lower bounds instead of exact coins. Most tests call the wallet
 * functions on local dictionaries; one goes through Globals, which works on the wallet stored in
 * game_data.
 */
#include "model/wallet.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/log.hpp"
#include "headless.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

using namespace rudoz;

namespace {

using model_test::coins;

// Keeps the dictionary's own order and its zero counts, so comparing the result also checks the
// order of the keys and which of them are present.
std::vector<std::pair<int64_t, int64_t>> entries(const Dictionary& d) {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const auto& [k, v] : d) out.emplace_back(k.as_int(), v.as_int());
    return out;
}

using Entries = std::vector<std::pair<int64_t, int64_t>>;

}  // namespace

// The order is not numeric: 13 stands before 10. Code that walks this list must not take it as
// sorted.
TEST(Wallet, CoinListHasElevenDenominationsInKeyOrder) {
    EXPECT_EQ(entries(wallet::get_coin_list()), (Entries{{1, 0},
                                                         {5, 0},
                                                         {13, 0},
                                                         {10, 0},
                                                         {50, 0},
                                                         {100, 0},
                                                         {500, 0},
                                                         {1000, 0},
                                                         {5000, 0},
                                                         {10000, 0},
                                                         {50000, 0}}));
}

TEST(Wallet, SplittingWalksTheDenominationsBackwards) {
    struct Case {
        int64_t amount;
        Entries expected;
    };
    // The split takes as many of the largest coin as fit, then goes down: 68 is 50 + 10 + 5 + 3 *
    // 1. The amount 13 becomes a 10 and three 1 coins, as the 13 coin is not handed out. Unused
    // denominations get no row, so 0 and negative amounts give an empty dictionary.
    const Case cases[] = {
        {0, {}},
        {68, {{50, 1}, {10, 1}, {5, 1}, {1, 3}}},
        {13, {{10, 1}, {1, 3}}},
        {61234, {{50000, 1}, {10000, 1}, {1000, 1}, {100, 2}, {10, 3}, {1, 4}}},
        {-40, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(entries(wallet::count_denominations(c.amount)), c.expected) << c.amount;

    std::vector<int64_t> tens = {10};
    EXPECT_EQ(entries(wallet::count_denominations(45, tens)), (Entries{{10, 4}}));  // the 5 is dropped
    // The list is reversed in place so that the walk starts at its last entry; a caller who passes
    // it in ascending order gets largest first, and finds it turned round afterwards.
    std::vector<int64_t> mine = {1, 5, 50};
    wallet::count_denominations(7, mine);
    EXPECT_EQ(mine, (std::vector<int64_t>{50, 5, 1}));  // the caller's list stays reversed
}

TEST(Wallet, RandomCutPiecesSumToTheAmount) {
    Rng rng(7);
    // Between 5 and 10 pieces are drawn, and an amount below that number stays whole, so 3 is
    // never cut.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(wallet::random_cut(3, rng), (std::vector<int64_t>{3}));
    for (int64_t n : {5, 12, 99, 100000}) {
        for (int i = 0; i < 200; ++i) {
            auto pieces = wallet::random_cut(n, rng);
            if (pieces.size() == 1) {
                EXPECT_LT(n, 10);  // only when n is below the number of pieces drawn
            } else {
                EXPECT_GE(pieces.size(), 5u);
                EXPECT_LE(pieces.size(), 10u);
            }
            EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), int64_t(0)), n);
            // Pieces of 0 are allowed; only negative ones are not.
            for (auto p : pieces) EXPECT_GE(p, 0);
        }
    }
    EXPECT_TRUE(wallet::get_random_wallet(0, rng).empty());
}

TEST(Wallet, PayingTakesOneCoinOfEachDenominationPerPass) {
    Rng rng(1);
    // The new game's wallet paying 30: a 5, a 10 and the 50, then 35 in change.
    Dictionary w = coins({{1, 0}, {5, 2}, {13, 0}, {10, 4}, {50, 1}});
    ASSERT_TRUE(wallet::pay(w, 30, rng));
    // The coins taken are worth 5 + 10 + 50 = 65 and 35 comes back, so 100 falls by exactly 30.
    EXPECT_EQ(wallet::count_coins(w), 70);
    // The change is random, so only the coins that were not taken are certain: one 5 and three
    // 10s.
    EXPECT_GE(w[Key(5)].as_int(), 1);
    EXPECT_GE(w[Key(10)].as_int(), 3);

    // 1:5 and 10:1 paying 3 takes a 1 and the 10 in the first pass: 8 back.
    Dictionary small = coins({{1, 5}, {10, 1}});
    ASSERT_TRUE(wallet::pay(small, 3, rng));
    // The wallet held 15, and 15 - 3 is 12. The change of 8 is too small to contain a 10, which
    // makes the next check exact.
    EXPECT_EQ(wallet::count_coins(small), 12);
    EXPECT_EQ(small[Key(10)].as_int(), 0);  // the 10 went, not three 1 coins

    // One 13 paying 10 leaves three 1 coins and no 13.
    Dictionary thirteen = coins({{13, 1}});
    // 3 yen can only be made of three 1 coins, so the counts are certain despite the random split.
    ASSERT_TRUE(wallet::pay(thirteen, 10, rng));
    EXPECT_EQ(thirteen[Key(13)].as_int(), 0);
    EXPECT_EQ(thirteen[Key(1)].as_int(), 3);

    // Paying exactly the total empties the wallet and adds no change.
    Dictionary exact = coins({{1, 2}, {5, 1}, {100, 3}});
    ASSERT_TRUE(wallet::pay(exact, 307, rng));
    // Spent denominations stay as keys with a count of 0; they are not erased.
    EXPECT_EQ(entries(exact), (Entries{{1, 0}, {5, 0}, {100, 0}}));
}

TEST(Wallet, AWalletThatCannotPayIsLeftAlone) {
    Rng rng(3);
    Dictionary w = coins({{5, 2}, {10, 4}, {50, 1}});
    const Dictionary before = w;
    // The wallet holds 100, so 101 is the smallest amount it has to refuse.
    EXPECT_FALSE(wallet::pay(w, 101, rng));
    EXPECT_FALSE(wallet::pay(w, -20, rng));
    EXPECT_EQ(entries(w), entries(before));

    // Keys that are no denomination add nothing and never make payment loop.
    Dictionary odd;
    odd.set("junk", Variant(int64_t(5)));
    odd.set(Key(-5), Variant(int64_t(3)));
    odd.set(Key(10), Variant(int64_t(1)));
    // Counting the -5 key would take 15 off the sum, and the payment below would then be refused.
    EXPECT_EQ(wallet::count_coins(odd), 10);
    EXPECT_TRUE(wallet::pay(odd, 10, rng));
    EXPECT_EQ(odd[Key(10)].as_int(), 0);
}

// Over many wallets and amounts, paying moves exactly the amount and adding
// credits exactly the amount: no coin is created or lost on the way.
TEST(Wallet, ArithmeticNeverCreatesOrLosesMoney) {
    Rng rng(20260101);
    for (int round = 0; round < 3000; ++round) {
        Dictionary w = wallet::get_coin_list();
        // Every seventh round starts with an empty wallet, which can pay 0 and nothing else.
        for (auto& [denom, count] : w) count = Variant(rng.randi_range(0, round % 7 == 0 ? 0 : 6));
        const int64_t total = wallet::count_coins(w);
        // Going up to 200 above the total makes refusals part of the run, where the sum must stay
        // as it was.
        const int64_t amount = rng.randi_range(0, total + 200);
        const bool paid = wallet::pay(w, amount, rng);
        EXPECT_EQ(paid, amount <= total);
        EXPECT_EQ(wallet::count_coins(w), paid ? total - amount : total);
        for (const auto& [denom, count] : w) EXPECT_GE(count.as_int(), 0);

        const int64_t credit = rng.randi_range(0, 60000);
        const int64_t before = wallet::count_coins(w);
        // merge_amounts adds to the counts already in w, so the sum must grow by the credit alone.
        wallet::merge_amounts(w, wallet::get_random_wallet(credit, rng));
        EXPECT_EQ(wallet::count_coins(w), before + credit);
        EXPECT_EQ(w[Key(13)].as_int() >= 0, true);
    }
}

TEST(Wallet, GlobalsWorkOnTheRecordsWallet) {
    // Declared before the Headless, so it exists while the game is built and is destroyed after
    // it.
    FixedEntropy entropy;
    model_test::Headless h;
    Model& model = h.model;
    Globals& g = model.globals();
    EXPECT_EQ(g.count_wallet(), 100);
    const Variant before = g.game_data["wallet"];
    {
        LogCapture log;
        EXPECT_FALSE(g.reduct_wallet(101));
        EXPECT_FALSE(g.reduct_wallet(-1));
        g.add_wallet(-5);
        EXPECT_TRUE(log.contains("negative"));
    }
    EXPECT_EQ(g.game_data["wallet"], before);
    // Adding 0 is allowed and must not change a single coin.
    g.add_wallet(0);
    EXPECT_EQ(g.game_data["wallet"], before);
    EXPECT_TRUE(g.reduct_wallet(30));
    EXPECT_EQ(g.count_wallet(), 70);
    g.add_wallet(1234);
    EXPECT_EQ(g.count_wallet(), 1304);
    // A record whose wallet went missing pays nothing and crashes nothing.
    g.game_data.edit_dict().erase("wallet");
    LogCapture log;
    EXPECT_EQ(g.count_wallet(), 0);
    EXPECT_FALSE(g.reduct_wallet(10));
}

namespace {

// A denomination without a row counts as 0, so sparse and full coin lists can be compared alike.
int64_t count_of(const Dictionary& d, int64_t denom) {
    const Variant* v = d.find(Key(denom));
    return v ? v->as_int() : 0;
}

// The coins of a list with a count above 0, in key order.
Entries nonzero(const Dictionary& d) {
    Entries out;
    // Walking the denominations instead of d gives a fixed order and passes over keys that are no
    // coin.
    for (int64_t denom : wallet::denominations())
        if (count_of(d, denom) > 0) out.emplace_back(denom, count_of(d, denom));
    return out;
}

}  // namespace

TEST(Wallet, ExchangeGivesTheRequestAndTheRestAsChange) {
    struct Case {
        Entries inserted;
        int64_t hundreds, five_hundreds;
        Entries result;
    };
    // The result holds the requested coins and the change together. In the third case 5020 yen
    // went in for one 100; the remaining 4920 come back as four 1000s, a 500, four 100s and two
    // 10s, which makes five 100s in all.
    const Case cases[] = {
        {{{1000, 1}}, 0, 1, {{500, 2}}},
        {{{100, 5}, {10, 3}}, 0, 1, {{10, 3}, {500, 1}}},
        {{{5000, 1}, {10, 2}}, 1, 0, {{10, 2}, {100, 5}, {500, 1}, {1000, 4}}},
        // 101 as seven 13s and a 10: the 13s pay, and the change holds none.
        {{{13, 7}, {10, 1}}, 1, 0, {{1, 1}, {100, 1}}},
        {{{50, 2}, {1, 3}}, 1, 0, {{1, 3}, {100, 1}}},
        {{{500, 1}}, 5, 0, {{100, 5}}},
    };
    for (const Case& c : cases) {
        Dictionary in = wallet::get_coin_list();
        for (auto [d, n] : c.inserted) in[Key(d)] = Variant(n);
        const Dictionary out = wallet::exchange_coins(in, c.hundreds, c.five_hundreds, wallet::count_coins(in));
        EXPECT_EQ(nonzero(out), c.result) << Variant(in).to_string();
    }
}

TEST(Wallet, ExchangeNeverCreatesOrLosesYenAndChangeHoldsNoThirteen) {
    Rng rng(1313);
    for (int round = 0; round < 5000; ++round) {
        Dictionary in = wallet::get_coin_list();
        // Every third round allows up to 9 of each coin, the others up to 2, so both full and
        // sparse inputs occur.
        for (auto& [denom, count] : in) count = Variant(rng.randi_range(0, round % 3 == 0 ? 9 : 2));
        const int64_t amount = wallet::count_coins(in);
        // Any request the counters allow: worth at most what went in.
        const int64_t fives = rng.randi_range(0, amount / 500);
        // The 500s are taken off first: with 1230 yen and one 500 requested, 730 remain and allow
        // at most seven 100s.
        const int64_t hundreds = rng.randi_range(0, (amount - 500 * fives) / 100);
        // A request for no coins is skipped; any amount below 100 ends here.
        if (hundreds + fives == 0) continue;
        const Dictionary out = wallet::exchange_coins(in, hundreds, fives, amount);
        ASSERT_EQ(wallet::count_coins(out), amount) << Variant(in).to_string();
        // These are lower bounds because the change may add more 100s and 500s to those requested.
        EXPECT_GE(count_of(out, 100), hundreds);
        EXPECT_GE(count_of(out, 500), fives);
        // A 13 comes back only as one that went in.
        EXPECT_LE(count_of(out, 13), count_of(in, 13));
        for (const auto& [denom, count] : out) ASSERT_GE(count.as_int(), 0);
        EXPECT_EQ(count_of(wallet::count_denominations(rng.randi_range(0, 100000)), 13), 0);
    }
}
