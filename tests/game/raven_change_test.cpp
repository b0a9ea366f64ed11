// The raven's coin change: the payment rules as the raven counts them, and
// the scene through its own clicks (ordering, refusing, Nevermind, the large
// coin the next day, feeding two foods a day).
#include <gtest/gtest.h>

#include "engine/standins/skeleton_sprite.hpp"
#include "game/coins/coin_changer.hpp"
#include "game/coins/raven_change.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/digest.hpp"
#include "model/wallet.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

// Starts from the wallet's own coin list, so a test names only the coins it cares about and the
// other denominations keep their entries.
Dictionary coins(std::initializer_list<std::pair<int64_t, int64_t>> list) {
    Dictionary w = wallet::get_coin_list();
    for (auto [d, n] : list) w[Key(d)] = Variant(n);
    return w;
}

// Only the denominations with coins, for comparing payments.
Dictionary held(const Dictionary& c) {
    Dictionary out;
    for (const auto& [d, n] : c)
        if (n.as_int() > 0) out[d] = n;
    return out;
}

TEST(RavenChange, PaymentsAsTheRavenCountsThem) {
    struct Case {
        const char* what;
        Dictionary wallet;
        int64_t amount;
        Dictionary paid;
    };
    // Coins are taken from the small end until the amount is reached, then the excess is given
    // back where coins allow. First case: 50 + 200 + 1,000 = 1,250, and the 250 too much returns
    // as two 100s and the 50. Second: 77 × 13 = 1,001, and there is no 1 to return. Third: 3 + 10
    // + 130 = 143, then 86 tens make 1,003, and the three 1s go back. Fourth: fifty 100s already
    // make 5,000, so no 1,000 is touched.
    const Case cases[] = {
        {"the small coins are taken first and given back", coins({{50, 1}, {100, 2}, {500, 2}}), 1000,
         held(coins({{500, 2}}))},
        {"an overshoot no coin can give back stays paid", coins({{13, 77}}), 1000, held(coins({{13, 77}}))},
        {"13s after the 1s and 5s, before any 10", coins({{1, 3}, {5, 2}, {13, 10}, {10, 100}}), 1000,
         held(coins({{5, 2}, {13, 10}, {10, 86}}))},
        {"the 100s before the 1000s, in key order", coins({{1000, 4}, {100, 50}}), 5000, held(coins({{100, 50}}))},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(raven::enough_money(c.wallet, c.amount)) << c.what;
        // change_money takes the coins out of the wallet it is given, so it works on a copy and
        // the case's own wallet stays as the measure for the balance below.
        Dictionary w = c.wallet;
        const Dictionary paid = raven::change_money(w, c.amount);
        EXPECT_EQ(held(paid), c.paid) << c.what;
        EXPECT_EQ(wallet::count_coins(w), wallet::count_coins(c.wallet) - wallet::count_coins(paid)) << c.what;
    }
}

TEST(RavenChange, CoinsAsLargeAsTheAmountDoNotCount) {
    // 4 + 15 + 30 + 50 + 900 = 999. The 1,000 coin is as large as the amount and is left out,
    // although the purse would reach 1,999 with it.
    const Dictionary purse = coins({{1, 4}, {5, 3}, {10, 3}, {50, 1}, {100, 9}, {1000, 1}});  // 999 below 1,000
    Dictionary w = purse;
    EXPECT_FALSE(raven::enough_money(w, 1000));
    // An empty payment means refusal, and the purse must then be unchanged down to the last coin.
    EXPECT_TRUE(raven::change_money(w, 1000).empty());
    EXPECT_EQ(w, purse);
}

TEST(RavenChange, TheDueAmountIsOneCoinOfIt) {
    for (int64_t amount : {1000, 5000, 10000, 50000})
        EXPECT_EQ(held(raven::value_denom(amount)), held(coins({{amount, 1}}))) << amount;
}

