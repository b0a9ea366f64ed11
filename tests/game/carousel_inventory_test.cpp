// The carousel inventory and the first-generation inventory: kinds, counts,
// the prompt by host, the answers and the first game's rules.
#include "game/widgets/carousel_inventory.hpp"

#include <gtest/gtest.h>

#include "game/widgets/first_inventory.hpp"
#include "inventory_stage.hpp"

namespace rudoz::test {
namespace {

// Drives the two inventory widgets on a stage that carries a host's place name and an inventory of
// records. With the fixture, a test fills the stage by give(), then open() builds the carousel,
// connects its signals, shows it and runs 30 frames so that nothing is read mid-opening. The
// fixture also plays the host: its item_release handler erases the record from the stage's
// inventory, and what the carousel shows after a yes depends on that. The two tests of the
// first-generation widget do without the fixture and its handler, and call show_inventory()
// themselves.
struct Carousel : ::testing::Test {
    std::unique_ptr<InventoryStage> stage = std::make_unique<InventoryStage>("main");
    InventoryV2* car = nullptr;
    std::vector<Variant> released;
    int actions = 0;

    // Only the stage is replaced. The pointer car is not reset, so open() has to follow before car
    // is used again.
    void host(const std::string& place) { stage = std::make_unique<InventoryStage>(place); }
    InventoryV2* open() {
        car = stage->add<InventoryV2>("game/widgets/inventoryv2");
        stage->frames(1);
        car->item_release.connect([this](Variant r) {
            released.push_back(r);
            // The host's eating step takes the record out of the inventory.
            Array& inv = stage->inventory().edit_arr();
            // Erases the first equal record only, so one yes costs one item even among duplicates.
            // The loop must end right after the erase, which invalidates its iterator.
            for (auto it = inv.begin(); it != inv.end(); ++it)
                if (*it == r) {
                    inv.erase(it);
                    break;
                }
        });
        // Adds 1 only for the code "item" together with a yes; a no or another code adds 0.
        car->action.connect([this](Variant code, bool yes) { actions += code == Variant("item") && yes; });
        car->show_inventory(true);
        stage->frames(30);
        return car;
    }
    // A record is an array with a number at 0, the item's code at 1 and, for some, a dictionary at
    // 2.
    std::string centre_code() { return car->chosen.at(1).str(); }
    void select() { car->select()->set_button_pressed(true); }
};

// Four records make two entries: three barbecues share slot 0 as "x3", and the single tacos in
// slot 1 hides its count. Slots are numbered from the centre, so slot -1 has nothing to show at
// the first entry and the up arrow is hidden.
TEST_F(Carousel, OneSlotPerKindWithCounts) {
    stage->give("barbecue", 3);
    stage->give("tacos");
    open();
    EXPECT_EQ(car->entries.size(), 2u);
    EXPECT_TRUE(car->slot(0)->visible());
    EXPECT_TRUE(car->slot(1)->visible());
    EXPECT_FALSE(car->slot(2)->visible());
    EXPECT_FALSE(car->slot(-1)->visible());
    EXPECT_EQ(car->slot(0)->get_node_as<Label>("Label")->text(), "x3");
    EXPECT_FALSE(car->slot(1)->get_node_as<Label>("Label")->visible());
    EXPECT_EQ(centre_code(), "barbecue");
    EXPECT_FALSE(car->up()->visible());
    EXPECT_TRUE(car->down()->visible());
}

// Tacos is the last entry, so when it goes the centre must move back to barbecue instead of
// standing past the end. The second yes empties the list, and then the select button, the prompt
// panel and both arrows have to disappear.
TEST_F(Carousel, YesHandsOverThenStepsBackFromTheLastOne) {
    stage->give("barbecue");
    stage->give("tacos");
    open();
    stage->click(car->down());
    // Lets the slide finish before the centre record is read.
    stage->frames(30);
    ASSERT_EQ(centre_code(), "tacos");
    select();
    car->answer("yes");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].at(1).str(), "tacos");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(centre_code(), "barbecue");
    car->answer("yes");
    EXPECT_TRUE(car->entries.empty());
    EXPECT_FALSE(car->select()->visible());
    EXPECT_FALSE(car->item_panel()->visible());
    EXPECT_FALSE(car->up()->visible());
    EXPECT_FALSE(car->down()->visible());
}

// Entries go by code, while the order in the inventory goes by whole records. From {a, c, b, a}
// the second a moves up beside the first, and b stays behind the banana because its note differs;
// the three papers still count as one "x3".
TEST_F(Carousel, PapersWithDifferentNotesAreOneKindInTwoGroups) {
    // b is copied before either paper is edited, and the edits must stay apart: with a shared
    // dictionary all three papers would be equal and form one group.
    Variant a = stage->record("crumpledpaper"), b = a, c = stage->record("banana");
    a.edit_arr()[2] = Dictionary{{"note", 1}};
    b.edit_arr()[2] = Dictionary{{"note", 2}};
    stage->inventory().edit_arr() = {a, c, b, a};
    open();
    EXPECT_EQ(car->entries.size(), 2u);
    EXPECT_EQ(car->slot(0)->get_node_as<Label>("Label")->text(), "x3");
    // Regrouped: equal records together, each group where its first stood.
    EXPECT_EQ(stage->inventory().arr(), (Array{a, a, c, b}));
}

