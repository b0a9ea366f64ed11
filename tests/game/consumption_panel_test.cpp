// The consumption panel in its host: what a food does when it is eaten, eaten
// at once, refused, given, discarded, and the first game's restrictions.
#include <gtest/gtest.h>

#include "game/narrative/note_viewer.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/item_viewer.hpp"
#include "inventory_stage.hpp"
#include "model/progression.hpp"

namespace rudoz::test {
namespace {

// The host's side of eating, as a play scene does it: the released record is
// the active item; the eating step takes it out of the inventory and moves the
// girl's routes. A refusing host (an NPC that cannot take food today) keeps it.
struct Host {
    // Held by reference and captured in the panel's signals, so the stage and this host must both
    // live for as long as the panel can emit.
    InventoryStage& stage;
    ConsumptionSystem* panel;
    // Looked at on every release, so a test can set it after the host is connected.
    bool refuse = false;
    int eaten = 0;
    Variant active_item_data;

    Host(InventoryStage& s, ConsumptionSystem* p) : stage(s), panel(p) {
        // A refusal returns after the record is noted but before anything is eaten. The panel
        // therefore has to notice for itself that the food was not taken.
        panel->release.connect([this](Variant record) {
            active_item_data = record;
            if (refuse) return;
            ++eaten;
            stage.model.digest().food_consumed(record);
            // Element 1 of an inventory record is its item code.
            stage.model.transform().update_health_levels(record.at(1).str());
        });
        panel->discard.connect([this](ItemCell* cell) {
            Variant& inv = stage.inventory();
            for (auto it = inv.arr().begin(); it != inv.arr().end(); ++it)
                if (*it == cell->info) {
                    // The search compares whole records, so two papers with different notes are
                    // told apart, and of two equal records just the first goes. The loop must stop
                    // here, as erasing invalidates its iterators.
                    inv.edit_arr().erase(it);
                    break;
                }
        });
    }
};

struct Panel : ::testing::Test {
    InventoryStage stage;
    ConsumptionSystem* panel = nullptr;

