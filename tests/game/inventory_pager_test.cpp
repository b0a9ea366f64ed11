// The inventory pager and the food viewer: stacks, pages, the page bar and
// the rating words.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/label.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "inventory_stage.hpp"
#include "model/item_catalogue.hpp"

namespace rudoz::test {
namespace {

// stage must stay declared before pager, because pager's initializer adds the gallery to it.
struct Pager : ::testing::Test {
    InventoryStage stage;
    ItemGallery* pager = stage.add<ItemGallery>("game/widgets/item_gallery");

    // The order matters: the stacks and pages are built from the inventory first, then the page
    // bar is set from the page count, and last the cells of the current page are drawn.
    void rebuild() {
        pager->create_inventory_pages();
        pager->update_pagination();
        pager->update_page();
    }
    // The codes of `n` distinct plain foods.
    std::vector<std::string> kinds(size_t n) {
        std::vector<std::string> out;
        // Kinds come in catalogue order, so calls with different n share the same start. Paper is
        // left out because it never stacks and would upset the cell counts.
        for (const ItemRow& row : item_rows())
            if (out.size() < n && row.code != ItemGallery::PAPER) out.emplace_back(row.code);
        return out;
    }
    // Reads the bar as a player sees it: hidden buttons are skipped, and the buttons are numbered
    // from 1.
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (int i = 1; i <= ItemGallery::PAGE_BUTTONS; ++i)
            if (pager->page_button(i)->visible()) out.push_back(ItemGallery::caption(pager->page_button(i)));
        return out;
    }
    // The current page's button is the disabled one, so this names the page the bar believes it is
    // on. It returns an empty string if every button is enabled.
    std::string disabled() {
        for (int i = 1; i <= ItemGallery::PAGE_BUTTONS; ++i)
            if (pager->page_button(i)->disabled()) return ItemGallery::caption(pager->page_button(i));
        return "";
    }
};

// The inventory holds 23 records, 17 + 3 + 3, but the doubled foods share cells, which leaves 20.
// At eight cells a page that makes 8, 8 and 4.
TEST_F(Pager, TwentyMixedFoodsStackAndPage) {
    // 17 kinds, three of them doubled, and three papers that never stack: 20 cells.
    auto codes = kinds(17);
    for (const auto& c : codes) stage.give(c);
    for (int i = 0; i < 3; ++i) stage.give(codes[size_t(i)]);
    for (int i = 1; i <= 3; ++i) {
        Variant paper = stage.record("crumpledpaper");
        // Field 2 gets a different note on each paper, so that the three records are not
        // identical.
        paper.edit_arr()[2] = Dictionary{{"note", i}};
        stage.inventory().edit_arr().push_back(paper);
    }
    rebuild();
    ASSERT_EQ(pager->page_count(), 3);
    EXPECT_EQ(pager->gallery_arr[0].size(), 8u);
    EXPECT_EQ(pager->gallery_arr[1].size(), 8u);
    EXPECT_EQ(pager->gallery_arr[2].size(), 4u);
    EXPECT_EQ(pager->item_count[Key(codes[0])].as_int(), 2);
    EXPECT_EQ(pager->item_count[Key(codes[5])].as_int(), 1);
    ASSERT_EQ(pager->cells().size(), 8u);
    EXPECT_EQ(pager->cells()[0]->count_label()->text(), "x2");
    EXPECT_TRUE(pager->cells()[0]->count_label()->visible());
    EXPECT_FALSE(pager->cells()[5]->count_label()->visible());
    EXPECT_EQ(captions(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(pager->prev_button()->disabled());
    EXPECT_FALSE(pager->next_button()->disabled());

    stage.click(pager->next_button());
    stage.click(pager->next_button());
    // page_idx counts from 0 while the captions count from 1, so index 2 goes with the disabled
    // button "3".
    EXPECT_EQ(pager->page_idx, 2);
    EXPECT_TRUE(pager->next_button()->disabled());
    EXPECT_EQ(disabled(), "3");
    // The last page holds the papers, each in a cell of its own without a count.
    ASSERT_EQ(pager->cells().size(), 4u);
    // Cell 0 is skipped because the seventeenth food spills over from the first two pages; the
    // papers follow it.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(pager->cells()[i]->info.at(1).str(), "crumpledpaper");
        EXPECT_FALSE(pager->cells()[i]->count_label()->visible());
    }
    stage.click(pager->page_button(1));
    EXPECT_EQ(pager->page_idx, 0);
}

// With ten pages the seven buttons keep the first two and last two, and the middle three follow
// the current page: 5, 6, 7 on page 6. On page 8 that would repeat 9, so the middle becomes 6, 7,
// 8. On pages 1 and 10 it is 3, 4, 8.
TEST_F(Pager, PageBarOfManyPages) {
    for (const auto& c : kinds(80)) stage.give(c);  // ten pages
    rebuild();
    ASSERT_EQ(pager->page_count(), 10);
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {1, {"1", "2", "3", "4", "8", "9", "10"}},
        {6, {"1", "2", "5", "6", "7", "9", "10"}},
        {8, {"1", "2", "6", "7", "8", "9", "10"}},
        {10, {"1", "2", "3", "4", "8", "9", "10"}},
    };
    for (const auto& [page, want] : cases) {
        // go_to_page takes an index from 0, while the table holds page numbers.
        pager->go_to_page(page - 1);
        EXPECT_EQ(captions(), want) << "page " << page;
        EXPECT_EQ(disabled(), std::to_string(page)) << "page " << page;
    }
}

// Nine kinds make a page of eight and a page of one. A rebuild finds the selected kind again on
// the current page and sends clicked for its new cell. Once the ninth kind is removed, index 1 no
// longer exists, so the pager falls back to page 0.
TEST_F(Pager, ShrinkingListShowsTheNearestEarlierPageAndReselects) {
    auto codes = kinds(9);
    for (const auto& c : codes) stage.give(c);
    rebuild();
    pager->go_to_page(1);
    pager->active_item_name = codes[8];
    std::vector<ItemCell*> picked;
    pager->clicked.connect([&](ItemCell* c, Variant) { picked.push_back(c); });
    rebuild();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->info.at(1).str(), codes[8]);

