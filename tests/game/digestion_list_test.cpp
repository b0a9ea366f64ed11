// The digestion list and the rate panel: one entry and one timer per food,
// whatever the scenes the girl walks through, and the rates as written.
#include "game/widgets/digestion_list.hpp"

#include <gtest/gtest.h>

#include "inventory_stage.hpp"
#include "model/save.hpp"

namespace rudoz::test {
namespace {

// Builds the widgets on an InventoryStage and checks them against the Digest in the stage's model.
// Rows go with their panel, while entries and timers stay in the model, so a panel can be freed
// and a new one filled by update_queue_list. Time moves only when a test steps the stage, which
// makes tick counts comparable between runs. The last test feeds a MeterRecord to HungerDetail and
// reads back its marked-up text.
TEST(DigestionList, OneTimerThroughThreeScenesAndTheSameTicks) {
    auto digested_after = [](int scenes) {
        InventoryStage stage;
        auto* list = stage.add<DigestionList>("game/widgets/digestion");
        // The id outlives the panel that returned it, so the loop below can still find the entry
        // after several panels are gone.
        const std::string id = list->new_qeueu("banana", "items/banana");
        int ticks = 0;
        for (int s = 0; s < scenes; ++s) {
            // A new scene's panel lists the queue again.
            list->queue_free();
            // queue_free only marks the panel; a frame must pass for it to go before its
            // replacement is added.
            stage.frames(1);
            list = stage.add<DigestionList>("game/widgets/digestion");
            list->update_queue_list();
            EXPECT_EQ(stage.model.digest().queue_timers().size(), 1u);
            EXPECT_EQ(list->rows().size(), 1u);
        }
        // The cap ends the loop if the entry is never digested.
        while (stage.model.digest().find_entry(id) && ticks < 1000) {
            stage.tree.advance(1.0);
            ++ticks;
        }
        return ticks;
    };
    // A timer added by each new panel would digest the food sooner, so three scenes would need
    // fewer ticks than none.
    EXPECT_EQ(digested_after(3), digested_after(0));
}

TEST(DigestionList, SavedEntriesGetOneTimerAndRowEach) {
    InventoryStage stage;
    Digest& digest = stage.model.digest();
    QueueEntry a = digest.make_entry("banana");
    a.current = 10;
    QueueEntry b = digest.make_entry("gatorraid");
    Dictionary saved;
    saved[Key("5s1")] = a.to_variant();
    saved[Key("7s2")] = b.to_variant();
    digest.queue_from_variant(Variant(saved));
    // Loading entries starts no timers; the listing below does.
    ASSERT_TRUE(digest.queue_timers().empty());

    auto* list = stage.add<DigestionList>("game/widgets/digestion");
    list->update_queue_list();
    list->update_queue_list();  // a second listing adds nothing ("DUPLICATE!")
    EXPECT_EQ(digest.queue_timers().size(), 2u);
    ASSERT_EQ(list->rows().size(), 2u);
    ItemQueue* row = list->row("5s1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->active_bar()->max_value(), double(a.maxvalue));
    // The bar shows what is left, so 10 already digested leaves maxvalue - 10.
    EXPECT_EQ(row->active_bar()->value(), double(a.maxvalue - 10));
    EXPECT_EQ(row->time_label()->text(), "30 secs");
}

TEST(DigestionList, DrinksShowTheDrinkIconAndThirstBar) {
    InventoryStage stage;
    auto* list = stage.add<DigestionList>("game/widgets/digestion");
    // Set before the foods are queued, so that their maxvalue takes it in.
    stage.model.digest().data.maxval_bonus = 5;
    const std::string drink = list->new_qeueu("redhorse", "");       // thirst 18, hunger -3
    // A tie counts as food, as the icon and HungerBar checks below show.
    const std::string even = list->new_qeueu("bottledeye", "");      // 3 and 3
    EXPECT_EQ(stage.model.digest().find_entry(even)->maxvalue, 65);  // 60 and the bonus
    ItemQueue* d = list->row(drink);
    ItemQueue* e = list->row(even);
    EXPECT_TRUE(d->get_node_as<CanvasItem>("drink")->visible());
    EXPECT_FALSE(d->get_node_as<CanvasItem>("food")->visible());
    EXPECT_EQ(d->active_bar()->name(), "ThirstBar");
    EXPECT_TRUE(e->get_node_as<CanvasItem>("food")->visible());
    EXPECT_EQ(e->active_bar()->name(), "HungerBar");

    // Digested rows free themselves at their next refresh.
    stage.model.digest().clear_queue();
    // clear_queue empties the model; the rows need this second to notice.
    stage.tree.advance(1.0);
    EXPECT_TRUE(list->rows().empty());
}

TEST(RatePanel, SignsAndColours) {
    EXPECT_EQ(HungerDetail::rate_text(0, false), "[color=#FC1131]0/s[/color]");
    EXPECT_EQ(HungerDetail::rate_text(3, false), "[color=#6EFF11]+3/s[/color]");
    EXPECT_EQ(HungerDetail::rate_text(-2, false), "[color=#FC1131]-2/s[/color]");
    // With the second argument true, zero counts as a gain: green with a plus sign, where the
    // plain rate shows a bare red 0.
    EXPECT_EQ(HungerDetail::rate_text(0, true), "[color=#6EFF11]+0/s[/color]");
    EXPECT_EQ(HungerDetail::rate_text(-1, true), "[color=#FC1131]-1/s[/color]");

    InventoryStage stage;
    auto* panel = stage.add<HungerDetail>("game/widgets/hunger_detail");
    MeterRecord& d = stage.model.digest().data;
    d.hunger_rate = 0;
    d.thirst_rate = -1;
    d.digest_rate = 2;
    d.absorb_rate = 1;
    d.hunger_rateplus = 0;
    d.thirst_rateplus = -1;
    panel->update_ui();
    EXPECT_EQ(panel->rate()->text(), "[color=#FC1131]0/s[/color]\n[color=#FC1131]-1/s[/color]\n2/s\n1/s");
    // The last two values are not set by this test, so the expected text is built from the record.
    EXPECT_EQ(panel->rateplus()->text(), "([color=#6EFF11]+0/s[/color])\n([color=#FC1131]-1/s[/color])\n(" +
                                             std::to_string(d.digest_rateplus) + "/s)\n(" +
                                             std::to_string(d.absorb_rateplus) + "/s)");
}

}  // namespace
}  // namespace rudoz::test
