/*
 * Checks the facts helpers on bare Variant dictionaries, with no game running. The writers create
 * an entry on first use and replace one whose type does not fit, while the readers answer false or
 * 0 for an absent entry and leave the dictionary as it was.
 */
#include <gtest/gtest.h>

#include "model/progress_facts.hpp"

using namespace rudoz;

TEST(ProgressFacts, WritersCreateTheirKeysWhenMissing) {
    Variant other = Dictionary{{"notes", Dictionary{{1, "line"}}}};
    facts::add_unique(other, facts::FIRST_REACTION, "youngboy");
    facts::add_unique(other, facts::FIRST_REACTION, "oldwoman");
    facts::add_unique(other, facts::FIRST_REACTION, "youngboy");
    EXPECT_EQ(other[facts::FIRST_REACTION], Variant::array({"youngboy", "oldwoman"}));
    EXPECT_TRUE(facts::contains(other, facts::FIRST_REACTION, "oldwoman"));
    EXPECT_FALSE(facts::contains(other, facts::MAP_UNLOCKS, "oldwoman"));
    EXPECT_EQ(facts::add_count(other, facts::DEATH_STARVE), 1);
    EXPECT_EQ(facts::add_count(other, facts::DEATH_STARVE), 2);
    EXPECT_EQ(facts::count(other, facts::POLICE_END), 0);
    // The key list shows that the order of first writing is kept and that asking for MAP_UNLOCKS
    // and POLICE_END added nothing.
    std::vector<std::string> keys;
    for (const auto& k : other.dict().keys()) keys.push_back(k.as_string());
    EXPECT_EQ(keys, (std::vector<std::string>{"notes", "first_reaction", "death_starve"}));
    EXPECT_EQ(other["notes"][1], Variant("line"));
}

TEST(ProgressFacts, CoinsAddUpPerDenomination) {
    Variant other = Dictionary{};
    EXPECT_EQ(facts::coin_total(other, facts::WALLET), 0);
    facts::add_coins(other, facts::WALLET, Dictionary{{100, 2}, {5, 1}});
    facts::add_coins(other, facts::WALLET, Dictionary{{100, 1}, {13, 1}});
    // Eleven denominations are present although only 100, 5 and 13 were added; 3 x 100 + 5 + 13 =
    // 318.
    EXPECT_EQ(other[facts::WALLET].size(), 11u);
    EXPECT_EQ(other[facts::WALLET][100], Variant(3));
    EXPECT_EQ(facts::coin_total(other, facts::WALLET), 318);
    EXPECT_EQ(facts::coin_total(other, facts::SPENT), 0);
}

TEST(ProgressFacts, TradesAndDamagedEntries) {
    // All three entries have the wrong type; the first write to each one starts it afresh instead
    // of failing.
    Variant other = Dictionary{{"npctrades", "garbage"}, {"playtime", "soon"}, {"formindex", 4}};
    const Variant bbq = Variant::array({100, "barbecue", Dictionary{}});
    facts::add_npc_trade(other, "pregnant", bbq);
    facts::add_npc_trade(other, "pregnant", bbq);  // two gifts of the same food are two gifts
    EXPECT_EQ(other[facts::NPCTRADES]["pregnant"].size(), 2u);
    // "soon" is no number and counts as 0, so adding 5 gives 5.
    EXPECT_EQ(facts::add_count(other, facts::PLAYTIME, 5), 5);
    facts::add_unique(other, facts::FORMINDEX, "healthy0");
    EXPECT_EQ(other[facts::FORMINDEX], Variant::array({"healthy0"}));
    Variant none;  // no store at all yet
    facts::add_unique(none, facts::FOOD, "barbecue");
    EXPECT_TRUE(facts::contains(none, facts::FOOD, "barbecue"));
}
