// The coin slot panel by simulated drags and clicks: the layout limit, group
// inserts, the "insert" tutorial step, paying and developer mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/widgets/coin_slot.hpp"
#include "model/utilities.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

// Puts the coin slot panel on a stage and plays its host: the tests fill the wallet, open the
// panel, drag or click coins towards the slot and press Confirm, then compare the panel's
// counters, the wallet and the signals received. Amounts and tutorial keys gather in the two lists
// for the stage's whole life, so a test with several showings either expects the earlier entries
// too or clears the list first. Panel time moves only when a test advances the tree, which is how
// a coin can be caught in flight or a panel half closed.
struct SlotStage : CoinsStage {
    // Runs after the CoinsStage constructor has registered the widget types and opened the host,
    // which the scene's creation relies on.
    CoinSlot* slot = add<CoinSlot>(CoinSlot::SCENE);
    std::vector<int64_t> confirmed;
    std::vector<std::string> tutorials;
    bool charge = true;  // the host accepts every payment

    SlotStage() {
        // The wallet is charged from inside the signal, by the host and not by the press itself.
        // The amount is noted first, so the list shows what was confirmed whatever the charge
        // does.
        slot->confirmed.connect([this](int64_t a) {
            confirmed.push_back(a);
            if (charge) slot->update_global_wallet();
        });
        slot->tutorial.connect([this](std::string k) { tutorials.push_back(k); });
    }
    void open() {
        slot->show_coinslot();
        // Half a second of fake time lets the panel slide in, so that later clicks meet the
        // buttons at rest.
        tree.advance(0.5);
    }
    // Counts the coins lying out, not those owned: with forty tens in the wallet it returns
    // fifteen. The list is a snapshot, so fetch it again after an insertion rather than keep its
    // pointers.
    std::vector<Coin*> coins_of(int64_t d) const {
        std::vector<Coin*> out;
        for (Coin* c : slot->table_coins())
            if (c->value() == d) out.push_back(c);
        return out;
    }
    Vector2 slot_point() const { return centre(*slot->get_node_as<Control>("CoinArea/Slot")); }
    // Drags one coin of d into the slot and lets it land.
    void insert(int64_t d) {
        // A failed ASSERT leaves this helper only. The calling test runs on, so its own checks
        // must still catch the missing coin.
        auto coins = coins_of(d);
        ASSERT_FALSE(coins.empty()) << "no coin of " << d << " on the table";
        drag(coins.front(), slot_point());
        // The drag ends with the coin released over the slot; the amount is checked after this
        // wait, once the flight is over.
        tree.advance(0.4);
    }
    std::string label(const char* path) const { return slot->get_node_as<Label>(path)->text(); }
};

TEST(CoinSlot, LaysOutFifteenAndOneMorePerInsertion) {
    SlotStage s;
    s.set_wallet({{10, 40}, {5, 2}});
    s.open();
    EXPECT_EQ(s.coins_of(10).size(), 15u);
    EXPECT_EQ(s.coins_of(5).size(), 2u);
    // Forty tens less the fifteen laid out leave 25 waiting for room on the table.
    EXPECT_EQ(s.slot->pending_coins[Key(10)].as_int(), 25);
    // The label covers the waiting coins as well: 40 * 10 + 2 * 5 = 410.
    EXPECT_EQ(s.label("money/Label"), "410");
    for (int i = 1; i <= 40; ++i) {
        s.insert(10);
        ASSERT_EQ(s.slot->amount, 10 * i);
        // The table is refilled while coins wait: after 25 insertions fifteen still lie out, after
        // 26 there are fourteen, and after 40 none.
        ASSERT_EQ(s.coins_of(10).size(), size_t(std::min(15, 40 - i))) << "after " << i;
    }
    EXPECT_EQ(s.slot->coinsdone[Key(10)].as_int(), 40);
    EXPECT_EQ(s.label("Amount"), "400");
    // Only the two fives are left to show, although the wallet record itself is still untouched.
    EXPECT_EQ(s.label("money/Label"), "10");
    // Nothing is charged before the host accepts.
    EXPECT_EQ(s.count(10), 40);
    s.click(s.slot->get_node_as<Control>("Confirm"));
    EXPECT_EQ(s.confirmed, std::vector<int64_t>{400});
    EXPECT_EQ(s.count(10), 0);
    EXPECT_EQ(s.count(5), 2);
}

