// The storage panel in the apartment (home storage) and on a begging street
// (that street's box), over real save and settings files.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/widgets/food_storage.hpp"
#include "game/widgets/item_viewer.hpp"
#include "inventory_stage.hpp"
#include "model/home_storage.hpp"
#include "model/save.hpp"
#include "support/temp_dir.hpp"

namespace rudoz::test {
namespace {

// Owns the save folder and a stage over it. tmp is declared before stage, so the folder outlives
// the stage that writes to it. Call enter() first and open() after it, since open() works on the
// stage that enter() makes; after another enter(), call open() again, because enter() does not
// renew panel.
struct StoragePanel : ::testing::Test {
    test_support::TempDir tmp;
    std::unique_ptr<InventoryStage> stage;
    Save* save = nullptr;
    FoodStorage* panel = nullptr;

    // Each call builds a new stage over the same folder, so a second call stands for a later run
    // that finds the files of the first. reset_data() comes last, so the tests set flags such as
    // new_game or language after enter().
    void enter(const std::string& place) {
        stage = std::make_unique<InventoryStage>(place);
        save = &Save::install(stage->tree, Storage(tmp.path()));
        save->install_settings(stage->globals, nullptr);
        stage->globals.reset_data();
    }
    void open(bool begging = false) {
        panel = stage->add<FoodStorage>("game/widgets/foodstorage");
        stage->frames(1);
        panel->show_inventory(begging);
        stage->frames(30);
    }
    ItemCell* cell(ItemGallery* pane, size_t i) { return pane->cells().at(i); }
    // Fetched anew on each call, so a reading taken after the files are loaded again does not rest
    // on an old reference.
    Variant& kept() { return home_storage::storage(stage->globals); }
};

TEST_F(StoragePanel, StoringOneOfThreeKeepsTheKindSelected) {
    enter("livingroom");
    stage->give("banana", 3);
    open();
    ItemGallery* left = panel->inventory_pane();
    stage->click(cell(left, 0)->button());
    EXPECT_EQ(panel->viewer()->action_label(), "Store");
    stage->click(panel->viewer()->consume_button());
    // One of three has moved: two stay in the inventory, still drawn as a single cell marked x2,
    // and one is in storage.
    EXPECT_EQ(stage->inventory().size(), 2u);
    ASSERT_EQ(kept().size(), 1u);
    ASSERT_EQ(left->cells().size(), 1u);
    EXPECT_EQ(cell(left, 0)->count_label()->text(), "x2");
    EXPECT_EQ(panel->active_item.at(1).str(), "banana");
    EXPECT_EQ(panel->storage_pane()->cells().size(), 1u);

    // Retrieve it again, and the files agree with the panes.
    stage->click(cell(panel->storage_pane(), 0)->button());
    EXPECT_EQ(panel->viewer()->action_label(), "Retrieve");
    stage->click(panel->viewer()->consume_button());
    EXPECT_EQ(stage->inventory().size(), 3u);
    EXPECT_EQ(kept().size(), 0u);
    // Loads the storage from file again. Had retrieving not been written, the stored banana would
    // be back here.
    stage->globals.load_secret_game();
    EXPECT_EQ(kept().size(), 0u);
}

TEST_F(StoragePanel, HomeStorageOutlivesANewGame) {
    enter("livingroom");
    stage->give("tacos");
    open();
    stage->click(cell(panel->inventory_pane(), 0)->button());
    stage->click(panel->viewer()->consume_button());
    ASSERT_TRUE(save->update_save(true));
    enter("livingroom");  // a later run over the same folder
    open();
    ASSERT_EQ(panel->storage_pane()->cells().size(), 1u);
    EXPECT_EQ(cell(panel->storage_pane(), 0)->info.at(1).str(), "tacos");
    EXPECT_TRUE(panel->inventory_pane()->cells().empty());
}

TEST_F(StoragePanel, BeggingBoxOnlyGivesAndIsThrownAwayFrom) {
    enter("busy");
    stage->give("banana");
    // One item goes into each of two streets' boxes. Only the box of the opened street may be
    // emptied, so the counts end at 0 for busy and 1 for mall.
    home_storage::box(stage->globals, "busy")->edit_arr().push_back(stage->record("frenchfries"));
    home_storage::box(stage->globals, "mall")->edit_arr().push_back(stage->record("frenchfries"));
    open(true);
    EXPECT_EQ(panel->parent.value_or(""), "busy");
    stage->click(cell(panel->inventory_pane(), 0)->button());
    EXPECT_FALSE(panel->viewer()->consume_button()->visible());
    EXPECT_TRUE(panel->viewer()->inspect_button()->visible());
    EXPECT_TRUE(panel->viewer()->discard_button()->visible());
    panel->_on_food();  // no Store into a box, even when asked
    EXPECT_EQ(stage->inventory().size(), 1u);

    stage->click(cell(panel->storage_pane(), 0)->button());
    EXPECT_TRUE(panel->viewer()->consume_button()->visible());
    stage->click(panel->viewer()->consume_button());
    EXPECT_EQ(stage->inventory().size(), 2u);
    EXPECT_EQ(home_storage::box(stage->globals, "busy")->size(), 0u);
    EXPECT_EQ(home_storage::box(stage->globals, "mall")->size(), 1u);

    stage->click(cell(panel->inventory_pane(), 0)->button());
    stage->click(panel->viewer()->discard_button());
    EXPECT_EQ(stage->inventory().size(), 1u);
}

TEST_F(StoragePanel, TheStoragePaneIsTitledInChineseInAChineseGame) {
    enter("busy");
    stage->globals.language = "chi";
    open(true);
    auto* title = panel->storage_pane()->get_node_as<Label>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "乞讨箱");
    // show_inventory() toggles, so it takes two calls to reopen the panel. The place is still
    // busy; the false argument alone turns the title from begging box to storage box.
    panel->show_inventory(false);  // closes it
    panel->show_inventory(false);
    EXPECT_EQ(title->text(), "储藏箱");
}

// Whichever host holds it, the panel's own captions read in the game's language.
TEST_F(StoragePanel, ItsCaptionsReadChineseInAChineseGame) {
    enter("livingroom");
    stage->globals.language = "chi";
    open();
    auto* title = panel->inventory_pane()->get_node_as<Label>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "物品栏");
}

TEST_F(StoragePanel, TogglingAndTheFirstGame) {
    enter("livingroom");
    // Set after enter(), whose reset_data() could otherwise overwrite it. During the first game
    // the discard button is hidden and inspecting opens nothing, even when the handler is called
    // directly.
    stage->globals.new_game = true;
    stage->give("banana");
    open();
    EXPECT_TRUE(panel->showing);
    stage->click(cell(panel->inventory_pane(), 0)->button());
    EXPECT_FALSE(panel->viewer()->discard_button()->visible());
    panel->_on_inspect();
    EXPECT_FALSE(panel->item_viewer()->showing);
    panel->_on_gallery_closed();
    EXPECT_FALSE(panel->showing);
}

}  // namespace
}  // namespace rudoz::test
