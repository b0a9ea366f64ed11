// The exchange popup by simulated drags and clicks: what it hands over, Close
// giving the wallet back exactly, and coins that land after Confirm.
#include <gtest/gtest.h>

#include "engine/rng.hpp"
#include "game/widgets/coin_trade.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

struct TradeStage : CoinsStage {
    CoinTrade* trade = add<CoinTrade>(CoinTrade::SCENE);
    std::vector<std::pair<Dictionary, int64_t>> handed;

    TradeStage() {
        trade->confirmed.connect([this](Dictionary coins, int64_t a) { handed.emplace_back(coins, a); });
    }
    void open() {
        trade->show_cointrade();
        tree.advance(0.5);
    }
    Control* control(const std::string& path) const { return trade->get_node_as<Control>(path); }
    std::vector<Coin*> coins_of(int64_t d) const {
        std::vector<Coin*> out;
        for (Coin* c : trade->table_coins())
            if (c->value() == d) out.push_back(c);
        return out;
    }
    // One coin of d by its button, landed.
    void send(int64_t d) {
        click(control("CoinButtons/" + std::to_string(d)));
        tree.advance(0.4);
    }
    void ask(int64_t hundreds, int64_t fives) {
        for (int i = 0; i < hundreds; ++i) click(control("CoinArea/100/add"));
        for (int i = 0; i < fives; ++i) click(control("CoinArea/500/add"));
    }
    std::string label(const char* path) const { return trade->get_node_as<Label>(path)->text(); }
};

TEST(CoinTrade, ConfirmHandsOverCoinsWorthWhatWentIn) {
    TradeStage s;
    s.set_wallet({{5000, 1}, {10, 3}});
    s.open();
    EXPECT_EQ(s.label("CoinArea/money/Label"), "5030");
    s.drag(s.coins_of(5000).front(), CoinsStage::centre(*s.control("CoinArea/Slot")));
    s.tree.advance(0.4);
    s.send(10);
    s.send(10);
    EXPECT_EQ(s.trade->amount, 5020);
    EXPECT_EQ(s.count(5000), 0);  // each coin leaves the wallet as it lands
    EXPECT_EQ(s.label("CoinArea/money/Label"), "10");
    s.ask(1, 0);
    EXPECT_EQ(s.label("CoinArea/100"), "1");
    s.click(s.control("CoinArea/Confirm"));
    ASSERT_EQ(s.handed.size(), 1u);
    EXPECT_EQ(s.handed[0].second, 5020);
    Dictionary out = s.handed[0].first;
    EXPECT_EQ(out[Key(10)].as_int(), 2);
    EXPECT_EQ(out[Key(100)].as_int(), 5);
    EXPECT_EQ(out[Key(500)].as_int(), 1);
    EXPECT_EQ(out[Key(1000)].as_int(), 4);
    EXPECT_EQ(wallet::count_coins(out), 5020);
    // The popup never pays into the wallet itself, and a second Confirm does nothing.
    EXPECT_EQ(s.count(10), 1);
    s.click(s.control("CoinArea/Confirm"));
    EXPECT_EQ(s.handed.size(), 1u);
    EXPECT_TRUE(s.trade->get_node_as<BaseButton>("close")->disabled());
}

TEST(CoinTrade, CountersStayWithinTheInsertedCoins) {
    TradeStage s;
    s.set_wallet({{100, 6}});
    s.open();
    s.click(s.control("CoinArea/Confirm"));  // nothing asked: nothing happens
    EXPECT_TRUE(s.handed.empty());
    EXPECT_TRUE(s.trade->showing);
    s.ask(1, 1);  // nothing inserted yet
    EXPECT_EQ(s.trade->total_trade, 0);
    for (int i = 0; i < 6; ++i) s.send(100);
    // 500 fits once, then one 100 more and no further.
    for (const char* b : {"CoinArea/500/add", "CoinArea/500/add", "CoinArea/100/add", "CoinArea/100/add"})
        s.click(s.control(b));
    EXPECT_EQ(s.trade->fivehundred_count, 1);
    EXPECT_EQ(s.trade->onehundred_count, 1);
    EXPECT_EQ(s.trade->total_trade, 600);
    s.click(s.control("CoinArea/500/sub"));
    s.click(s.control("CoinArea/500/sub"));
    EXPECT_EQ(s.trade->fivehundred_count, 0);
    EXPECT_EQ(s.label("CoinArea/500"), "0");
}

TEST(CoinTrade, TwentyCoinsLayOutFifteenThenTheRest) {
    TradeStage s;
    s.set_wallet({{50, 20}});
    s.open();
    EXPECT_EQ(s.coins_of(50).size(), 15u);
    for (int i = 1; i <= 20; ++i) {
        s.send(50);
        ASSERT_EQ(s.coins_of(50).size(), size_t(std::min(15, 20 - i)));
    }
    EXPECT_EQ(s.count(50), 0);
    EXPECT_EQ(s.trade->amount, 1000);
}

