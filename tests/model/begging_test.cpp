// The begging rules: who passes, what an arrival gives by form, street and
// time on the street, the begging box's daily foods and the wrap up.
#include <gtest/gtest.h>

#include "model/begging.hpp"
#include "model/progress_facts.hpp"
#include "model/wallet.hpp"
#include "support/draw_tree.hpp"
#include "headless.hpp"

namespace rudoz {
namespace {

using begging::ArrivalCoins;
using begging::Draws;
using test::enumerate_odds;
using test::Fraction;

// The odds of the first coin of an arrival.
std::map<int64_t, Fraction> first_coin_odds(const std::string& street, const std::string& tier, int64_t secs,
                                            bool freecoin) {
    return enumerate_odds<int64_t>([&](Draws& d) {
        return begging::new_random_coin(d, street, tier, secs, freecoin).coins.front();
    }, 3);  // the period, the draw and the pick between coins
}

TEST(BeggingCoins, OrdinaryCoinOddsOnAStreet) {
    // tier3 forms: draw 0 is a big coin (500 or 1000), no free coin in the first minute.
    const auto odds = first_coin_odds("main", "tier3", 10, true);
    EXPECT_EQ(odds.at(500), Fraction(1, 202));
    EXPECT_EQ(odds.at(1000), Fraction(1, 202));
    EXPECT_EQ(odds.at(100), Fraction(4, 101));
    EXPECT_EQ(odds.at(50), Fraction(25, 101));
    EXPECT_EQ(odds.at(10), Fraction(40, 101));
    EXPECT_EQ(odds.at(1), Fraction(31, 202));
    EXPECT_EQ(odds.at(5), Fraction(31, 202));
}

TEST(BeggingCoins, NightclubOdds) {
    const auto odds = first_coin_odds("nightclub", "tier6", 0, true);
    EXPECT_EQ(odds.at(10000), Fraction(10, 101));
    EXPECT_EQ(odds.at(100), Fraction(20, 101));
    EXPECT_EQ(odds.at(50), Fraction(20, 101));
    EXPECT_EQ(odds.at(10), Fraction(20, 101));
    EXPECT_EQ(odds.at(1), Fraction(31, 202));
    EXPECT_EQ(odds.at(5), Fraction(31, 202));
}

TEST(BeggingCoins, BaseFormNeverGetsABigCoin) {
    for (const char* street : {"main", "nightclub", "dark"})
        for (int64_t secs : {0, 60, 200}) {
            const auto odds = first_coin_odds(street, "tier1", secs, true);
            for (const auto& [coin, p] : odds) EXPECT_LE(coin, 100) << street << " at " << secs;
        }
    // The base form's big-coin draws fall back to 1 or 5.
    EXPECT_EQ(first_coin_odds("main", "tier1", 0, true).at(1), Fraction(32, 202));
    EXPECT_EQ(first_coin_odds("nightclub", "tier1", 0, true).at(5), Fraction(41, 202));
}

TEST(BeggingCoins, BigCoinListsByTier) {
    const std::vector<std::pair<const char*, std::vector<int64_t>>> table = {
        {"tier1", {}},           {"tier2", {500}},  {"tier3", {500, 1000}}, {"tier4", {1000, 5000}},
        {"tier5", {5000}},       {"tier6", {10000}}, {"bogus", {}}};
    for (const auto& [tier, list] : table) EXPECT_EQ(begging::big_coin_list(tier), list) << tier;
}

TEST(BeggingCoins, FreeBigCoinFromTheFirstWholeMinute) {
    // Under a minute: never free. From minute 1 the period 1 always fits, so at least 1 in 3.
    auto free_odds = [](int64_t secs, bool freecoin) {
        return enumerate_odds<bool>([&](Draws& d) {
            return begging::new_random_coin(d, "busy", "tier4", secs, freecoin).free_coin;
        }, 1);  // only the period decides
    };
    EXPECT_FALSE(free_odds(59, true).count(true));
    EXPECT_EQ(free_odds(60, true).at(true), Fraction(1, 3));
    EXPECT_EQ(free_odds(120, true).at(true), Fraction(2, 3));  // periods 1 and 2
    EXPECT_EQ(free_odds(360, true).at(true), Fraction(1, 1));  // 6 minutes: every period
    EXPECT_FALSE(free_odds(360, false).count(true));           // the wait has not ended
    // A free coin replaces the ordinary coin and the bonus: one big coin, nothing else.
    test::ScriptedDraws d({1, 1});  // period 1, then the second big coin
    const ArrivalCoins got = begging::new_random_coin(d, "busy", "tier4", 400, true);
    EXPECT_TRUE(got.free_coin);
    EXPECT_EQ(got.coins, std::vector<int64_t>{5000});
    EXPECT_EQ(d.used(), 2u);
}

TEST(BeggingCoins, IsModularMinute) {
    EXPECT_FALSE(begging::is_modular_minute(59, 1));
    EXPECT_TRUE(begging::is_modular_minute(60, 1));
    EXPECT_FALSE(begging::is_modular_minute(119, 2));
    EXPECT_TRUE(begging::is_modular_minute(180, 3));
    EXPECT_FALSE(begging::is_modular_minute(180, 0));
}

TEST(BeggingCoins, BonusFrom36Seconds) {
    // The draws: period, coin draw 50 (a 10), then at 36 s the bonus count 30 (one coin) and its pick.
    test::ScriptedDraws at35({1, 50, 30, 0});
    EXPECT_EQ(begging::new_random_coin(at35, "mall", "tier1", 35, false).coins, std::vector<int64_t>{10});
    test::ScriptedDraws at36({1, 50, 30, 0});
    EXPECT_EQ(begging::new_random_coin(at36, "mall", "tier1", 36, false).coins, (std::vector<int64_t>{10, 1}));

    const auto count = enumerate_odds<int64_t>(begging::bonus_count);
    EXPECT_EQ(count.at(0), Fraction(32, 101));
    EXPECT_EQ(count.at(1), Fraction(44, 101));
    EXPECT_EQ(count.at(2), Fraction(15, 101));
    EXPECT_EQ(count.at(3), Fraction(9, 101));
    EXPECT_EQ(count.at(4), Fraction(1, 101));
    const auto coin = enumerate_odds<int64_t>(begging::bonus_coin);
    EXPECT_EQ(coin.at(1), Fraction(28, 52));
    EXPECT_EQ(coin.at(5), Fraction(14, 52));
    EXPECT_EQ(coin.at(10), Fraction(7, 52));
    EXPECT_EQ(coin.at(50), Fraction(2, 52));
    EXPECT_EQ(coin.at(100), Fraction(1, 52));
}

TEST(BeggingStreets, WalkerOddsPerTick) {
    const std::vector<std::pair<const char*, Fraction>> table = {
        {"main", {1, 3}}, {"mall", {1, 2}}, {"empty", {1, 4}}, {"busy", {1, 2}}, {"nightclub", {1, 3}},
        {"dark", {1, 21}}, {"machine", {0, 1}}};
    for (const auto& [street, p] : table) {
        const auto odds = enumerate_odds<bool>([&](Draws& d) { return begging::walker_due(d, street); });
        EXPECT_EQ(odds.count(true) ? odds.at(true) : Fraction(0, 1), p) << street;
    }
    EXPECT_DOUBLE_EQ(begging::area_details("empty")->period, 1.5);
    EXPECT_FALSE(begging::area_details("dark"));
}

TEST(BeggingBox, GiftOddsWithAndWithoutTheBox) {
    auto odds = [](bool walker, bool box, int64_t left) {
        return enumerate_odds<begging::Gift>([&](Draws& d) { return begging::arrival_gift(d, walker, box, left); });
    };
    const auto with_box = odds(true, true, 3);
    EXPECT_EQ(with_box.at(begging::Gift::Coins), Fraction(2, 7));
    EXPECT_EQ(with_box.at(begging::Gift::Food), Fraction(1, 21));
    const auto no_box = odds(true, false, 3);
    EXPECT_EQ(no_box.at(begging::Gift::Coins), Fraction(1, 3));
    EXPECT_FALSE(no_box.count(begging::Gift::Food));
    // None left today: the food becomes coins.
    EXPECT_EQ(odds(true, true, 0).at(begging::Gift::Coins), Fraction(1, 3));
    // An area that is no passer-by gives nothing.
    EXPECT_EQ(odds(false, true, 3).at(begging::Gift::None), Fraction(1, 1));
}

TEST(BeggingCup, TotalAndMissingEntries) {
    model_test::Headless h;
    Variant& record = h.globals.game_data;
    record.edit_dict().erase("food_drop_perday");
    EXPECT_EQ(begging::foods_left(record), 3);
    record.edit("can_coins").edit_dict().erase("mall");
    Dictionary& cup = begging::cup_of(record, "mall");
    EXPECT_EQ(cup.size(), wallet::get_coin_list().size());
    cup[Key(10)] = Variant(int64_t(25));
    EXPECT_EQ(begging::cup_total(begging::cup_of(record, "mall")), 250);
}

TEST(BeggingCup, WrapUpMovesExactlyTheCup) {
    model_test::Headless h;
    Variant& record = h.globals.game_data;
    const int64_t before = h.globals.count_wallet();
    Dictionary& cup = begging::cup_of(record, "busy");
    cup[Key(10)] = Variant(int64_t(3));
    cup[Key(500)] = Variant(int64_t(1));
    begging::cup_of(record, "main")[Key(100)] = Variant(int64_t(2));  // another street's cup stays
    h.progression.other_data.edit_dict().erase(facts::WALLET);

    const Dictionary moved = begging::wrap_up(h.globals, h.progression, "busy");
    EXPECT_EQ(wallet::count_coins(moved), 530);
    EXPECT_EQ(h.globals.count_wallet(), before + 530);
    EXPECT_EQ(facts::coin_total(h.progression.other_data, facts::WALLET), 530);
    EXPECT_EQ(h.progression.other_data[facts::WALLET].size(), wallet::get_coin_list().size());
    EXPECT_EQ(begging::cup_total(begging::cup_of(record, "busy")), 0);
    EXPECT_EQ(begging::cup_total(begging::cup_of(record, "main")), 200);

    // A second wrap up of the now empty cup changes nothing.
    begging::wrap_up(h.globals, h.progression, "busy");
    EXPECT_EQ(h.globals.count_wallet(), before + 530);
    EXPECT_EQ(facts::coin_total(h.progression.other_data, facts::WALLET), 530);
}

}  // namespace
}  // namespace rudoz
