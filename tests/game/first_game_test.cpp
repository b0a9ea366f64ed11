// A first game played from the main menu through the real scenes: the intro
// skipped, every tutorial step of the machine in order, a payment the slot
// refuses and one it takes, the drop, the claim, eating, the map that ends the
// tutorial; then Continue from the written save, and a later first claim of a
// kind with its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/dialogue/dialogue_ui.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/item_catalogue.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

using Steps = std::vector<std::string>;

struct FirstGame : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    Tutorial* tutorial() { return m.node<Tutorial>("Tutorial"); }
    Steps done() {
        Steps out;
        for (const Variant& k : m.record()["tutokeys_done"].arr()) out.push_back(k.str());
        return out;
    }
    // Reads a talk to its end: every slide typed out, then passed.
    void read_through(DialogueUi* box) {
        ASSERT_NE(box, nullptr);
        for (int guard = 0; guard < 30 && box->active(); ++guard) {
            m.seconds(2.0);
            m.run->click(box->base_click());
        }
        m.seconds(0.3);
        EXPECT_FALSE(box->active());
    }
    void read_tutorial() { read_through(tutorial()->dialogue()); }
};

TEST_F(FirstGame, FromNewGameToTheMapAndBackByContinue) {
    // --- The main menu's New Game, the slideshow skipped ---
    m.go("game/main_menu");
    m.click("NewGame");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_TRUE(m.globals().new_game);
    ASSERT_EQ(m.tree().current_scene()->name(), "intro_vn");
    m.click("Skip");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.machine(), nullptr);
    EXPECT_EQ(m.wallet_total(), 100);

    // --- The tutorial's opening, then the coin slot ---
    read_tutorial();
    EXPECT_EQ(done(), (Steps{"start", "money", "coinslot"}));
    m.click("BG/Vending/CoinSlotButton");
    m.seconds(0.6);
    EXPECT_TRUE(m.slot()->showing);
    read_tutorial();  // purse, then wallet
    EXPECT_EQ(done(), (Steps{"start", "money", "coinslot", "purse", "wallet"}));

    // Fifty yen: the slot will not take a payment below the first 100.
    m.insert(50);
    m.click("CoinSlot/Confirm");
    EXPECT_TRUE(m.slot()->showing);
    EXPECT_EQ(m.wallet_total(), 100) << "nothing charged";
    EXPECT_TRUE(m.vending_queue().empty());

    // The rest of the wallet: 100 yen, the "insert" step, and the payment taken.
    for (int64_t d : {10, 10, 10, 10, 5, 5}) m.insert(d);
    read_tutorial();
    m.click("CoinSlot/Confirm");
    m.seconds(0.6);
    EXPECT_EQ(m.wallet_total(), 0);
    ASSERT_EQ(m.vending_queue().size(), 1u);
    EXPECT_EQ(m.vending_queue()[0].at(1).str(), "barbecue");
    read_tutorial();  // claim
    EXPECT_EQ(done().back(), "claim");

    // --- The claim: the viewer holds the food until it is kept ---
    m.click("BG/Vending/ItemZoneButton");
    EXPECT_TRUE(m.viewer()->showing);
    EXPECT_EQ(tutorial()->curr_tuto, "claim");
    m.click("ItemViewer/Confirm");
    read_tutorial();  // inventory
    ASSERT_EQ(m.inventory().size(), 1u);
    EXPECT_TRUE(m.vending_queue().empty());
    EXPECT_FALSE(m.node<DialogueUi>("dialogue_ui")->active()) << "the tutorial's claim shows no first-sight lines";
    EXPECT_TRUE(facts::contains(m.model().progression().other_data, facts::FOOD, Variant("barbecue")));

    // --- Eating through the consumption panel ---
    m.click("HUD/inventory2");
    m.seconds(1.0);
    read_tutorial();  // foodselect
    auto* panel = m.node<ConsumptionSystem>("consumption_system");
    ASSERT_TRUE(panel->showing);
    m.run->click(panel->gallery()->cells().at(0)->button());
    m.run->click(panel->viewer()->consume_button());
    m.seconds(0.5);
    EXPECT_TRUE(m.inventory().empty());
    EXPECT_EQ(m.model().digest().queue_data().size(), 1u);
    read_tutorial();  // hunger, then street
    EXPECT_EQ(done(), (Steps{"start", "money", "coinslot", "purse", "wallet", "insert", "claim", "inventory",
                             "foodselect", "eat", "hunger", "street"}));

    // --- The map ends the first game and writes the save ---
    m.click("HUD/Map/map");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.map(), nullptr);
    EXPECT_FALSE(m.globals().new_game);
    Save* save = Save::of(m.tree());
    ASSERT_TRUE(save->exists());
    const Variant at_map = m.record();
    EXPECT_EQ(at_map["curr_loc"].str(), world::path_map);

    // --- Continue in a new run comes back to the same state ---
    m.start();
    m.go("game/main_menu");
    m.click("LoadGame");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.map(), nullptr);
    EXPECT_FALSE(m.globals().new_game);
    for (const char* key : {"wallet", "inventory", "save_items", "tutokeys_done", "vending_queue", "seed"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(m.record()[key], at_map[key]);
    }
    EXPECT_EQ(m.model().digest().queue_data().size(), 1u);

    // --- Later: the first claim of another kind plays its lines ---
    const Content& content = m.model().content();
    int64_t amount = 0;
    std::string code;
    for (const auto& [a, id] : m.model().vender().dynamiclist.entries()) {
        const Variant* lines = content.arr_view.find(Key(std::string(item_code(id))));
        if (a < 500 && item_code(id) != "barbecue" && lines && lines->size() > 0) {
            amount = a, code = item_code(id);
            break;
        }
    }
    ASSERT_GT(amount, 0) << "no listed food with first-sight lines";
    m.set_wallet({{1, 20}, {5, 20}, {10, 20}, {50, 20}, {100, 20}});
    m.click("map_area/machine");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(m.machine(), nullptr);
    std::vector<int64_t> coins;
    int64_t left = amount;
    for (int64_t d : {100, 50, 10, 5, 1})
        while (left >= d) coins.push_back(d), left -= d;
    m.pay(coins);
    ASSERT_EQ(m.vending_queue().size(), 1u);
    EXPECT_EQ(m.vending_queue()[0].at(1).str(), code);
    m.click("BG/Vending/ItemZoneButton");
    m.click("ItemViewer/Confirm");
    auto* lines = m.node<DialogueUi>("dialogue_ui");
    EXPECT_TRUE(lines->active()) << code << " is claimed for the first time";
    read_through(lines);
    EXPECT_TRUE(facts::contains(m.model().progression().other_data, facts::FOOD, Variant(code)));
}