TEST(CoinTrade, CloseGivesTheWalletBackByteForByte) {
    TradeStage s;
    s.set_wallet({{13, 2}, {10, 1}, {500, 3}, {1000, 1}});
    // An older save's wallet: its own key order, and a key the coin list lacks.
    s.wallet().erase(Key(5));
    s.wallet()[Key(5)] = Variant(int64_t(4));
    const std::string before = s.globals.game_data["wallet"].to_string();
    s.open();
    s.send(13);
    s.send(500);
    s.send(1000);
    s.ask(2, 1);
    s.click(s.control("CoinButtons/ALL"));
    s.tree.advance(0.1);  // some still on their way
    s.click(s.control("close"));
    EXPECT_FALSE(s.trade->showing);
    s.tree.advance(2.0);
    EXPECT_EQ(s.globals.game_data["wallet"].to_string(), before);
    EXPECT_TRUE(s.handed.empty());
    EXPECT_FALSE(s.trade->visible());
}

TEST(CoinTrade, ALateCoinAfterConfirmChangesNothing) {
    TradeStage s;
    s.set_wallet({{500, 2}, {100, 1}, {10, 5}});
    s.open();
    s.send(500);
    s.ask(0, 1);
    // One coin dragged in and one sent by its button, both still flying.
    s.drag(s.coins_of(100).front(), CoinsStage::centre(*s.control("CoinArea/Slot")));
    s.click(s.control("CoinButtons/500"));
    // ALL running too.
    s.click(s.control("CoinButtons/ALL"));
    s.click(s.control("CoinArea/Confirm"));
    s.tree.advance(2.0);
    ASSERT_EQ(s.handed.size(), 1u);
    EXPECT_EQ(s.handed[0].second, 500);
    EXPECT_EQ(wallet::count_coins(s.handed[0].first), 500);
    // Only the coin that went in before Confirm left the wallet.
    EXPECT_EQ(s.count(500), 1);
    EXPECT_EQ(s.count(100), 1);
    EXPECT_EQ(s.count(10), 5);
    EXPECT_EQ(s.trade->amount, 0);
}

TEST(CoinTrade, AnEmptyWalletOpensAnEmptyTable) {
    TradeStage s;
    s.set_wallet({});
    s.open();
    EXPECT_TRUE(s.trade->table_coins().empty());
    s.click(s.control("CoinButtons/ALL"));
    s.ask(1, 0);
    s.click(s.control("CoinArea/Confirm"));
    EXPECT_TRUE(s.handed.empty());
}

// Random wallets through the popup (the arithmetic itself meets thousands in
// the wallet tests): every yen ends either in the wallet or in the coins
// handed over, and Close restores the wallet exactly.
TEST(CoinTrade, RandomShowingsNeitherCreateNorLoseYen) {
    TradeStage s;
    Rng rng(424242);
    const std::vector<int64_t>& denoms = wallet::denominations();
    for (int round = 0; round < 200; ++round) {
        Dictionary w = wallet::get_coin_list();
        for (auto& [d, n] : w) n = Variant(rng.randi_range(0, 3));
        s.globals.game_data.set("wallet", Variant(w));
        const std::string before = Variant(w).to_string();
        const int64_t total = wallet::count_coins(w);
        s.handed.clear();
        s.trade->show_cointrade();
        s.tree.advance(0.45);
        const int sends = int(rng.randi_range(0, 6));
        for (int i = 0; i < sends; ++i) s.trade->send_coins(std::to_string(denoms[size_t(rng.randi_range(0, 10))]));
        if (rng.randi_range(0, 3) == 0) s.trade->send_coins("ALL");
        s.tree.advance(0.35);
        const int64_t fives = rng.randi_range(0, 2), hundreds = rng.randi_range(0, 3);
        for (int i = 0; i < fives; ++i) s.trade->_on_add500_pressed();
        for (int i = 0; i < hundreds; ++i) s.trade->_on_add100_pressed();
        const bool close = rng.randi_range(0, 2) == 0 || s.trade->total_trade == 0;
        if (close)
            s.trade->_on_close_pressed();
        else
            s.trade->_on_Confirm_pressed();
        s.tree.advance(0.5);
        const int64_t left = wallet::count_coins(s.wallet());
        if (close) {
            ASSERT_EQ(s.globals.game_data["wallet"].to_string(), before) << round;
            ASSERT_TRUE(s.handed.empty());
        } else {
            ASSERT_EQ(s.handed.size(), 1u) << round;
            const Dictionary& out = s.handed[0].first;
            ASSERT_EQ(left + wallet::count_coins(out), total) << round;
            ASSERT_EQ(s.handed[0].second, wallet::count_coins(out));
            for (const auto& [d, n] : s.wallet()) ASSERT_GE(n.as_int(), 0);
            // A 13 comes back only as one that went in.
            ASSERT_LE(out.get(Key(13), Variant(0)).as_int(), w[Key(13)].as_int() - s.count(13));
        }
    }
}

}  // namespace
}  // namespace rudoz::test