TEST(CoinSlot, EveryDenominationHasItsCoinAndOthersAreReportedOnce) {
    SlotStage s;
    for (int64_t d : wallet::denominations()) {
        auto coin = make_coin(s.tree, d);
        ASSERT_NE(coin, nullptr) << d;
        EXPECT_EQ(coin->value(), d);
        EXPECT_EQ(coin->button()->name(), std::to_string(d));
        EXPECT_NE(coin->get_node_as<Control>("Control"), nullptr);
        coin->duplicate_shader();
        // Duplicating the shader must leave the coin's material naming the same shader.
        EXPECT_EQ(coin->material, Coin::SHADER);
        EXPECT_NE(make_display_coin(s.tree, d), nullptr) << d;
    }
    EXPECT_TRUE(s.tree.scenes().exists(TRAY_COIN_SCENE));
    // An edited save's wallet with a coin the game never minted.
    s.set_wallet({{7, 3}, {10, 2}});
    // The capture has to exist before the panel opens, because the report is made while the coins
    // are laid out. Three coins of 7 give one message, not three.
    LogCapture log;
    s.open();
    EXPECT_EQ(log.count("7 is not a valid amount"), 1u);
    // The two tens. The unknown coins get no place on the table, yet the wallet keeps all three of
    // them.
    EXPECT_EQ(s.slot->table_coins().size(), 2u);
    EXPECT_EQ(s.count(7), 3);
}

TEST(CoinSlot, ACoinLetGoOutsideTheSlotStaysOnTheTable) {
    SlotStage s;
    s.set_wallet({{100, 1}});
    s.open();
    Coin* coin = s.coins_of(100).front();
    s.drag(coin, {300, 500});
    // As long as insert() waits, so a coin wrongly sent to the slot would have landed and changed
    // the amount.
    s.tree.advance(0.4);
    ASSERT_EQ(s.coins_of(100).size(), 1u);
    EXPECT_EQ(s.slot->amount, 0);
    EXPECT_NEAR(coin->global_position().x, 300, 1e-6);
    EXPECT_FALSE(s.slot->active_coin);
}

TEST(CoinSlot, GroupInsertCountsMixedCoins) {
    SlotStage s;
    s.set_wallet({{1, 3}, {13, 1}, {500, 2}});
    s.open();
    s.click(s.slot->get_node_as<Control>("Grabber/group"));
    EXPECT_EQ(s.slot->grab, "group");
    // In group mode a click selects a coin instead of dragging it, so nothing enters the slot
    // until the insert button is pressed.
    for (int64_t d : {1, 13, 500}) s.click(s.coins_of(d).front());
    // A second press takes a coin out of the selection again.
    Coin* extra = s.coins_of(1).back();
    s.click(extra);
    s.click(extra);
    // The extra coin was selected and released again, which leaves the 1, the 13 and the 500.
    EXPECT_EQ(s.slot->grabbed_coins.size(), 3u);
    s.click(s.slot->get_node_as<Control>("Grabber/insert"));
    s.tree.advance(0.4);
    // 1 + 13 + 500 = 514, all from one press of insert.
    EXPECT_EQ(s.slot->amount, 514);
    EXPECT_EQ(s.slot->coinsdone[Key(1)].as_int(), 1);
    EXPECT_EQ(s.slot->coinsdone[Key(13)].as_int(), 1);
    EXPECT_EQ(s.slot->coinsdone[Key(500)].as_int(), 1);
    EXPECT_TRUE(s.slot->grabbed_coins.empty());
    EXPECT_EQ(s.coins_of(1).size(), 2u);
    // Back to single mode: nothing stays selected.
    s.click(s.slot->get_node_as<Control>("Grabber/group"));
    s.click(s.coins_of(1).front());
    s.click(s.slot->get_node_as<Control>("Grabber/single"));
    EXPECT_TRUE(s.slot->grabbed_coins.empty());
}

