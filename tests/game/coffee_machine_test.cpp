// The coffee machine through its own buttons, the coin slot and the on-screen
// keyboard: credits bought with coins, names looked up in the machine's table,
// drops that wait in the tray across visits and saves, claims through the item
// viewer, the copy button and eating there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/label.hpp"
#include "engine/ui/text_fields.hpp"
#include "game/machine/coffee_machine.hpp"
#include "game/machine/coffee_rules.hpp"
#include "game/shell/keyboard.hpp"
#include "model/digest.hpp"
#include "model/save.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

// Plays the coffee machine as a player does: coins become credits, a typed word is looked up among
// the drink names, a match costs one credit and drops a drink, and a claim takes it through the
// viewer into the inventory. The running game's record holds the lasting state, credit and
// coffeemachine_queue, against which the labels and the tray are checked. A test calls open() or
// enters the scene itself before using the buttons. The waits on the fake clock let slides and
// falls end before the next click.
struct CoffeeScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};

    // The slot's node in this scene is called CoinSlot2, so the shared stage is given that name
    // before any test inserts a coin.
    void SetUp() override { m.slot_name = "CoinSlot2"; }

    CoffeeMachine* machine() { return dynamic_cast<CoffeeMachine*>(m.tree().current_scene()); }
    // The credit is written into the record before the scene is entered, so the machine starts
    // with it. Calling open() again resets it, which the tests with several rows rely on.
    void open(int64_t credit = 0) {
        m.running_game();
        m.record().set("credit", Variant(credit));
        ASSERT_NE(m.go(CoffeeMachine::SCENE), nullptr);
        ASSERT_NE(machine(), nullptr);
        m.seconds(0.5);
    }
    int64_t credit() { return m.record()["credit"].as_int(); }
    const Array& queue() { return m.record()["coffeemachine_queue"].arr(); }
    std::string credit_text() { return machine()->credit_label()->text(); }
    // Keeps "#" and six hex digits, so that an alpha part would not disturb the comparison.
    std::string credit_colour() { return machine()->credit_label()->font_color().to_html().substr(0, 7); }
    std::string input_text() { return machine()->input_label()->text(); }
    std::string input_colour() { return machine()->input_label()->font_color().to_html().substr(0, 7); }

    // Opens the keyboard, clicks the word's keys and Enter.
    void type(const std::string& word) {
        m.click("Machine/body/keyboard");
        // The keys can be clicked at their places only once the panel has slid in.
        m.seconds(Keyboard::SLIDE_SECONDS + 0.1);
        for (char c : word) {
            // Key nodes are named by capital letters, and the blank by "Space".
            const std::string key = c == ' ' ? "Space" : std::string(1, char(std::toupper(c)));
            m.click("Keyboard/Panel/" + key);
        }
        // A word with a small letter, such as "Tomato", replaces the whole line after its keys
        // were clicked, so the lookup gets mixed case. "COFFEE" goes in just as the keys typed it.
        auto* line = m.node<Keyboard>("Keyboard")->line_edit();
        ASSERT_NE(line, nullptr);
        // The keys type capitals; a player's physical keyboard may not.
        if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) line->set_text(word);
        m.click("Keyboard/Panel/Enter");
        // The drink falls while the keyboard slides out, so the longer of the two times is waited
        // for, plus a margin.
        m.seconds(std::max(ItemTray::FALL_SECONDS, Keyboard::SLIDE_SECONDS) + 0.2);
    }
    // Takes one drink per call. The claim button only brings up the viewer; the record changes
    // hands at Confirm, so both clicks are needed.
    void claim_and_confirm() {
        m.click("Machine/body/claim");
        m.seconds(0.6);
        m.click("ItemViewer/Confirm");
        m.seconds(0.8);  // the viewer puts its hands away
    }
};

// Only the word keys are translated, and the letter A keeps its caption. The node names stay
// English, so type() finds the keys by the same paths in any language. The credit going from 1 to
// 0 proves that the typed word was submitted and matched.
TEST_F(CoffeeScene, TheKeyboardsWordKeysReadChineseAndStillType) {
    m.globals().language = "chi";
    open(1);
    struct Case {
        const char* key;
        const char* caption;
    };
    for (const Case& c : {Case{"Backspace", "删除"}, Case{"Space", "空格"}, Case{"Enter", "确定"}, Case{"A", "A"}}) {
        auto* label = m.node<Label>(std::string("Keyboard/Panel/") + c.key + "/Label");
        ASSERT_NE(label, nullptr) << c.key;
        EXPECT_EQ(label->text(), c.caption) << c.key;
    }
    type("SODA");
    EXPECT_EQ(input_text(), "SODA") << "the translated keys still type and submit";
    EXPECT_EQ(credit(), 0);
}

