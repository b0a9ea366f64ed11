// The tree that clones: how long an item takes, and the scene through its
// clicks with the play clock running (a job completing in any scene, the
// item and its copy coming back, the tree's limit, a job of nothing).
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/cloner/clone_jobs.hpp"
#include "game/cloner/item_cloner.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/widgets/item_viewer.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {
namespace {

// Checks cloning on two levels: the job functions called directly on hand-made queues, then the
// tree's scene driven by clicks on a running game. In the scene an item leaves the inventory for a
// job in the cloner queue, the play clock raises the job's val towards its maxval, and Done puts
// the item and a copy at the front of the inventory. Queue and inventory are shared with the
// model, so tests plant jobs and items there before entering the scene and read the outcome from
// the same place.
TEST(CloneJobs, TheTimeGrowsWithThePriceWithinItsBand) {
    struct Case {
        int64_t price;
        double lo, hi;
    };
    // The band slides down as the price rises: 0.7 to 1.2 seconds per yen at 500, 0.5 to 1.0 at
    // 1000, 0.4 to 0.9 at 2500 and 0.3 to 0.8 at 5000.
    const Case cases[] = {{500, 350, 600}, {1000, 500, 1000}, {2500, 1000, 2250}, {5000, 1500, 4000}, {1, 0.7, 1.2}};
    Rng rng;
    // A fixed seed repeats the same draws on each run, so a time outside its band can be
    // reproduced.
    rng.set_seed(20);
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i) {
            const double s = cloner::clone_seconds(c.price, rng);
            EXPECT_GE(s, c.lo) << c.price;
            EXPECT_LE(s, c.hi) << c.price;
        }
}

TEST(CloneJobs, PricesOfListedUnlistedAndGrownItems) {
    Rng rng;
    rng.set_seed(3);
    EXPECT_EQ(cloner::clone_price("grubsushi", rng), 800);
    EXPECT_EQ(cloner::clone_price("no-such-food", rng), 0);
    EXPECT_EQ(cloner::clone_seconds(0, rng), 0.0) << "an unpriced item is done at once";
    // A grown food is timed by the food it grew from.
    EXPECT_EQ(cloner::clone_price("bottledfetus3", rng), 200);
}

TEST(CloneJobs, OnlyACompleteReadableJobIsCollected) {
    // The note in the third slot makes this record differ from a plain paper, so the comparisons
    // at the end also prove that the extras survive.
    const Variant paper = Variant::array({1, "crumpledpaper", Dictionary{{"note", 7}}});
    // Job a needs a val of 1.5 or more. Job b is past its time, 9 against 1.0, so only its item
    // can refuse it. Job c has text where the count belongs.
    Variant queue = Dictionary{{"a", cloner::make_job(paper, 1.5)},
                               {"b", Dictionary{{"val", 9}, {"maxval", 1.0}, {"item", Variant::array({1, "nothing", Dictionary{}})}}},
                               {"c", Dictionary{{"val", "x"}}}};
    Variant inventory = Array{Variant::array({100, "banana", Dictionary{}})};
    EXPECT_FALSE(cloner::collect(queue, "a", inventory)) << "still running";
    // The count is a whole number, so 2 is the first one to reach 1.5.
    queue.edit("a").set("val", Variant(2));
    EXPECT_FALSE(cloner::collect(queue, "b", inventory)) << "an item of nothing";
    EXPECT_FALSE(cloner::collect(queue, "c", inventory)) << "a damaged job";
    EXPECT_FALSE(cloner::collect(queue, "zzz", inventory)) << "no such job";
    // Four refusals have left the banana alone; a partial collect would show here.
    ASSERT_EQ(inventory.size(), 1u);
    ASSERT_TRUE(cloner::collect(queue, "a", inventory));
    ASSERT_EQ(inventory.size(), 3u);
    // Item and copy go in at the front and push the banana to index 2. The job leaves the queue
    // with them, so it can't be collected twice.
    EXPECT_EQ(inventory.at(0), paper);
    EXPECT_EQ(inventory.at(1), paper);
    EXPECT_FALSE(queue.has("a"));
}

struct ClonerScene : ::testing::Test {
    // Has to stay above m: members are built in the order they are declared, and m takes this
    // directory's path. It also outlives m on the way down.
    test_support::TempDir data;
    MachineRun m{data.path()};