    // Fill the inventory before calling this, and build the Host after it, since the Host connects
    // to the panel made here. With give set, the panel offers food to someone else instead of
    // eating it.
    ConsumptionSystem* open(bool give = false) {
        panel = stage.add<ConsumptionSystem>("game/widgets/consumption_system");
        stage.frames(1);
        panel->show_inventory(true, give);
        stage.frames(40);  // the parts slide in
        return panel;
    }
    // Looks the cell up afresh on every call, so after a meal cell(0) is whatever now lies first.
    ItemCell* cell(size_t i) { return panel->gallery()->cells().at(i); }
    void pick(size_t i) { stage.click(cell(i)->button()); }
};

TEST_F(Panel, EatingQueuesRemovesAndMovesRoutesOnce) {
    stage.give("barbecue");
    open();
    Host host(stage, panel);
    // A copy from before the meal, the starting point for the expected routes further down.
    const auto counters = stage.model.transform().form_counter;
    pick(0);
    ASSERT_EQ(panel->active_item.get(), cell(0));
    stage.click(panel->viewer()->consume_button());

    EXPECT_EQ(host.eaten, 1);
    EXPECT_EQ(stage.inventory().size(), 0u);
    ASSERT_EQ(stage.model.digest().queue_data().size(), 1u);
    EXPECT_EQ(stage.model.digest().queue_data()[0].entry.itemcode, "barbecue");
    EXPECT_EQ(stage.model.digest().queue_timers().size(), 1u);
    EXPECT_EQ(panel->digestion()->rows().size(), 1u);
    // The routes moved by exactly one barbecue.
    Transform& t = stage.model.transform();
    auto once = counters;
    // The first swap puts the old counters into the model and parks the live ones in the copy. One
    // barbecue is then applied to the old counters, and the second swap restores the live ones,
    // leaving the expected result in the copy. A meal counted twice, or not at all, would differ
    // from it.
    std::swap(t.form_counter, once);
    t.update_health_levels("barbecue");
    std::swap(t.form_counter, once);
    EXPECT_EQ(t.form_counter, once);
    // Nothing left to eat a second time.
    EXPECT_TRUE(panel->gallery()->cells().empty());
    // With no cell left to click, the handler is called directly. It must do nothing without a
    // selected food.
    panel->_on_consume_pressed();
    EXPECT_EQ(host.eaten, 1);
    EXPECT_EQ(stage.model.digest().queue_data().size(), 1u);
}

TEST_F(Panel, RefusedFoodFeedsNobodyAndStays) {
    stage.give("barbecue");
    open();
    Host host(stage, panel);
    host.refuse = true;
    const MeterRecord meters = stage.model.digest().data;
    // Both ways of eating are tried three times each, so a refusal that leaked even a little into
    // the meters or the queue would show.
    for (int i = 0; i < 3; ++i) {
        pick(0);
        stage.click(panel->viewer()->consume_button());
        pick(0);
        stage.click(panel->viewer()->instant_button());
    }
    EXPECT_EQ(stage.inventory().size(), 1u);
    EXPECT_TRUE(stage.model.digest().queue_data().empty());
    EXPECT_EQ(stage.model.digest().data, meters);
    EXPECT_EQ(panel->digestion()->rows().size(), 0u);
}

TEST_F(Panel, HostMayRefuseOutrightEvenWhenRecordsMove) {
    stage.give("barbecue", 2);
    open();
    // A host that shuffles the inventory but says no.
    panel->release.connect([this](Variant) { panel->refuse_release(); });
    Host host(stage, panel);
    pick(0);
    // The Host accepts and moves a record out of the inventory, which on its own looks like a
    // meal. The explicit refusal has to outweigh that, so the queue stays empty.
    panel->_on_consume_pressed();
    EXPECT_TRUE(stage.model.digest().queue_data().empty());
}

TEST_F(Panel, GiveModeFeedsOnlyTheReceiver) {
    stage.give("barbecue", 2);
    open(true);
    Host host(stage, panel);
    pick(0);
    EXPECT_EQ(panel->viewer()->action_label(), "Give");
    EXPECT_FALSE(panel->viewer()->instant_button()->visible());
    // The digestion parts stay off screen in give mode.
    EXPECT_LT(panel->digestion()->position().x, 0);
    const MeterRecord meters = stage.model.digest().data;
    stage.click(panel->viewer()->consume_button());
    panel->_on_instant_pressed();  // hidden, and refused even when called
    EXPECT_EQ(host.eaten, 1);
    // One of the two was handed over, yet neither the queue nor the meters of the girl move.
    EXPECT_EQ(stage.inventory().size(), 1u);
    EXPECT_TRUE(stage.model.digest().queue_data().empty());
    EXPECT_EQ(stage.model.digest().data, meters);
}

TEST_F(Panel, InstantAddsTheWholeDigestionAtTodaysRates) {
    MeterRecord d;
    d.thirst_rate = -1;
    d.thirst_rateplus = 0;
    d.hunger_rate = -1;
    // The gain is the food's rate plus both body rates, times the duration. Thirst is (4 - 1 + 0)
    // * 30 = 90, and hunger, which this food does not feed, is (0 - 1) * 30 = -30.
    const auto gain = ConsumptionSystem::instant_gain(DigestRow{30, 4, 0}, d);
    EXPECT_EQ(gain.thirst, 90);
    EXPECT_EQ(gain.hunger, -30);
    d.hunger_rateplus = -2;
    // The second hunger rate joins the sum: (7 - 1 - 2) * 40 = 160.
    EXPECT_EQ(ConsumptionSystem::instant_gain(DigestRow{40, 0, 7}, d).hunger, (7 - 1 - 2) * 40);

    // In the panel, on a real drink, with nothing queued.
    stage.give("gatorraid");
    open();
    Host host(stage, panel);
    // A reference, so the rates set below are the ones the panel reads when the button is clicked.
    MeterRecord& m = stage.model.digest().data;
    m.thirst_rate = -1;
    m.thirst_rateplus = 0;
    const int64_t before = m.thirst_val;
    pick(0);
    stage.click(panel->viewer()->instant_button());
    // The rates give a gain of 300, added in one go without a row in the queue.
    EXPECT_EQ(m.thirst_val - before, (4 - 1) * 100);  // not clamped until the next tick
    EXPECT_TRUE(stage.model.digest().queue_data().empty());
    EXPECT_EQ(stage.inventory().size(), 0u);
}

TEST_F(Panel, StacksStaySelectedUntilTheLastIsEaten) {
    stage.give("banana", 3);
    stage.give("tacos");
    open();
    Host host(stage, panel);
    // Picked once for all three meals: the selection has to pass on to the next banana of the
    // stack by itself.
    pick(0);
    EXPECT_EQ(cell(0)->count_label()->text(), "x3");
    panel->_on_consume_pressed();
    ASSERT_NE(panel->active_item.get(), nullptr);
    EXPECT_EQ(panel->active_item->info.at(1).str(), "banana");
    EXPECT_EQ(cell(0)->count_label()->text(), "x2");
    EXPECT_TRUE(panel->viewer()->column()->visible());
    panel->_on_consume_pressed();
    panel->_on_consume_pressed();
    // The tacos are still there, but the selection does not jump to another food when the stack
    // runs out.
    EXPECT_EQ(panel->active_item.get(), nullptr);
    EXPECT_FALSE(panel->viewer()->column()->visible());
    EXPECT_EQ(stage.model.digest().queue_data().size(), 3u);
}

TEST_F(Panel, FirstGameCannotCloseDiscardOrInspectAndClosesOnEating) {
    stage.globals.new_game = true;
    stage.give("barbecue", 2);
    open();
    Host host(stage, panel);
    std::vector<std::string> asked;
    panel->tutorial.connect([&](std::string key) { asked.push_back(key); });
    pick(0);
    EXPECT_EQ(asked, std::vector<std::string>{"eat"});
    EXPECT_FALSE(panel->viewer()->discard_button()->visible());
    // Called directly because the button is hidden: the handler itself must refuse in the first
    // game, as must inspecting and closing.
    panel->_on_discard_pressed();
    panel->_on_inspect_pressed();
    stage.click(panel->close_button());
    EXPECT_TRUE(panel->showing);
    EXPECT_EQ(stage.inventory().size(), 2u);

    pick(0);
    stage.click(panel->viewer()->consume_button());
    // Eating is the way out here: the panel closes by itself after one meal, with the second
    // barbecue still in the inventory.
    EXPECT_FALSE(panel->showing);
    EXPECT_EQ(stage.inventory().size(), 1u);
}

TEST_F(Panel, DiscardRemovesOnePaperAndFeedsNothing) {
    Variant a = stage.record("crumpledpaper");
    a.edit_arr()[2] = Dictionary{{"note", 1}};
    // Same item code but another note, so the two papers get a cell each instead of forming a
    // stack.
    Variant b = a;
    b.edit_arr()[2] = Dictionary{{"note", 2}};
    stage.inventory().edit_arr() = {a, b};
    open();
    Host host(stage, panel);
    ASSERT_EQ(panel->gallery()->cells().size(), 2u);
    // The second paper is chosen on purpose: a removal that went by item code alone would take the
    // first one and fail the check on what is left.
    pick(1);
    stage.click(panel->viewer()->discard_button());
    ASSERT_EQ(stage.inventory().size(), 1u);
    EXPECT_EQ(stage.inventory().at(0), a);
    EXPECT_EQ(host.eaten, 0);
    EXPECT_TRUE(stage.model.digest().queue_data().empty());
}

TEST_F(Panel, UnknownRecordsAreNotShownAndStay) {
    // An unknown item code, a value that is no record at all and one good food. The bad ones must
    // not stop the banana from being shown, nor be dropped from the inventory.
    stage.inventory().edit_arr() = {Variant::array({100, "foodfromanotherversion", Dictionary{}}), Variant("junk"),
                                    stage.record("banana")};
    open();
    ASSERT_EQ(panel->gallery()->cells().size(), 1u);
    EXPECT_EQ(cell(0)->info.at(1).str(), "banana");
    EXPECT_EQ(stage.inventory().size(), 3u);
}

TEST_F(Panel, DeveloperBuildKeepsTheFoodButFeedsOnce) {
    stage.globals.dev_mode = true;
    stage.give("barbecue");
    open();
    Host host(stage, panel);
    pick(0);
    panel->_on_consume_pressed();
    // The barbecue stays, so the panel cannot rely on the record disappearing to know that it was
    // eaten. The queue must still gain exactly one entry.
    EXPECT_EQ(stage.inventory().size(), 1u);
    EXPECT_EQ(stage.model.digest().queue_data().size(), 1u);
}

}  // namespace
}  // namespace rudoz::test

namespace rudoz::test {
namespace {

TEST_F(Panel, InspectingAPaperReadsItsLoreLine) {
    Variant paper = stage.record("crumpledpaper");
    // The note number stored in the record selects the line: 3 here must bring up entry 3 of the
    // default notes.
    paper.edit_arr()[2] = Dictionary{{"note", 3}};
    stage.inventory().edit_arr() = {paper};
    open();
    pick(0);
    stage.click(panel->viewer()->inspect_button());
    ASSERT_TRUE(panel->item_viewer()->showing);
    EXPECT_TRUE(panel->item_viewer()->inspect);
    EXPECT_EQ(stage.inventory().size(), 1u);  // inspecting takes nothing
    // Inspecting opens the item viewer first; the text is read after its view button is pressed.
    panel->item_viewer()->_on_view_pressed();
    const Variant& lines = stage.model.progression().default_notes[Key("notes")];
    EXPECT_EQ(panel->note_viewer()->text_label()->text(), lines[Key(3)].str());
}

}  // namespace
}  // namespace rudoz::test
