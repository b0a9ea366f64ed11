// The coin merger through its own buttons and the exchange popup: what the
// tray holds after exchanges, the claim into the wallet, and the tray across
// leaving, saving and continuing.
#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"
#include "engine/ui/label.hpp"
#include "game/coins/coin_merger.hpp"
#include "game/widgets/coin_trade.hpp"
#include "model/save.hpp"
#include "model/wallet.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

// Takes coins through the merger: from the wallet into the exchange popup, from there as new coins
// into the tray, and by the claim back into the wallet. The tray lives in the game record as
// merger_queue, so it outlasts the scene, while the amount label tells only of the last exchange
// since entering. The scene tests start a running game and prepare the record before entering,
// because the scene takes up the tray on entry. The waits let the popup slide and the coins land
// before the next step.
constexpr const char* MERGER = "game/coin_merger";

struct MergerScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    CoinMerger* merger() { return dynamic_cast<CoinMerger*>(m.tree().current_scene()); }
    int64_t count(int64_t d) { return m.record()["wallet"][Key(d)].as_int(); }
    int64_t tray(int64_t d) { return m.record()["merger_queue"][Key(d)].as_int(); }
    std::string shown() { return m.node<Label>("machine/amount")->text(); }

    // One exchange by hand: the slot, one coin of each listed value by its
    // button, the requested 100s and 500s, Confirm.
    void exchange(const std::vector<int64_t>& coins, int hundreds, int fives) {
        // The coins are paid in one at a time, with a wait after each. The 100s and 500s asked for
        // are only part of the result: what they do not cover comes back in other coins or more of
        // the same, as the second 500 for a 1000 shows.
        m.click("machine/Buttons/slot");
        m.seconds(0.6);
        for (int64_t d : coins) {
            m.click("CoinTrade/CoinButtons/" + std::to_string(d));
            m.seconds(0.4);
        }
        for (int i = 0; i < hundreds; ++i) m.click("CoinTrade/CoinArea/100/add");
        for (int i = 0; i < fives; ++i) m.click("CoinTrade/CoinArea/500/add");
        m.click("CoinTrade/CoinArea/Confirm");
        m.seconds(0.6);  // the popup slides out, the coins land
    }
};

// The 1000 leaves the wallet at the exchange, so only 2 x 10 = 20 remain there while two 500s lie
// in the tray. The claim adds them up to 1020, the sum at the start, and empties the tray, the
// label and the saved queue.
TEST_F(MergerScene, AThousandForAFiveHundredDropsTwoFiveHundredsThatTheClaimPays) {
    m.running_game();
    m.set_wallet({{1000, 1}, {10, 2}});
    ASSERT_NE(m.go(MERGER), nullptr);
    ASSERT_NE(merger(), nullptr);
    EXPECT_EQ(m.globals().curr_loc, "coinmerge");
    EXPECT_EQ(shown(), "0");

    exchange({1000}, 0, 1);
    EXPECT_EQ(count(1000), 0);
    EXPECT_EQ(tray(500), 2);
    EXPECT_EQ(merger()->tray_coin_count(), 2u);
    EXPECT_EQ(shown(), "1000");
    EXPECT_EQ(m.wallet_total(), 20) << "the coins wait in the tray";

    m.click("machine/Buttons/claim");
    EXPECT_EQ(count(500), 2);
    EXPECT_EQ(count(1000), 0);
    EXPECT_EQ(m.wallet_total(), 1020) << "the exchange costs nothing";
    EXPECT_EQ(wallet::count_coins(m.record()["merger_queue"].dict()), 0);
    EXPECT_EQ(merger()->tray_coin_count(), 0u);
    EXPECT_EQ(shown(), "0");
}

// The second exchange pays in 5 x 100 + 3 x 10 = 530 and gets a 500 and three 10s. The tray adds
// up, to three 500s, but the label shows 530 and not 1530. The claim then pays both exchanges at
// once.
TEST_F(MergerScene, TwoExchangesWaitTogetherAndTheLabelShowsTheLast) {
    m.running_game();
    m.set_wallet({{1000, 1}, {100, 5}, {10, 3}});
    m.go(MERGER);
    exchange({1000}, 0, 1);
    exchange({100, 100, 100, 100, 100, 10, 10, 10}, 0, 1);
    EXPECT_EQ(tray(500), 3);
    EXPECT_EQ(tray(10), 3);
    EXPECT_EQ(shown(), "530");
    m.click("machine/Buttons/claim");
    EXPECT_EQ(count(500), 3);
    EXPECT_EQ(count(10), 3);
    EXPECT_EQ(count(100), 0);
    EXPECT_EQ(m.wallet_total(), 1530);
}

TEST_F(MergerScene, TheTraySurvivesLeavingSavingAndContinuing) {
    m.running_game();
    m.set_wallet({{1000, 1}});
    m.go(MERGER);
    exchange({1000}, 0, 1);

    // The left arrow leads to the map and writes the save there.
    m.click("UI/left");
    // Gives the change of scene and the save on the map time to finish before the run is started
    // anew.
    m.seconds(2.0);
    ASSERT_NE(m.map(), nullptr);
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(tray(500), 2);
    m.running_game();
    m.go(MERGER);
    m.seconds(0.5);
    EXPECT_EQ(merger()->tray_coin_count(), 2u) << "the same coins fall into the tray again";
    // The label does not count coins restored from the save: no exchange has been made since
    // entering, so it stays at 0 with 1000 yen in the tray.
    EXPECT_EQ(shown(), "0");
    m.click("machine/Buttons/claim");
    EXPECT_EQ(count(500), 2);
}