// Credits are bought per full 100 yen, and the remainder is kept: 250 yen gives two credits and
// the odd 50 is not handed back. Below 100 yen no credit is bought, so the whole 99 yen stays with
// the player.
TEST_F(CoffeeScene, CoinsBuyAHundredYenACreditAndWhatIsBeyondIsCharged) {
    struct Case {
        const char* what;
        std::vector<int64_t> coins;
        bool dev_mode;
        int64_t credits;
        int64_t taken;
    };
    const Case cases[] = {
        {"250 yen: two credits, all taken", {100, 100, 50}, false, 2, 250},
        {"99 yen: nothing bought, nothing taken", {50, 10, 10, 10, 10, 5, 1, 1, 1, 1}, false, 0, 0},
        {"developer mode: credits without coins", {100, 100, 100}, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.globals().dev_mode = c.dev_mode;
        m.set_wallet({{1, 10}, {5, 10}, {10, 10}, {50, 10}, {100, 10}});
        open();
        // Ten coins each of 1, 5, 10, 50 and 100 make 1660 yen, so the first row must leave 1410.
        // The wallet is refilled for each row.
        const int64_t before = m.wallet_total();
        m.click("Machine/body/coinslot");
        m.seconds(0.6);
        for (int64_t d : c.coins) m.insert(d);
        m.click("CoinSlot2/Confirm");
        m.seconds(0.5);
        EXPECT_EQ(credit(), c.credits);
        EXPECT_EQ(m.wallet_total(), before - c.taken);
        EXPECT_EQ(credit_text(), std::to_string(c.credits));
        EXPECT_EQ(credit_colour(), "#6eff11");
        m.globals().dev_mode = false;
    }
}

// The typed text must be contained in a name, whatever its case, and the first such name in the
// table wins. A name may pour one of several drinks, so a row lists every code that is right. Four
// rows match and two do not, which takes the credits from 10 to 6 and leaves four drops in the
// tray.
TEST_F(CoffeeScene, ATypedTextPoursFromTheFirstNameThatContainsIt) {
    struct Case {
        const char* typed;
        std::vector<std::string> drinks;  // empty: nothing matches
        const char* shown;
    };
    const Case cases[] = {
        {"soda", {"8-up", "9-up", "10-up"}, "SODA"},        // "lemon soda" comes before the other sodas
        {"COFFEE", {"starsucskfrappe"}, "COFFEE"},          // a word inside a name, typed in capitals
        {"Tomato", {"bloodshake"}, "TOMATO"},               // the first letters of a name
        {"ghost", {"kolachost"}, "GHOST"},
        {"coffees", {}, "ERROR"},                           // never shortened to find a match
        {"mineral water please", {}, "ERROR"},
    };
    open(10);
    int64_t credits = 10;
    size_t drops = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(input_text(), c.shown);
        if (c.drinks.empty()) {
            EXPECT_EQ(input_colour(), "#fc1131");
            EXPECT_EQ(credit(), credits) << "a failed name costs nothing";
            EXPECT_EQ(queue().size(), drops);
            continue;
        }
        EXPECT_EQ(input_colour(), "#6eff11");
        // The expected counts move inside the checks, which evaluate their arguments once. Rows
        // without a match leave the loop body earlier and so keep both counts.
        EXPECT_EQ(credit(), --credits);
        ASSERT_EQ(queue().size(), ++drops);
        const Variant& record = queue().back();
        EXPECT_NE(std::find(c.drinks.begin(), c.drinks.end(), record.at(1).str()), c.drinks.end()) << record.to_string();
        // The number at 0 in a dropped record is its price, which has to agree with the price
        // list.
        EXPECT_EQ(record.at(0).as_int(), *Vender::drinks_pricelist(record.at(1).str()));
    }
    EXPECT_EQ(machine()->tray_items(), drops);
    EXPECT_TRUE(machine()->cover_open());
}

// Reaching zero is not an error, so the count stays green after the last purchase. Only the next
// attempt, made without credit, turns it red and drops nothing.
TEST_F(CoffeeScene, TheLastCreditTurnsTheCountToZeroAndTheNextNameRed) {
    open(1);
    type("beer");
    EXPECT_EQ(credit(), 0);
    EXPECT_EQ(credit_text(), "0");
    EXPECT_EQ(credit_colour(), "#6eff11");
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0].at(1).str(), "redhorse");

    type("beer");
    EXPECT_EQ(credit(), 0);
    EXPECT_EQ(credit_colour(), "#fc1131");
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(input_text(), "BEER") << "the last drop's name stays";
}

// A failed name shows ERROR but does not replace the name that copy repeats, so beer pours again
// after "zzz". From three credits, beer takes one, "zzz" none and copy one, which leaves one.
TEST_F(CoffeeScene, CopyPoursTheLastNameThatWorked) {
    open(3);
    m.click("Machine/body/copy");
    EXPECT_TRUE(queue().empty()) << "no name has worked yet";
    EXPECT_EQ(credit(), 3);

    type("beer");
    type("zzz");
    EXPECT_EQ(input_text(), "ERROR");
    m.click("Machine/body/copy");
    m.seconds(0.5);
    ASSERT_EQ(queue().size(), 2u);
    EXPECT_EQ(queue()[1].at(1).str(), "redhorse");
    EXPECT_EQ(credit(), 1);

    // The active name lives with the scene: after leaving, copy does nothing.
    m.go(world::path_map);
    m.go(CoffeeMachine::SCENE);
    m.click("Machine/body/copy");
    EXPECT_EQ(queue().size(), 2u);
    EXPECT_EQ(credit(), 1);
}