TEST(RavenChange, ASavedOrderIsReadWithinBounds) {
    struct Case {
        const char* what;
        Variant saved;
        bool order;
    };
    // An order is a list of two: the amount, then the day it is due.
    const Case cases[] = {
        {"no order", Variant(Array{}), false},
        {"a missing key", Variant(), false},
        {"an order", Variant::array({5000, 4}), true},
        {"an amount the raven never takes", Variant::array({777, 4}), false},
        {"a day out of range", Variant::array({1000, -2}), false},
        {"no list", Variant("soon"), false},
        {"three elements", Variant::array({1000, 4, 1}), false},
    };
    for (const Case& c : cases) {
        Variant record = Dictionary{};
        // A null case leaves the key out altogether, so it tests an absent entry and not a stored
        // null.
        if (!c.saved.is_null()) record.set("pending_change", c.saved);
        EXPECT_EQ(raven::read_order(record).has_value(), c.order) << c.what;
    }
}

struct RavenScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    // Null as soon as another scene is current, which is how a test sees that the raven's scene
    // has been left.
    CoinChanger* raven() { return dynamic_cast<CoinChanger*>(m.tree().current_scene()); }
    DialogueUi* box() { return m.node<DialogueUi>("dialogue_ui"); }
    int64_t count(int64_t d) { return m.record()["wallet"][Key(d)].as_int(); }
    const Variant& order() { return m.record()["pending_change"]; }
    // The day is set before the scene opens, because the scene settles on opening whether the
    // raven is there. A failed ASSERT in here returns from this helper only, not from the calling
    // test.
    void enter(int64_t day) {
        m.running_game();
        m.model().progression().DAY = day;
        ASSERT_NE(m.go(CoinChanger::SCENE), nullptr);
        ASSERT_NE(raven(), nullptr);
    }
    // Clicks through the talk until it shows its choices or closes.
    void read_on() {
        // A second per round lets the line be written out before the click. The limit of twenty
        // rounds keeps a talk that never moves on from hanging the test.
        for (int i = 0; i < 20 && box()->active() && !box()->choosing(); ++i) {
            m.seconds(1.0);
            m.run->click(box()->base_click());
            m.tree().step_frames(1);
        }
        m.seconds(0.2);
    }
    // Choice 1 orders 1,000 and choice 5 is Nevermind. The talk must have reached its choices, so
    // read_on() comes before the click.
    void choose(int n) {
        m.click("raven");
        read_on();
        ASSERT_TRUE(box()->choosing());
        m.run->click(box()->choice(n));
        m.tree().step_frames(2);
    }
};

// The purse counts 1,250 without its 1,000 coin. The 250 too much goes back as two 100s and the
// 50, so only the two 500s are spent. Ordered on day 4, the coin is due on 4 + 1 = 5.
TEST_F(RavenScene, AThousandOrderedOnDayFourIsPaidOnDayFive) {
    m.set_wallet({{50, 1}, {100, 2}, {500, 2}, {1000, 1}});
    enter(4);
    EXPECT_TRUE(raven()->raven_shown());
    EXPECT_NE(m.globals().curr_loc, "raven") << "the raven's scene is no place of its own";
    choose(1);
    // The order is taken as the raven answers.
    EXPECT_EQ(order(), Variant::array({1000, 5}));
    EXPECT_EQ(count(500), 0);
    EXPECT_EQ(count(100), 2);
    EXPECT_EQ(count(50), 1);
    EXPECT_EQ(count(1000), 1);
    // It flies off at the end of its lines and the scene leaves.
    read_on();
    m.seconds(0.5);  // the fade, then the first flight
    EXPECT_TRUE(m.node<SkeletonSprite>("flyingscene/raven_flying_s1")->visible());
    m.seconds(3.0);
    m.run->settle();
    EXPECT_EQ(raven(), nullptr);

    // Still day four: the raven is away.
    m.go(CoinChanger::SCENE);
    EXPECT_FALSE(raven()->raven_shown());

    // Day five: it is back and hands over one 1,000-yen coin.
    m.model().progression().DAY = 5;
    m.go(CoinChanger::SCENE);
    ASSERT_TRUE(raven()->raven_shown());
    m.click("raven");
    read_on();
    EXPECT_TRUE(raven()->pending);
    EXPECT_EQ(held(raven()->trade_wallet), held(coins({{1000, 1}})));
    m.seconds(0.5);
    m.click("change/Panel/Claim");
    // One coin was never spent and one has just been claimed. Only the claim adds the coin and
    // clears the order; until then both wait in the scene.
    EXPECT_EQ(count(1000), 2);
    EXPECT_EQ(order(), Variant(Array{}));
    EXPECT_FALSE(raven()->pending);
}