// The merger's own path must be accepted as a place to continue from, although leaving by the
// arrow saves on the map.
TEST_F(MergerScene, ASaveWrittenAtTheMergerContinuesThere) {
    m.running_game();
    m.go(MERGER);
    ASSERT_TRUE(Save::of(m.tree())->update_save());  // as the day change writes it
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(Save::of(m.tree())->continue_location(), MERGER);
}

// Claiming with no exchange made must leave the 50 yen and the label as they are.
TEST_F(MergerScene, AClaimOfAnEmptyTrayAddsNothing) {
    m.running_game();
    m.set_wallet({{50, 1}});
    m.go(MERGER);
    m.click("machine/Buttons/claim");
    EXPECT_EQ(m.wallet_total(), 50);
    EXPECT_EQ(shown(), "0");
}

// Closing without Confirm cancels the exchange: the 1000 already put in has to be back in the
// wallet, and no coin may fall into the tray.
TEST_F(MergerScene, ClosingThePopupGivesTheCoinsBackAndDropsNothing) {
    m.running_game();
    m.set_wallet({{1000, 1}});
    m.go(MERGER);
    m.click("machine/Buttons/slot");
    m.seconds(0.6);
    m.click("CoinTrade/CoinButtons/1000");
    m.seconds(0.4);
    m.click("CoinTrade/close");
    m.seconds(0.6);
    EXPECT_EQ(count(1000), 1);
    EXPECT_EQ(merger()->tray_coin_count(), 0u);
}

// The good tray makes 2 x 500 + 13 = 1013. Of the damaged one only the two 500s count: an unknown
// coin, a negative count, a text and a count above MAX_COUNT each add nothing. The too large count
// is dropped and not cut down to MAX_COUNT, or the total would exceed 1000.
TEST(MergerTray, ASavedTrayIsReadWithinBounds) {
    struct Case {
        const char* what;
        Variant saved;
        int64_t total;
    };
    Dictionary good = wallet::get_coin_list();
    good[Key(500)] = Variant(2);
    good[Key(13)] = Variant(1);
    Dictionary bad = wallet::get_coin_list();
    bad[Key(500)] = Variant(2);
    bad[Key(7)] = Variant(3);                            // no such coin
    bad[Key(100)] = Variant(-4);                         // negative
    bad[Key(10)] = Variant("many");                      // no number
    bad[Key(1)] = Variant(CoinMerger::MAX_COUNT + 1);    // damage
    const Case cases[] = {
        {"a missing tray (an older save)", Variant(), 0},
        {"a tray that is no coin list", Variant("coins"), 0},
        {"a good tray", Variant(good), 1013},
        {"only the sound counts of a damaged tray", Variant(bad), 1000},
    };
    for (const Case& c : cases) {
        Variant record = Dictionary{};
        // A null leaves the key out altogether, as in a record that never had a tray.
        if (!c.saved.is_null()) record.set("merger_queue", c.saved);
        const Dictionary read = CoinMerger::read_tray(record);
        EXPECT_EQ(wallet::count_coins(read), c.total) << c.what;
        // The result has an entry for each denomination, whatever was saved, so the unknown 7 is
        // gone and a missing tray still reads as a full list.
        EXPECT_EQ(read.size(), wallet::denominations().size()) << c.what;
    }
}

// Fills the tray through the record with eight coins of each of four values and checks that none
// is drawn over the lever.
TEST_F(MergerScene, TheTraysCoinsLieClearOfTheClaimLever) {
    m.running_game();
    Dictionary full = wallet::get_coin_list();
    for (int64_t d : {10, 100, 500, 5000}) full[Key(d)] = Variant(int64_t(8));
    m.record().set("merger_queue", Variant(full));
    ASSERT_NE(m.go(MERGER), nullptr);
    m.seconds(1.0);  // every coin has fallen
    auto* claim = m.node<Control>("machine/Buttons/claim");
    ASSERT_NE(claim, nullptr);
    const Rect2 lever = shown_rect(*claim);
    // A lever without any width could not overlap a coin, and the test would then prove nothing.
    ASSERT_GT(lever.size.x, 0);
    Node* tray = m.node<Node>(CoinMerger::TRAY);
    size_t coins = 0;
    for (Node* c : tray->children()) {
        auto* pic = c->get_node_as<Sprite>("PicBox");
        // Children of the tray without a PicBox are not coins and are passed over.
        if (!pic) continue;
        ++coins;
        const Rect2 r = pic->get_rect();
        // Two opposite corners are carried into global space, so the position and scale of the
        // coin and its parents count. Two are enough as long as the picture is not rotated.
        const Vector2 a = pic->global_transform().apply(r.position);
        const Vector2 b = pic->global_transform().apply(r.position + r.size);
        EXPECT_FALSE(Rect2(a, b - a).intersects(lever)) << "a coin at " << a.x << " lies under the claim lever";
    }
    // Makes sure that the loop met every coin the merger counts, and at least one, so the test
    // cannot pass on an empty tray.
    EXPECT_EQ(coins, merger()->tray_coin_count());
    EXPECT_GT(coins, 0u);
}

// The key is erased before entering, and the scene must write a tray with no coins back into the
// record, so that later exchanges and claims have one to work on.
TEST_F(MergerScene, AnOlderRecordWithoutATrayGetsAnEmptyOne) {
    m.running_game();
    m.record().edit_dict().erase(Key("merger_queue"));
    m.go(MERGER);
    ASSERT_TRUE(m.record()["merger_queue"].is_dict());
    EXPECT_EQ(wallet::count_coins(m.record()["merger_queue"].dict()), 0);
}

}  // namespace
}  // namespace rudoz::test