    stage.inventory().edit_arr().pop_back();
    // A marker that is never dereferenced. It differs from nullptr, so the check below can tell a
    // signal that carried nullptr from no signal at all.
    ItemCell* shown = reinterpret_cast<ItemCell*>(1);
    pager->page.connect([&](ItemCell* c) { shown = c; });
    rebuild();
    EXPECT_EQ(pager->page_idx, 0);
    EXPECT_EQ(pager->cells().size(), 8u);
    EXPECT_EQ(shown, nullptr);  // the selected kind is gone
}

// The rebuild also reorders the inventory itself: banana, tacos, banana becomes banana, banana,
// tacos, so index 1 now holds a banana.
TEST_F(Pager, RegroupsTheInventoryByKindForTheNextRebuild) {
    stage.give("banana");
    stage.give("tacos");
    stage.give("banana");
    rebuild();
    EXPECT_EQ(pager->cells().size(), 2u);
    EXPECT_EQ(stage.inventory().at(1).at(1).str(), "banana");
}

TEST(FoodViewerRatings, WordsAndColours) {
    InventoryStage stage;
    auto* viewer = stage.add<FoodViewer>("game/widgets/food_viewer");
    stage.frames(1);
    // 40 ticks of 7 restore 280 of 620, a little under half the meter.
    EXPECT_EQ(Digest::rate_food(40, 7, 620), "GOOD");
    const std::vector<std::pair<std::string, std::string>> colours = {
        {"TOXIC", "#A611F5"}, {"SICKLY", "#FC1131"}, {"NASTY", "#FC1131"}, {"AWFUL", "#ea8500"},
        {"NONE", "#FFFFFF"},  {"BAD", "#FFBE11"},    {"POOR", "#FFBE11"},  {"DECENT", "#6EFF11"},
        {"GOOD", "#6EFF11"},  {"HEAVY", "#6EFF11"},  {"ULTRA", "#00d499"}};
    // The colours are compared as text, so the case of the hex letters counts too.
    for (const auto& [word, colour] : colours) EXPECT_EQ(FoodViewer::get_rating_color(word), colour) << word;

    stage.give("barbecue");
    auto* pager = stage.add<ItemGallery>("game/widgets/item_gallery");
    pager->create_inventory_pages();
    pager->update_pagination();
    pager->update_page();
    viewer->update_viewer(pager->cells().at(0));
    EXPECT_EQ(viewer->title()->text(), Content::get_title("barbecue"));
    EXPECT_EQ(viewer->hunger_word()->text(), "GOOD");  // 40 ticks of 7 against 620
    EXPECT_EQ(viewer->count()->text(), "x1");
    EXPECT_FALSE(viewer->desc()->text().empty());
    EXPECT_TRUE(viewer->hunger()->visible());
    // Passing no cell is valid: it hides the column and puts the rating word back to "NONE".
    viewer->update_viewer(nullptr);
    EXPECT_FALSE(viewer->column()->visible());
    EXPECT_EQ(viewer->hunger_word()->text(), "NONE");
}

// The viewer fits each description to its box by changing the font size. With two items shown in
// turn, a size shrunk for the long text and never restored would end up the same for both.
TEST(FoodViewerRatings, ALongDescriptionGetsSmallerLettersAndAShortOneKeepsThem) {
    InventoryStage stage;
    auto* viewer = stage.add<FoodViewer>("game/widgets/food_viewer");
    auto* pager = stage.add<ItemGallery>("game/widgets/item_gallery");
    stage.give("advertisingbottle");
    stage.give("banana");
    pager->create_inventory_pages();
    pager->update_page();
    RichTextLabel* desc = viewer->desc();
    for (ItemCell* cell : pager->cells()) {
        viewer->update_viewer(cell);
        EXPECT_LE(desc->layout().size.y, desc->size().y) << desc->text();
    }
    viewer->update_viewer(pager->cells().at(0));
    const int first = desc->font_size();
    viewer->update_viewer(pager->cells().at(1));
    EXPECT_NE(first, desc->font_size()) << "one of the two is long, the other short";
    // The larger of the two sizes must be the full one, so the short text is not shrunk at all.
    EXPECT_EQ(std::max(first, desc->font_size()), FoodViewer::DESC_SIZE);
}

// In this scene only the hunger and thirst ratings go away; the column that holds the rest of the
// item's details stays visible.
TEST(FoodViewerRatings, HiddenForGiftsInNpcScenes) {
    InventoryStage stage("starving");
    auto* viewer = stage.add<FoodViewer>("game/widgets/food_viewer");
    auto* pager = stage.add<ItemGallery>("game/widgets/item_gallery");
    stage.give("barbecue");
    pager->create_inventory_pages();
    pager->update_page();
    viewer->update_viewer(pager->cells().at(0));
    EXPECT_FALSE(viewer->hunger()->visible());
    EXPECT_FALSE(viewer->thirst()->visible());
    EXPECT_TRUE(viewer->column()->visible());
}

}  // namespace
}  // namespace rudoz::test