TEST(CoinSlot, InsertTutorialPlaysOnceAndConfirmWaitsForIt) {
    SlotStage s;
    auto* tutorial = s.add<Tutorial>("game/narrative/tutorial");
    ASSERT_NE(tutorial, nullptr);
    // The tutorial listens beside the stage's own recorder, so the test sees both the request and
    // the step it starts.
    s.slot->tutorial.connect(tutorial, &Tutorial::_on_coin_slot_tutorial);
    s.globals.new_game = true;
    s.set_wallet({{1, 2}, {5, 1}, {10, 3}, {100, 2}});
    s.open();
    // 10 + 10 + 10 + 5 + 1 + 1 = 37, still short of the 100 at which the step is asked for.
    for (int64_t d : {10, 10, 10, 5, 1, 1}) s.insert(d);
    EXPECT_TRUE(s.tutorials.empty());
    s.insert(100);  // 137: the coin that reaches 100
    EXPECT_EQ(s.tutorials, std::vector<std::string>{"insert"});
    EXPECT_EQ(tutorial->curr_tuto, "insert");
    // Until the step is done, Confirm does nothing.
    s.click(s.slot->get_node_as<Control>("Confirm"));
    EXPECT_TRUE(s.confirmed.empty());
    // The talk ends: the step is recorded and paying works.
    for (int i = 0; i < 10 && tutorial->tutorial_show; ++i) {
        // Each press moves the talk on and the wait lets it settle. The loop's limit of ten keeps
        // a talk that never ends from hanging the test; the check after it then fails.
        tutorial->dialogue()->_on_BaseClick_pressed();
        s.tree.advance(0.5);
    }
    ASSERT_TRUE(tutorial->is_done("insert"));
    s.insert(100);
    EXPECT_EQ(s.tutorials.size(), 1u);
    s.click(s.slot->get_node_as<Control>("Confirm"));
    // 137 from before the talk plus the last 100: the refused Confirm lost nothing of what was
    // already inserted.
    EXPECT_EQ(s.confirmed, std::vector<int64_t>{237});
    s.tree.advance(0.5);
    // The next showing of the same game does not ask again.
    s.set_wallet({{100, 1}});
    s.open();
    s.insert(100);
    EXPECT_EQ(s.tutorials.size(), 1u);
}

TEST(CoinSlot, DeveloperModeChargesNothing) {
    for (bool dev : {false, true}) {
        // A new stage for each mode, so the spent record of one cannot leak into the other.
        SlotStage s;
        s.globals.dev_mode = dev;
        s.set_wallet({{50, 1}, {10, 4}, {5, 2}});
        const Dictionary before = s.wallet();
        s.open();
        s.insert(50);
        s.insert(10);
        s.click(s.slot->get_node_as<Control>("Confirm"));
        EXPECT_EQ(s.confirmed, std::vector<int64_t>{60});
        // Read after Confirm, since the payment is what writes the record. In developer mode it
        // must still be null, although the host was told 60 in both modes.
        const Variant& spent = s.model.progression().other_data["spent"];
        if (dev) {
            EXPECT_EQ(s.wallet(), before);
            EXPECT_TRUE(spent.is_null());
        } else {
            EXPECT_EQ(s.count(50), 0);
            EXPECT_EQ(s.count(10), 3);
            EXPECT_EQ(spent[Key(50)].as_int(), 1);
            EXPECT_EQ(spent[Key(10)].as_int(), 1);
            EXPECT_EQ(wallet::count_coins(spent.dict()), 60);
        }
    }
}

TEST(CoinSlot, ClosingChargesNothingAndTheNextShowingStartsFresh) {
    SlotStage s;
    s.set_wallet({{100, 3}});
    s.open();
    s.insert(100);
    s.click(s.slot->get_node_as<Control>("Close"));
    // The flag drops at the click, while the panel stays visible until its slide out has ended.
    // The two are therefore checked on either side of the wait.
    EXPECT_FALSE(s.slot->showing);
    s.tree.advance(0.5);
    EXPECT_FALSE(s.slot->visible());
    EXPECT_TRUE(s.confirmed.empty());
    EXPECT_EQ(s.count(100), 3);
    s.open();
    EXPECT_EQ(s.coins_of(100).size(), 3u);
    EXPECT_EQ(s.slot->amount, 0);
    // The inserted 100 is back in the total: three coins again, 300.
    EXPECT_EQ(s.label("money/Label"), "300");
    // Confirming with nothing inserted hands over 0 and charges nothing.
    s.click(s.slot->get_node_as<Control>("Confirm"));
    EXPECT_EQ(s.confirmed, std::vector<int64_t>{0});
    EXPECT_EQ(s.count(100), 3);
}