    ItemCloner* tree_scene() { return dynamic_cast<ItemCloner*>(m.tree().current_scene()); }
    // A reference to the model's own queue, so a test can plant a job by assigning to it.
    Variant& queue() { return m.model().progression().cloner_queue; }
    ItemGallery* gallery() { return m.node<ItemGallery>("ItemGallery"); }
    FoodViewer* viewer() { return m.node<FoodViewer>("FoodViewer"); }
    // Sets the unlock before going to the scene, and may be called again to come back from another
    // one. A failed ASSERT leaves only this helper, not the test that called it.
    void enter() {
        m.globals().game_data.set("clone_unlock", Variant(true));
        ASSERT_NE(m.go(ItemCloner::SCENE), nullptr);
        ASSERT_NE(tree_scene(), nullptr);
    }
    void hold(const Variant& record) { m.record().edit("inventory").edit_arr().push_back(record); }
    // Opens the inventory at the tree, picks the first cell and clones it.
    void clone_first() {
        m.click("BG/Tree");
        m.seconds(0.5);
        ASSERT_TRUE(tree_scene()->inventory_open);
        // front() on an empty list is undefined, so the helper stops here when nothing is held.
        ASSERT_FALSE(gallery()->cells().empty());
        m.run->click(gallery()->cells().front()->button());
        m.tree().step_frames(1);
        // At the tree the viewer's consume button is the one labelled Clone.
        m.run->click(viewer()->consume_button());
        m.tree().step_frames(1);
        m.seconds(0.5);
    }
    // Gives the first panel that is still staying. A node queued for deletion can remain among the
    // children until it is freed, and skipping it lets a collected job count as gone. Null means
    // the row has no such panel.
    ClonePanel* panel() {
        Node* row = m.tree().current_scene()->get_node("ScrollBox/RowBox");
        for (Node* n : row->children())
            if (!n->is_queued_for_deletion()) return dynamic_cast<ClonePanel*>(n);
        return nullptr;
    }
    // Needs a panel to be there, so tests assert panel() before they call this.
    std::string panel_text() { return panel()->get_node_as<Label>("Progress/Label")->text(); }
};

TEST_F(ClonerScene, ACloneCompletesAfterItsTimeAndGivesItemAndCopy) {
    m.running_game();
    const Variant banana = m.model().vender().get_new_item("banana");  // 100 yen: 70..120 s
    hold(m.model().vender().get_new_item("grubsushi"));
    hold(banana);
    enter();
    EXPECT_EQ(m.globals().curr_loc, "everythingtree");
    EXPECT_EQ(viewer()->action_label(), "Clone");
    m.click("BG/Tree");
    m.seconds(0.5);
    ItemCell* cell = nullptr;
    // Found by its record, not by its place, so the test doesn't depend on the gallery's order.
    for (ItemCell* c : gallery()->cells())
        if (c->info == banana) cell = c;
    ASSERT_NE(cell, nullptr);
    m.run->click(cell->button());
    m.tree().step_frames(1);
    m.run->click(viewer()->consume_button());
    m.seconds(0.5);
    EXPECT_FALSE(tree_scene()->inventory_open);
    ASSERT_EQ(queue().size(), 1u);
    ASSERT_EQ(m.record()["inventory"].size(), 1u) << "the tree holds the banana";
    // Copied out, so maxval is still at hand after the scene changes.
    const cloner::Job job = *cloner::read_job(queue().dict().begin()->second);
    EXPECT_GE(job.maxval, 70.0);
    EXPECT_LE(job.maxval, 120.0);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(panel()->complete());

    // The job counts on in another scene: two minutes on the map.
    m.go(world::path_map);
    // Longer than the 120 seconds a banana can take at most, so the job is done whatever time was
    // drawn.
    m.seconds(125);
    // The cast drops the fraction: a maxval of 93.6 asks for a val of at least 93.
    EXPECT_GE(queue().dict().begin()->second["val"].as_int(), int64_t(job.maxval));
    enter();
    m.seconds(0.6);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->complete());
    EXPECT_EQ(panel_text(), ClonePanel::COMPLETE);
    m.click("ScrollBox/RowBox/" + panel()->name() + "/Done");
    m.tree().step_frames(1);
    EXPECT_TRUE(queue().dict().empty());
    const Array& inv = m.record()["inventory"].arr();
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[0], banana);
    EXPECT_EQ(inv[1], banana);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(ClonerScene, CrumpledPaperComesBackWithTheSameNoteWithinTwoSeconds) {
    m.running_game();
    Variant paper = m.model().vender().get_new_item("crumpledpaper");
    paper.edit_arr()[2].set("note", Variant(12));
    // Replaces the whole inventory, so the paper is the only cell clone_first() can pick.
    m.record().set("inventory", Variant(Array{paper}));
    enter();
    clone_first();
    m.seconds(2.1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->complete());
    m.click("ScrollBox/RowBox/" + panel()->name() + "/Done");
    const Array& inv = m.record()["inventory"].arr();
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0].at(2)["note"].as_int(), 12);
    EXPECT_EQ(inv[1].at(2)["note"].as_int(), 12);
}

