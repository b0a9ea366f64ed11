// The vending machine scene through its own buttons and the coin slot: paying,
// the tray's limits with tier drops and the overflow queue, claiming into the
// item viewer, and what survives leaving and quitting.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/widgets/action_box.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "model/item_catalogue.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

struct MachineScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    // An amount the day's list holds, and its food.
    std::pair<int64_t, std::string> listed_amount(int64_t at_least = 100) {
        for (const auto& [amount, id] : m.model().vender().dynamiclist.entries())
            if (amount >= at_least && amount <= 200) return {amount, std::string(item_code(id))};
        return {0, ""};
    }
    // Coins worth `amount`, largest first, from a wallet holding plenty of each.
    std::vector<int64_t> coins_for(int64_t amount) {
        std::vector<int64_t> out;
        for (int64_t d : {100, 50, 10, 5, 1})
            while (amount >= d) out.push_back(d), amount -= d;
        return out;
    }
    void rich_wallet() { m.set_wallet({{1, 20}, {5, 20}, {10, 20}, {50, 20}, {100, 20}}); }
    std::string display() { return m.machine()->display().text; }
    // Half-way up the third tier, so the calm at the machine cannot take it down meanwhile.
    void set_tier3() {
        Progression& p = m.model().progression();
        p.tier = "tier3";
        p.value = Progression::max_values("tier3") / 2;
    }
};

TEST_F(MachineScene, APaymentChargesTheWalletAndDropsTheListedFood) {
    m.running_game();
    rich_wallet();
    ASSERT_NE(m.go(world::path_machine), nullptr);
    ASSERT_NE(m.machine(), nullptr);
    EXPECT_EQ(display(), "0");
    EXPECT_EQ(m.globals().curr_loc, "machine");

    auto [amount, code] = listed_amount();
    ASSERT_GT(amount, 0);
    const int64_t before = m.wallet_total();
    m.pay(coins_for(amount));
    EXPECT_EQ(m.wallet_total(), before - amount);
    ASSERT_EQ(m.vending_queue().size(), 1u);
    EXPECT_EQ(m.vending_queue()[0].at(1).str(), code);
    EXPECT_EQ(m.tray_items(), 1u);
    EXPECT_EQ(display(), "GOOD");
    EXPECT_EQ(m.machine()->display().colour, "#00ff00");
}

TEST_F(MachineScene, TheTrayRefusesAtFortyChildrenAndTierDropsWaitAboveIt) {
    m.running_game();
    rich_wallet();
    auto [amount, code] = listed_amount();
    (void)code;

    // 36 items and the three markers: 39 children, room for one payment.
    m.lay_in_tray(36);
    set_tier3();
    m.go(world::path_machine);
    ASSERT_EQ(m.machine()->tray_children(), 39);
    const int64_t before = m.wallet_total();
    m.pay(coins_for(amount));
    // Charged once; four drops: two land (41 children), two wait.
    EXPECT_EQ(m.wallet_total(), before - amount);
    EXPECT_EQ(m.machine()->tray_children(), 41);
    EXPECT_EQ(m.machine()->item_full_queue, (std::deque<int64_t>{amount, amount}));
    EXPECT_EQ(m.record()["vending_overflow"], Variant(Array{Variant(amount), Variant(amount)}));
    EXPECT_EQ(m.vending_queue().size(), 38u);

    // A full tray refuses the next payment and keeps the coins.
    const int64_t full = m.wallet_total();
    m.pay(coins_for(amount));
    EXPECT_EQ(m.wallet_total(), full);
    EXPECT_EQ(display(), "FULL");
    EXPECT_TRUE(m.node<ActionBox>("action_box")->showing);
    m.click("action_box/Panel/Frame/Decline2");
    EXPECT_EQ(m.vending_queue().size(), 38u);
}

TEST_F(MachineScene, AtTheFirstTierTheFortiethChildClosesTheTray) {
    m.running_game();
    rich_wallet();
    auto [amount, code] = listed_amount();
    (void)code;
    m.lay_in_tray(36);
    m.go(world::path_machine);
    m.pay(coins_for(amount));
    EXPECT_EQ(m.machine()->tray_children(), 40);
    EXPECT_TRUE(m.machine()->item_full_queue.empty());
    const int64_t before = m.wallet_total();
    m.pay(coins_for(amount));
    EXPECT_EQ(m.wallet_total(), before);
    EXPECT_EQ(display(), "FULL");
}

TEST_F(MachineScene, WaitingDropsFallAsClaimsMakeRoomAndSurviveQuitting) {
    m.running_game();
    rich_wallet();
    auto [amount, code] = listed_amount();
    m.lay_in_tray(36);
    set_tier3();
    m.go(world::path_machine);
    m.pay(coins_for(amount));
    ASSERT_EQ(m.machine()->item_full_queue.size(), 2u);

    // Saved and continued in a new run: the waiting drops are still paid for.
    ASSERT_TRUE(Save::of(m.tree())->update_save());
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(m.record()["vending_overflow"], Variant(Array{Variant(amount), Variant(amount)}));
    m.running_game();
    m.go(world::path_machine);
    EXPECT_EQ(m.machine()->tray_children(), 41);
    ASSERT_EQ(m.machine()->item_full_queue.size(), 2u);

    facts::list(m.model().progression().other_data, facts::FOOD).emplace_back("banana");  // no first-sight lines
    // Claims make room: the claimed item counts until it has left the tray,
    // so the third claim is the first to let a waiting drop in.
    for (int claim = 1; claim <= 3; ++claim) {
        m.click("BG/Vending/ItemZoneButton");
        m.click("ItemViewer/Confirm");
        m.seconds(0.5);
    }
    EXPECT_EQ(m.machine()->item_full_queue.size(), 1u);
    EXPECT_EQ(m.record()["vending_overflow"].size(), 1u);
    EXPECT_EQ(m.inventory().size(), 3u);
    EXPECT_EQ(m.vending_queue().size(), 36u);
    EXPECT_EQ(m.vending_queue().back().at(1).str(), code);
}

TEST_F(MachineScene, AClaimLeftUnconfirmedLiesInTheTrayAgain) {
    m.running_game();
    m.lay_in_tray(1, "banana");
    m.go(world::path_machine);
    m.seconds(0.5);
    m.click("BG/Vending/ItemZoneButton");
    EXPECT_TRUE(m.viewer()->showing);
    EXPECT_TRUE(m.machine()->claim_disable);
    EXPECT_EQ(m.vending_queue().size(), 1u) << "the record waits for the viewer";
    EXPECT_TRUE(m.inventory().empty());

    // Leaving with the banana in her hands: it is back in the tray.
    m.go(world::path_map);
    m.go(world::path_machine);
    m.seconds(0.5);
    EXPECT_EQ(m.tray_items(), 1u);
    m.click("BG/Vending/ItemZoneButton");
    m.click("ItemViewer/Confirm");
    EXPECT_TRUE(m.vending_queue().empty());
    ASSERT_EQ(m.inventory().size(), 1u);
    EXPECT_EQ(m.inventory()[0].at(1).str(), "banana");
    EXPECT_FALSE(m.machine()->claim_disable);
}

}  // namespace
}  // namespace rudoz::test