// Follows three drinks from the queue through a save to the inventory. A record leaves the queue
// at Confirm and not at the claim, so walking away with the viewer open loses nothing.
TEST_F(CoffeeScene, DropsSurviveASaveAndContinueAndAnUnconfirmedClaimSurvivesLeaving) {
    open(3);
    type("beer");
    type("ghost");
    type("oil");
    ASSERT_EQ(queue().size(), 3u);

    // A claim left in her hands: the record waits for the viewer.
    m.click("Machine/body/claim");
    m.seconds(0.6);
    EXPECT_TRUE(m.viewer()->showing);
    EXPECT_EQ(queue().size(), 3u);
    EXPECT_TRUE(m.inventory().empty());

    // Saved where she stands, quit, continued.
    ASSERT_TRUE(Save::of(m.tree())->update_save());
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(Save::of(m.tree())->continue_location(), CoffeeMachine::SCENE);
    m.running_game();
    m.go(CoffeeMachine::SCENE);
    m.seconds(0.5);
    // The tray's drinks and the open cover are built again from the queue in the loaded record.
    EXPECT_EQ(machine()->tray_items(), 3u);
    EXPECT_TRUE(machine()->cover_open());
    // Three drinks used up the three credits, and the loaded save must not give them back.
    EXPECT_EQ(credit(), 0);

    // Claimed oldest first; the last claim closes the cover and empties the saved tray.
    for (const char* code : {"redhorse", "kolachost", "bottledoil"}) {
        claim_and_confirm();
        ASSERT_FALSE(m.inventory().empty());
        EXPECT_EQ(m.inventory().back().at(1).str(), code);
    }
    // The cover needs this time to close after the last drink has gone, so its state is read
    // afterwards.
    m.seconds(CoffeeMachine::COVER_SECONDS);
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(machine()->cover_open());
    EXPECT_EQ(m.inventory().size(), 3u);
    // A claimed item is also entered in save_items, the record's list of item codes.
    const Array& seen = m.record()["save_items"].arr();
    EXPECT_NE(std::find(seen.begin(), seen.end(), Variant("bottledoil")), seen.end());
}

TEST_F(CoffeeScene, ADrinkWithNoCatalogueRowPoursNothingAndCostsNothing) {
    EXPECT_TRUE(coffee::drop_record("nosuchdrink").is_null());
    EXPECT_EQ(coffee::drop_record("ramen"), Variant(Array{Variant(int64_t(100)), Variant("ramen"), Variant(Dictionary{})}))
        << "a priced food the drinks list lacks drops at 100 yen";
    open(2);
    // Called directly with a name that works and a code that has no row, so the code alone can be
    // the cause of the error. The credit may be charged only once a record exists, or the 2 would
    // drop here.
    machine()->spawn_drink("nosuchdrink", "beer");
    EXPECT_EQ(input_text(), "ERROR");
    EXPECT_EQ(credit(), 2);
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(machine()->tray_items(), 0u);
}

// Goes in by the side view and out by the left arrow, which must lead back there and not to the
// map. The right arrow is hidden in this scene.
TEST_F(CoffeeScene, TheSideViewLeadsInAndTheLeftArrowBackWithTheSave) {
    m.running_game();
    const std::string side = "game/locations/npc_hovers/coffeemachine";
    ASSERT_NE(m.go(side), nullptr);
    m.click("hover/coffeemachine");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(m.globals().curr_loc, "coffeemachine");
    EXPECT_FALSE(m.node<CanvasItem>("UI/right")->visible());
    m.click("UI/left");
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_EQ(machine(), nullptr);
    // The side view's root node is named differently from the last part of its path, while
    // continue_location() gives the path.
    EXPECT_EQ(m.tree().current_scene()->name(), "coffeemachine_hover");
    // The arrow saved after the scene change: the saved game continues in the side view.
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    EXPECT_EQ(Save::of(m.tree())->continue_location(), side);
}

TEST_F(CoffeeScene, EatingThereTakesTheDrinkOutOfTheInventoryInEveryBuild) {
    m.globals().steam_mode = true;
    // Set before open(), so the inventory has to outlast the start of the running game and the
    // change of scene.
    m.record().set("inventory", Variant(Array{m.model().vender().get_new_item("redhorse")}));
    open(0);
    // Hands the record straight to the machine's release step, without the inventory widget and
    // its prompt. With steam_mode on, the drink must be used up all the same.
    machine()->on_release(m.inventory()[0]);
    EXPECT_TRUE(m.inventory().empty());
}

}  // namespace
}  // namespace rudoz::test