TEST_F(RavenScene, AnOrderTheWalletCannotCoverChangesNothing) {
    // 900 + 90 = 990, and the 1,000 coin does not count, so the order falls short by 10.
    m.set_wallet({{100, 9}, {10, 9}, {1000, 1}});
    enter(2);
    const Variant before = m.record()["wallet"];
    choose(1);
    EXPECT_TRUE(box()->active()) << "the raven says it is not enough";
    read_on();
    EXPECT_EQ(m.record()["wallet"], before);
    EXPECT_EQ(order(), Variant(Array{}));
    EXPECT_TRUE(raven()->raven_shown());
    EXPECT_NE(raven(), nullptr);
}

TEST_F(RavenScene, NevermindPlaysTheFarewellOnceAndTakesNothing) {
    // 3,000 would cover an order, so an untouched purse comes from the choice and not from a lack
    // of money.
    m.set_wallet({{100, 30}});
    enter(2);
    choose(5);
    EXPECT_TRUE(box()->active()) << "the farewell";
    read_on();
    EXPECT_FALSE(box()->active()) << "and nothing after it";
    EXPECT_EQ(count(100), 30);
    EXPECT_EQ(order(), Variant(Array{}));
}

TEST_F(RavenScene, AnOrderOfNothingShowsErrorAndTakesNewOrders) {
    m.set_wallet({{100, 12}});
    // 777 is no amount the raven takes. Opening the scene drops such an order with a notice, pays
    // nothing out and leaves the raven free for a new one.
    m.record().set("pending_change", Variant::array({777, 3}));
    enter(4);
    auto* notice = m.node<ActionBox>("action_box");
    EXPECT_TRUE(notice->showing);
    EXPECT_EQ(order(), Variant(Array{}));
    EXPECT_EQ(count(100), 12);
    EXPECT_TRUE(raven()->raven_shown());
    // The notice is closed first, then the raven is clicked. The new order takes ten of the twelve
    // 100s.
    m.click("action_box/Panel/Frame/Decline2");
    choose(1);
    EXPECT_EQ(order(), Variant::array({1000, 5}));
    EXPECT_EQ(count(100), 2);
}

TEST_F(RavenScene, TheRavenEatsTwoFoodsADay) {
    enter(3);
    for (int i = 0; i < 3; ++i) m.record().edit("inventory").edit_arr().push_back(m.model().vender().get_new_item("banana"));
    m.click("HUD/inventory2");
    m.seconds(0.6);
    auto* panel = m.node<ConsumptionSystem>("consumption_system");
    for (int food = 1; food <= 3; ++food) {
        // Fetched anew each round, since an eaten banana changes the gallery. The third round
        // still finds a cell, because the refusal comes only on trying to feed it.
        ASSERT_FALSE(panel->gallery()->cells().empty());
        m.run->click(panel->gallery()->cells().front()->button());
        m.tree().step_frames(1);
        m.run->click(panel->viewer()->consume_button());
        m.tree().step_frames(2);
    }
    // The raven's count for the day stops at 2, so the third banana is refused with a notice and
    // not used up.
    EXPECT_EQ(m.record()["animal_unavailable"]["raven"].as_int(), 2);
    EXPECT_EQ(m.record()["inventory"].size(), 1u) << "the third stays";
    EXPECT_TRUE(m.model().digest().queue_data().empty()) << "a gift feeds nobody but the raven";
    auto* notice = m.node<ActionBox>("action_box");
    EXPECT_TRUE(notice->showing);
}

}  // namespace
}  // namespace rudoz::test