// Where each step's arrow points: a little ahead of the arrow's middle, in the
// direction it is turned, at the nearest point of its bob.
Vector2 arrow_tip(Tutorial& t, const std::string& step) {
    t.arrow_anim()->play(step);
    t.arrow_anim()->seek(0.5);
    auto* arrow = t.get_node_as<CanvasItem>("Arrow");
    return arrow ? arrow->global_transform().apply({24, 0}) : Vector2{-1000, -1000};
}

bool near_control(Vector2 p, const Control& c, double margin) {
    const Vector2 a = c.global_transform().apply({0, 0});
    const Vector2 b = c.global_transform().apply(c.combined_size());
    return p.x >= std::min(a.x, b.x) - margin && p.x <= std::max(a.x, b.x) + margin &&
           p.y >= std::min(a.y, b.y) - margin && p.y <= std::max(a.y, b.y) + margin;
}

TEST_F(FirstGame, EveryTutorialArrowPointsAtTheControlItsStepTalksAbout) {
    // A new player clicks where the arrow points: it must point at the control
    // the monologue names, on the screen that shows at that step.
    m.model().vender().update_list();
    m.globals().new_game = true;
    m.globals().active = true;
    m.go(world::path_machine);
    read_tutorial();
    Tutorial* t = tutorial();
    ASSERT_NE(t, nullptr);
    struct Case {
        const char* step;
        std::function<Control*()> target;
    };
    auto check = [&](const std::vector<Case>& cases) {
        collect_draw_list(m.tree().root());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.step);
            Control* target = c.target();
            ASSERT_NE(target, nullptr);
            const Vector2 tip = arrow_tip(*t, c.step);
            EXPECT_TRUE(near_control(tip, *target, 24))
                << "the arrow points at (" << tip.x << ", " << tip.y << "), away from " << target->name();
        }
    };
    check({{"money", [&] { return m.node("HUD/nav/money"); }},
           {"coinslot", [&] { return m.node("BG/Vending/CoinSlotButton"); }},
           {"claim", [&] { return m.node("BG/Vending/ItemZoneButton"); }},
           {"inventory", [&] { return m.node("HUD/inventory2"); }},
           {"hunger", [&] { return m.node("HUD/player_stats/Hunger"); }},
           {"street", [&] { return m.node("HUD/Map/map"); }}});

    m.click("BG/Vending/CoinSlotButton");
    m.seconds(0.6);
    ASSERT_TRUE(m.slot()->showing);
    read_tutorial();  // purse, then wallet
    check({{"wallet", [&] { return m.node("CoinSlot/CoinArea/Slot"); }},
           {"insert", [&] { return m.node("CoinSlot/Confirm"); }}});
    // The first food, paid, claimed and kept, as the first game goes.
    for (int64_t d : {50, 10, 10, 10, 10, 5, 5}) m.insert(d);
    read_tutorial();  // insert
    m.click("CoinSlot/Confirm");
    m.seconds(0.6);
    read_tutorial();  // claim
    m.click("BG/Vending/ItemZoneButton");
    m.click("ItemViewer/Confirm");
    read_tutorial();  // inventory
    m.click("HUD/inventory2");
    m.seconds(1.0);
    read_tutorial();  // foodselect
    auto* panel = m.node<ConsumptionSystem>("consumption_system");
    ASSERT_TRUE(panel->showing);
    ASSERT_FALSE(panel->gallery()->cells().empty());
    check({{"foodselect", [&] { return static_cast<Control*>(panel->gallery()->cells().at(0)->button()); }}});
    m.run->click(panel->gallery()->cells().at(0)->button());
    check({{"eat", [&] { return static_cast<Control*>(panel->viewer()->consume_button()); }}});
}

TEST_F(FirstGame, TheMachineRefusesLessThanAHundredYenAndChargesNothing) {
    // The slot itself keeps a first payment below 100 yen from reaching the
    // machine; should one reach it, the machine refuses it and still moves
    // the tutorial on to its "claim" step.
    m.model().vender().update_list();
    m.globals().new_game = true;
    m.globals().active = true;
    m.go(world::path_machine);
    read_tutorial();
    const int64_t before = m.wallet_total();
    m.machine()->_on_coin_slot_confirmed(50);
    EXPECT_EQ(m.wallet_total(), before);
    EXPECT_TRUE(m.vending_queue().empty());
    auto* box = m.node<ActionBox>("action_box");
    EXPECT_TRUE(box->showing);
    EXPECT_EQ(box->code, Variant("newgame"));
    EXPECT_EQ(tutorial()->curr_tuto, "claim");
}

}  // namespace
}  // namespace rudoz::test
