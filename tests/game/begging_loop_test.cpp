// The game's loop through the real scenes on the fake clock: from the vending
// machine to the map, to a begging street, coins begged into the cup, the
// police's guide and first warning answered, the cup wrapped up into the
// wallet, back by the map to the machine, and a food bought with those coins.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/streets/level_scene.hpp"
#include "game/widgets/action_box.hpp"
#include "model/begging.hpp"
#include "model/escalation.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

struct BeggingLoop : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    LevelScene* street() { return dynamic_cast<LevelScene*>(m.tree().current_scene()); }
    ActionBox* box() { return m.node<ActionBox>("action_box"); }
    // Runs the street one fake second at a time until a prompt shows.
    bool until_prompt(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            if (box()->showing) return true;
            m.seconds(1.0);
        }
        return box()->showing;
    }
};

TEST_F(BeggingLoop, CoinsBeggedOnAStreetBuyAFoodAtTheMachine) {
    m.running_game();
    m.set_wallet({});  // every coin she will spend is begged
    ASSERT_EQ(m.wallet_total(), 0);

    // --- The machine, then the map by the HUD's button ---
    m.go(world::path_machine);
    ASSERT_NE(m.machine(), nullptr);
    m.click("HUD/Map/map");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.map(), nullptr);

    // --- The main street: a minute of begging on the fake clock ---
    m.click("map_area/main");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(street(), nullptr);
    EXPECT_EQ(street()->name(), "main");
    EXPECT_EQ(m.globals().curr_loc, "main");
    m.globals().rng.set_seed(11);
    for (int s = 0; s < 60; ++s) {
        m.seconds(1.0);
        // Whatever the police say this early, she stays.
        if (box()->showing) m.click("action_box/Panel/Frame/Decline2");
    }
    const int64_t begged = begging::cup_total(begging::cup_of(m.record(), "main"));
    ASSERT_GT(begged, 0) << "passers-by gave nothing in a minute";
    EXPECT_EQ(m.wallet_total(), 0) << "the cup is not the wallet";

    // --- The street grows restless: the guide, then the first warning ---
    Progression& p = m.model().progression();
    p.value = Progression::max_values(p.tier) * 0.9;
    p.disruption_popup = 0;
    escalation::add_visits(p.darray, p.tier, "main", escalation::VISITS_BEFORE_WARNING);
    ASSERT_TRUE(until_prompt(3));
    EXPECT_EQ(box()->code.as_string(), escalation::GUIDE_KEY);
    EXPECT_TRUE(m.tree().paused());
    m.click("action_box/Panel/Frame/Decline2");  // "Continue"
    ASSERT_TRUE(box()->showing);
    EXPECT_EQ(box()->code.as_string(), "lvl0");
    EXPECT_TRUE(m.node<CanvasItem>("Warning")->visible());
    const int64_t risk = escalation::tier_state(p.darray, p.tier).risk;
    m.click("action_box/Panel/Frame/Decline");  // "Stay a little more"
    EXPECT_FALSE(box()->showing);
    EXPECT_FALSE(m.tree().paused());
    EXPECT_EQ(escalation::tier_state(p.darray, p.tier).risk, risk + 1);

    // --- Wrapping up: the cup into the wallet, then the map and its save ---
    p.value = 0;  // no more warnings while she counts her coins
    m.click("UI/ShowCup");
    m.seconds(0.6);
    const int64_t cup = begging::cup_total(begging::cup_of(m.record(), "main"));
    ASSERT_GE(cup, begged);
    m.click("Wallet/WrapUp");
    EXPECT_EQ(m.wallet_total(), cup);
    EXPECT_EQ(facts::coin_total(p.other_data, facts::WALLET), cup);
    EXPECT_EQ(begging::cup_total(begging::cup_of(m.record(), "main")), 0);
    m.seconds(0.6);
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.map(), nullptr);
    const Variant saved = Save::of(m.tree())->_game_load(Save::of(m.tree())->save_name);
    EXPECT_EQ(saved["main"]["wallet"], m.record()["wallet"]) << "the map's save holds the begged coins";

    // --- Back at the machine: the begged coins buy a food ---
    m.click("map_area/machine");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.machine(), nullptr);
    m.click("BG/Vending/CoinSlotButton");
    m.seconds(0.6);
    std::vector<int64_t> coins;
    int64_t paid = 0;
    for (Coin* c : m.slot()->table_coins()) coins.push_back(c->value());
    std::sort(coins.rbegin(), coins.rend());
    ASSERT_FALSE(coins.empty());
    for (int64_t d : coins) {
        if (paid >= 100) break;
        m.insert(d);
        paid += d;
    }
    m.click("CoinSlot/Confirm");
    m.seconds(0.5);
    EXPECT_EQ(m.wallet_total(), cup - paid);
    ASSERT_GE(m.vending_queue().size(), 1u);
    const std::string bought = m.vending_queue()[0].at(1).str();
    facts::list(p.other_data, facts::FOOD).emplace_back(bought);  // no first-sight lines to read
    m.click("BG/Vending/ItemZoneButton");
    m.click("ItemViewer/Confirm");
    ASSERT_EQ(m.inventory().size(), 1u);
    EXPECT_EQ(m.inventory()[0].at(1).str(), bought);
}

}  // namespace
}  // namespace rudoz::test