// The two gatorraid rows show that the place, not just the kind of item, picks the wording: drunk
// at "machine", given at "starving".
TEST_F(Carousel, PromptsByHost) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"main", "barbecue", "Do you want to eat this?"},
        {"machine", "gatorraid", "Do you want to drink this?"},
        {"starving", "gatorraid", "Do you want to give this?"},
        {"dog", "barbecue", "Do you want to give it away?"},
    };
    for (const auto& [place, code, text] : cases) {
        // A new stage for each row leaves the row's item as the only record, so it is the one
        // selected.
        host(place);
        stage->give(code);
        open();
        select();
        EXPECT_TRUE(car->item_panel()->visible());
        EXPECT_EQ(car->prompt_label()->text(), text) << place << " " << code;
    }
}

// At this point of the first game the only way on is to eat: no and the close button are both
// ignored. Yes takes one of the two barbecues and closes the carousel by itself, though one is
// left.
TEST_F(Carousel, FirstGameBeforeTheHungerStep) {
    stage->globals.new_game = true;
    stage->give("barbecue", 2);
    open();
    std::vector<std::string> asked;
    car->tutorial.connect([&](std::string k) { asked.push_back(k); });
    select();
    EXPECT_EQ(asked, std::vector<std::string>{"eat"});
    car->answer("no");
    EXPECT_TRUE(car->item_panel()->visible());  // ignored
    car->_on_close_pressed();
    EXPECT_TRUE(car->shown);
    car->answer("yes");
    EXPECT_FALSE(car->shown);
    EXPECT_EQ(stage->inventory().size(), 1u);
}

// Five kinds have centres 0 to 4, so one hold makes four steps. No release is ever sent; the
// carousel has to drop the hold itself when it reaches the end.
TEST_F(Carousel, HoldingTheNextArrowStepsUntilTheEnd) {
    for (const char* c : {"banana", "tacos", "barbecue", "ramen", "sushi"}) stage->give(c);
    open();
    car->down()->button_down.emit();  // held
    int frames = 0;
    // The cap of 200 frames turns a hold that never reaches the end into a failed check instead of
    // an endless loop.
    while (car->down()->visible() && frames < 200) {
        stage->frames(1);
        ++frames;
    }
    EXPECT_EQ(car->centre, 4);
    EXPECT_FALSE(car->hold_next);
    EXPECT_FALSE(car->down()->button_pressed());
    // The first step starts at the press; three more follow, 0.2 s apart.
    EXPECT_GE(frames, 3 * 12);
    EXPECT_LE(frames, 4 * 14);
    stage->frames(15);  // the last slide ends and the strip is refilled
    EXPECT_EQ(centre_code(), "sushi");
    EXPECT_FALSE(car->stepping());
}

// Pages count kinds, not records: nine records of six kinds fill one page, with the bananas at 1 +
// 3 = "x4". The hamburger is the seventh kind and opens page 1 alone.
TEST(FirstInventory, PagesOfSixKinds) {
    InventoryStage stage("mother");
    for (const char* c : {"banana", "tacos", "barbecue", "ramen", "sushi", "frenchfries"}) stage.give(c);
    stage.give("banana", 3);
    auto* inv = stage.add<FirstInventory>("game/widgets/inventory");
    stage.frames(1);
    inv->show_inventory();
    ASSERT_EQ(inv->cells().size(), 6u);
    EXPECT_EQ(inv->cells()[0]->get_node_as<Label>("count")->text(), "x4");
    inv->_on_right_pressed();
    EXPECT_EQ(inv->page, 0);  // one page only
    stage.give("hamburger");
    inv->show_inventory();
    inv->_on_right_pressed();
    stage.frames(1);
    EXPECT_EQ(inv->page, 1);
    EXPECT_EQ(inv->cells().size(), 1u);

    std::vector<Variant> got;
    inv->item_release.connect([&](Node*, Variant r, int64_t place) {
        got.push_back(r);
        // The hamburger is the seventh kind, yet its place is 0, so this number is not an index
        // into the whole list.
        EXPECT_EQ(place, 0);
    });
    // Here the click on a cell already releases the record, before the prompt is answered; the
    // carousel releases it on yes.
    stage.click(inv->cells()[0]->get_node_as<BaseButton>("Button"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], Variant::array({200, "hamburger"}));
    EXPECT_EQ(inv->prompt_label()->text(), "Do you want to eat this?");
    EXPECT_TRUE(inv->answer_panel()->visible());
}

// With nothing to page through, neither arrow may move the page off 0. In the first game the close
// button emits nothing, so the list holds just the true from opening until the answer "No" adds
// false, without any action.
TEST(FirstInventory, EmptyAndTheFirstGame) {
    InventoryStage stage("mother");
    stage.globals.new_game = true;
    auto* inv = stage.add<FirstInventory>("game/widgets/inventory");
    stage.frames(1);
    std::vector<bool> shown;
    inv->inventory.connect([&](bool s) { shown.push_back(s); });
    inv->show_inventory();
    EXPECT_TRUE(inv->cells().empty());
    inv->_on_left_pressed();
    inv->_on_right_pressed();
    EXPECT_EQ(inv->page, 0);
    inv->_on_close_pressed();
    EXPECT_EQ(shown, std::vector<bool>{true});  // the close button does nothing yet
    int actions = 0;
    inv->action.connect([&](Variant, bool) { ++actions; });
    inv->answer("No");
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace rudoz::test
