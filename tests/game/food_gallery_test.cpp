// The food gallery: tabs by price, pages of twelve on the page bar, locked
// and found foods with the amount that buys them, the read-only viewer.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/galleries/food_gallery.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/page_bar.hpp"
#include "model/item_catalogue.hpp"
#include "model/vender.hpp"
#include "tests/game/galleries_stage.hpp"

namespace rudoz::test {
namespace {

// Each test gets a fresh GalleryRun, so finds recorded in one test never reach another. The panel
// pointer is borrowed from the opened scene and stays null until open() or the test itself looks
// it up.
struct FoodIndex : ::testing::Test {
    GalleryRun g;
    FoodGallery* panel = nullptr;

    // Fills the vender's list before the scene opens, because the amounts checked later are
    // compared with what that list holds. The helper must stay void, since the ASSERT macros
    // return without a value.
    void open() {
        g.run.model.vender().update_list();
        g.run.model.vender().create_dynamiclist();
        g.run.open(GalleryMenu::SCENE);
        panel = g.node<FoodGallery>("foodgallery");
        ASSERT_NE(panel, nullptr);
        g.click("Foods");
        g.wait(0.6);
        ASSERT_TRUE(panel->shown);
    }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& t : panel->tabs) out.push_back(t.key);
        return out;
    }
    // A key that is not there gives tabs.size(), one past the last index. tab_label() and the
    // clicks below index the buttons with this result unchecked, so they must name a tab that
    // exists.
    size_t tab(const std::string& key) {
        for (size_t i = 0; i < panel->tabs.size(); ++i)
            if (panel->tabs[i].key == key) return i;
        return panel->tabs.size();
    }
    std::string tab_label(const std::string& key) {
        return panel->tab_buttons()[tab(key)]->get_node_as<Label>("Label")->text();
    }
    // Searches just the cells now on display, so a food on another page or tab gives nullptr. Look
    // the cell up again after changing tab rather than keeping the old pointer.
    FoodCell* cell(const std::string& code) {
        for (FoodCell* c : panel->cells())
            if (c->code == code) return c;
        return nullptr;
    }
};