TEST(CoinSlot, ACoinLandingAfterConfirmIsNeitherCountedNorCharged) {
    SlotStage s;
    s.set_wallet({{100, 2}});
    s.open();
    s.insert(100);
    s.drag(s.coins_of(100).front(), s.slot_point());  // still flying
    s.click(s.slot->get_node_as<Control>("Confirm"));
    s.tree.advance(0.5);
    // The second coin was let go over the slot but had not landed when Confirm was pressed, so it
    // counts for nothing and one of the two coins stays in the wallet.
    EXPECT_EQ(s.confirmed, std::vector<int64_t>{100});
    EXPECT_EQ(s.count(100), 1);
    EXPECT_EQ(s.slot->amount, 0);
}

// Random wallets paid in random groups: what leaves the wallet is exactly the
// confirmed amount, and exactly that is counted as spent.
TEST(CoinSlot, RandomPaymentsNeitherCreateNorLoseYen) {
    SlotStage s;
    // A fixed seed makes a failing round repeat exactly.
    Rng rng(777);
    for (int round = 0; round < 80; ++round) {
        Dictionary w = wallet::get_coin_list();
        // Every fifth round allows up to 20 of a coin, more than the fifteen the table holds, so
        // the waiting coins are exercised too. The other rounds stay at 2 or fewer.
        for (auto& [d, n] : w) n = Variant(rng.randi_range(0, round % 5 == 0 ? 20 : 2));
        s.globals.game_data.set("wallet", Variant(w));
        const int64_t before = wallet::count_coins(w);
        Variant& facts = s.model.progression().other_data;
        // The record of spent coins may not exist before the first payment. It grows over all
        // rounds, so each round is measured against its own starting value.
        const int64_t spent_before = facts.has(Key("spent")) ? wallet::count_coins(facts["spent"].dict()) : 0;
        s.confirmed.clear();
        s.open();
        s.slot->_on_group_pressed();
        for (Coin* c : s.slot->table_coins())
            if (rng.randi_range(0, 2) == 0) c->button()->button_down.emit();  // a press, without the pointer
        s.slot->_on_insert_pressed();
        s.tree.advance(0.4);
        s.slot->_on_Confirm_pressed();
        s.tree.advance(0.5);
        ASSERT_EQ(s.confirmed.size(), 1u);
        const int64_t paid = s.confirmed[0];
        ASSERT_EQ(wallet::count_coins(s.wallet()), before - paid) << round;
        ASSERT_EQ(wallet::count_coins(facts["spent"].dict()), spent_before + paid) << round;
        for (const auto& [d, n] : s.wallet()) ASSERT_GE(n.as_int(), 0);
    }
}

// The player may open the panel again while it is still sliding away after a
// payment: the new showing takes a payment like any other.
TEST(CoinSlot, ReopenedWhileHidingItStillConfirms) {
    SlotStage s;
    s.set_wallet({{100, 3}});
    s.open();
    s.insert(100);
    s.click(s.slot->get_node_as<Control>("Confirm"));
    EXPECT_EQ(s.confirmed, std::vector<int64_t>{100});
    s.tree.advance(0.1);  // the slide out has not ended
    s.open();
    s.insert(100);
    EXPECT_EQ(s.slot->amount, 100);
    s.click(s.slot->get_node_as<Control>("Confirm"));
    // Each showing confirms its own 100 and not a running sum, and the wallet goes from three
    // coins to one.
    EXPECT_EQ(s.confirmed, (std::vector<int64_t>{100, 100}));
    EXPECT_EQ(s.count(100), 1);
}

}  // namespace
}  // namespace rudoz::test