TEST_F(ClonerScene, TheJobsPictureStaysInItsPanelBesideItsText) {
    m.running_game();
    // A bottled eye's picture is taller than the panel's picture box.
    Variant job = cloner::make_job(m.model().vender().get_new_item("bottledeye"), 900.0);
    // Val equal to maxval makes the job complete at once, without 900 seconds of play.
    job.set("val", Variant(int64_t(900)));
    queue() = Variant(Dictionary{{"3600s1234", job}});
    enter();
    m.seconds(0.6);
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(panel()->complete());
    // Takes two opposite corners through the global transform, so scaling counts: a 50 x 30
    // control drawn at double size from (10, 10) gives a 100 x 60 rect.
    auto rect_of = [](const Control& c) {
        const Vector2 a = c.global_transform().apply({0, 0});
        return Rect2{a, c.global_transform().apply(c.combined_size()) - a};
    };
    const Rect2 frame = rect_of(*panel()->get_node_as<Control>("Frame"));
    const Rect2 pic = rect_of(*panel()->get_node_as<Control>("Progress/PicBox"));
    // An empty picture box could pass the checks below without proving anything.
    EXPECT_FALSE(panel()->get_node_as<TextureRect>("Progress/PicBox")->texture().empty());
    const bool inside = pic.position.x >= frame.position.x && pic.position.y >= frame.position.y &&
                        pic.position.x + pic.size.x <= frame.position.x + frame.size.x &&
                        pic.position.y + pic.size.y <= frame.position.y + frame.size.y;
    EXPECT_TRUE(inside) << "the picture reaches " << pic.position.y + pic.size.y << " below a frame ending at "
                                     << frame.position.y + frame.size.y;
    for (const char* beside : {"Progress/Label", "Progress", "Done"})
        EXPECT_FALSE(pic.intersects(rect_of(*panel()->get_node_as<Control>(beside)))) << "the picture covers " << beside;
}

// The picked cell goes with its page; Inspect then has nothing to show, and
// Clone still takes the picked item.
TEST_F(ClonerScene, APickedCellTurnedAwayIsNotInspected) {
    m.running_game();
    // Nine foods are enough to fill a second page, which Next needs.
    for (const char* code : {"banana", "barbecue", "bottledeye", "grubsushi", "tacos", "fishheads", "balut", "darksidecola",
                             "bluecheese"})
        hold(m.model().vender().get_new_item(code));
    enter();
    m.click("BG/Tree");
    m.seconds(0.5);
    ASSERT_TRUE(tree_scene()->inventory_open);
    // Kept as a copy, because the cell is gone once the page turns.
    const Variant picked = gallery()->cells().front()->info;
    m.run->click(gallery()->cells().front()->button());
    m.tree().step_frames(1);
    m.click("ItemGallery/Next");
    m.tree().step_frames(2);
    ASSERT_EQ(gallery()->page_idx, 1);
    m.run->click(viewer()->inspect_button());
    m.tree().step_frames(1);
    EXPECT_FALSE(m.node<ItemViewer>("ItemViewer")->showing);
    m.run->click(viewer()->consume_button());
    m.seconds(0.5);
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue().dict().begin()->second["item"], picked);
}

TEST_F(ClonerScene, TheTreeHoldsOneJobAndSpeaksWhenFull) {
    m.running_game();
    hold(m.model().vender().get_new_item("grubsushi"));
    hold(m.model().vender().get_new_item("banana"));
    enter();
    clone_first();
    ASSERT_EQ(queue().size(), 1u);
    m.click("BG/Tree");
    m.seconds(0.5);
    EXPECT_FALSE(tree_scene()->inventory_open);
    EXPECT_TRUE(m.node<DialogueUi>("dialogue_ui")->active());
    // Done on a running job does nothing.
    m.click("ScrollBox/RowBox/" + panel()->name() + "/Done");
    // The job stays in the queue and the inventory keeps just the item that wasn't cloned.
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(m.record()["inventory"].size(), 1u);
}

TEST_F(ClonerScene, AJobOfNothingShowsErrorAndFreesTheTree) {
    m.running_game();
    queue() = Variant(Dictionary{{"1s2", Dictionary{{"val", 5}, {"maxval", 3.0},
                                                  {"item", Variant::array({100, "vanished", Dictionary{}})}}}});
    hold(m.model().vender().get_new_item("banana"));
    enter();
    m.seconds(0.6);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel_text(), "ERROR");
    // The broken job leaves the queue without a click on Done, while its panel still shows the
    // error.
    EXPECT_TRUE(queue().dict().empty());
    EXPECT_EQ(m.record()["inventory"].size(), 1u) << "nothing given for nothing";
    clone_first();
    EXPECT_EQ(queue().size(), 1u) << "the tree takes items again";
}

}  // namespace
}  // namespace rudoz::test