TEST_F(FoodIndex, TabsByPriceWithTheOddOnesLast) {
    open();
    // The order is by number, not by text: sorted as strings, "1000" would come before "200". The
    // tab without a price closes the row.
    EXPECT_EQ(keys(), (std::vector<std::string>{"50", "100", "200", "300", "400", "500", "600", "700", "800", "900",
                                                "1000", "5000", "10000", "?????"}));
    // Both lists are sorted copies, so this checks which foods the last tab holds and not their
    // order, and the panel's own list is left as it was.
    std::vector<std::string> odd = panel->tabs.back().foods;
    std::sort(odd.begin(), odd.end());
    std::vector<std::string> want = {"singleappleseed", "twoappleseeds",  "threeappleseeds", "fourappleseeds",
                                     "fiveappleseeds",  "sixappleseeds",  "sevenappleseeds", "eightappleseeds",
                                     "nineappleseeds",  "tenappleseeds",  "crumpledpaper",   "fiftythousandappleseeds",
                                     "hundredthousandappleseeds", "bottledfetus2", "bottledfetus3", "bottledfetus4"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(odd, want);
    // The first tab is the open one, and the open one is the disabled one.
    EXPECT_TRUE(panel->tab_buttons()[0]->disabled());
    EXPECT_FALSE(panel->tab_buttons()[1]->disabled());
    g.click(panel->tab_buttons()[1]);
    EXPECT_EQ(panel->open_tab_index, 1u);
    EXPECT_FALSE(panel->tab_buttons()[0]->disabled());
    EXPECT_TRUE(panel->tab_buttons()[1]->disabled());
}

TEST_F(FoodIndex, TheHundredsTabHasTwoPages) {
    open();
    g.click(panel->tab_buttons()[tab("100")]);
    // Sixteen foods cost 100, which makes a full page of 12 and a second one of 4. page_idx and
    // the page buttons count from 0, so page_buttons()[1] stands for the second page and [2] has
    // no page to show.
    ASSERT_EQ(panel->pages.size(), 2u);
    EXPECT_EQ(panel->cells().size(), 12u);
    EXPECT_TRUE(panel->prev_button()->disabled());
    EXPECT_FALSE(panel->next_button()->disabled());
    EXPECT_FALSE(panel->page_buttons()[1]->disabled());
    EXPECT_FALSE(panel->page_buttons()[2]->visible());
    g.click(panel->next_button());
    EXPECT_EQ(panel->page_idx, 1);
    EXPECT_EQ(panel->cells().size(), 4u);
    // The button of the open page is the disabled one, the same convention as the tabs. Next is
    // disabled too, because this is the last page.
    EXPECT_TRUE(panel->page_buttons()[1]->disabled());
    EXPECT_TRUE(panel->next_button()->disabled());
    g.click(panel->page_buttons()[0]);
    EXPECT_EQ(panel->page_idx, 0);
    // Within a tab the foods keep the price list's order.
    std::vector<std::string> in_order;
    // Builds the expected list by walking the price list and keeping the foods at 100, so the
    // comparison covers order, missing foods and duplicates at once.
    for (ItemId id : Vender::pricelist())
        if (item_price(id) == 100) in_order.emplace_back(item_code(id));
    EXPECT_EQ(panel->tabs[tab("100")].foods, in_order);
}

TEST_F(FoodIndex, AFreshGameShowsOnlyLocks) {
    open();
    for (size_t i = 0; i < panel->tabs.size(); ++i)
        EXPECT_EQ(tab_label(panel->tabs[i].key), FoodGallery::LOCKED_TAB) << panel->tabs[i].key;
    for (FoodCell* c : panel->cells()) {
        EXPECT_TRUE(c->lock()->visible()) << c->code;
        EXPECT_FALSE(c->button()->visible()) << c->code;
        EXPECT_EQ(c->pic_box()->modulate(), *Color::parse("#000000de")) << c->code;
        // A locked cell still carries its own code in info, with a zero before it and an empty
        // dictionary after it.
        EXPECT_EQ(c->info, Variant(Array{int64_t(0), c->code, Dictionary{}}));
    }
    g.click(panel->cells()[0]);
    EXPECT_EQ(panel->viewer()->title()->text(), "") << "a locked food shows nothing";
}

TEST_F(FoodIndex, AFoundFoodShowsTheAmountThatBuysIt) {
    g.index_foods({"barbecue"});
    open();
    g.click(panel->tab_buttons()[tab("100")]);
    // One found food is enough to turn the tab's caption into its price, while a tab with nothing
    // found keeps the locked caption.
    EXPECT_EQ(tab_label("100"), "100");
    EXPECT_EQ(tab_label("200"), FoodGallery::LOCKED_TAB);
    FoodCell* bbq = cell("barbecue");
    ASSERT_NE(bbq, nullptr);
    EXPECT_FALSE(bbq->lock()->visible());
    EXPECT_TRUE(bbq->button()->visible());
    EXPECT_EQ(bbq->pic_box()->modulate(), (Color{1, 1, 1, 1}));
    // The list may or may not hold barbecue, so the test accepts both outcomes: the label is
    // visible exactly when an amount exists, and text and coins are checked just in that case.
    const auto amount = g.run.model.vender().dynamiclist.amount_of(*find_item("barbecue"));
    EXPECT_EQ(bbq->count_label()->visible(), amount.has_value());
    if (amount) {
        EXPECT_EQ(bbq->count_label()->text(), std::to_string(*amount));
        EXPECT_GT(bbq->coins()->child_count(), 0u);
    }
    // Without an amount in the list there is no amount to show.
    g.run.model.vender().dynamiclist.clear();
    // Leaving the tab and coming back makes the panel lay out its cells again, this time from the
    // emptied list. The cell is then looked up afresh.
    g.click(panel->tab_buttons()[tab("200")]);
    g.click(panel->tab_buttons()[tab("100")]);
    bbq = cell("barbecue");
    EXPECT_FALSE(bbq->count_label()->visible());
    EXPECT_EQ(bbq->coins()->child_count(), 0u);

    // The viewer shows it without its action buttons.
    g.click(bbq->button());
    EXPECT_EQ(panel->viewer()->title()->text(), "Barbecue");
    EXPECT_FALSE(panel->viewer()->column()->visible());
}

TEST_F(FoodIndex, TheAmountIsLaidOutAsCoinsLargestFirst) {
    g.index_foods({"barbecue"});
    g.run.model.vender().update_list();
    g.run.model.vender().dynamiclist.clear();
    // Sets the amount by hand, after clearing the list, so the expected coins are known. The scene
    // is opened afterwards, and the tab is opened by a direct call without sliding the panel in.
    g.run.model.vender().dynamiclist.set(1234, *find_item("barbecue"));
    g.run.open(GalleryMenu::SCENE);
    panel = g.node<FoodGallery>("foodgallery");
    panel->open_tab(tab("100"));
    FoodCell* bbq = cell("barbecue");
    ASSERT_NE(bbq, nullptr);
    EXPECT_EQ(bbq->count_label()->text(), "1234");
    std::vector<std::string> coins;
    for (Node* c : bbq->coins()->children()) coins.push_back(c->name());
    // 1000, 100 x2, 10 x3, 1 x4, held to eight coins.
    EXPECT_EQ(coins.size(), size_t(FoodGallery::MAX_COINS));
    // The full split would take 1 + 2 + 3 + 4 = 10 coins, two more than are shown. Checking the
    // first name together with the size proves that the cap does not drop the largest coin.
    EXPECT_EQ(coins.front(), "yen1000");
}

TEST_F(FoodIndex, DuringTheFirstGameItCannotBeOpened) {
    g.run.open(GalleryMenu::SCENE);
    panel = g.node<FoodGallery>("foodgallery");
    g.run.globals.new_game = true;
    panel->show_panel();
    // Waits as long as open() does for a normal opening. With shown and sliding both false after
    // that, the call was refused and not merely still under way.
    g.wait(0.6);
    EXPECT_FALSE(panel->shown);
    EXPECT_FALSE(panel->sliding);
}

TEST(PageBar, NumbersAroundTheCurrentPage) {
    struct Case {
        int64_t pages, current;
        std::vector<int64_t> labels;
    };
    // Each row expects seven labels, even with 3 pages. For 10 pages, page 7 gives 1 2, then 6 7
    // 8, then 9 10, while page 9 falls back to the first four and the last three. The current page
    // counts from 1 here, unlike page_idx.
    const Case cases[] = {
        {3, 2, {1, 2, 3, 4, 5, 6, 7}},      {8, 1, {1, 2, 3, 4, 6, 7, 8}},     {8, 3, {1, 2, 3, 4, 6, 7, 8}},
        {10, 4, {1, 2, 3, 4, 5, 9, 10}},    {10, 7, {1, 2, 6, 7, 8, 9, 10}},   {10, 8, {1, 2, 6, 7, 8, 9, 10}},
        {10, 9, {1, 2, 3, 4, 8, 9, 10}},    {10, 10, {1, 2, 3, 4, 8, 9, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page_bar_labels(c.pages, c.current), c.labels) << c.pages << " pages at " << c.current;
}

}  // namespace
}  // namespace rudoz::test
