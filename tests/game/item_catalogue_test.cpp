// The item catalogue: foods by route, silhouettes for foods never claimed,
// descriptions while the pointer rests on a claimed one.
#include <gtest/gtest.h>

#include "engine/render/draw_list.hpp"
#include "engine/ui/label.hpp"
#include "game/galleries/item_catalogue.hpp"
#include "model/item_catalogue.hpp"
#include "tests/game/galleries_stage.hpp"
#include "text/translate.hpp"

namespace rudoz::test {
namespace {

// Opens the catalogue scene in a gallery run and checks which foods each route lists, how claimed
// and unclaimed ones look, and when the description box comes and goes. The scene tests look
// panels up by food code and act on them with clicks or pointer moves. The first test needs no
// scene: it reads the category list from the static builder, and the button indexes used later
// follow that list's order.
struct Catalogue : ::testing::Test {
    GalleryRun g;
    ItemCatalogue* open() { return dynamic_cast<ItemCatalogue*>(g.run.open(ItemCatalogue::SCENE)); }
    // Looks only through the panels of the open category, so a food of another route gives null
    // until that route is opened.
    ItemPanel* panel(ItemCatalogue* c, const std::string& code) {
        for (ItemPanel* p : c->panels())
            if (p->code == code) return p;
        return nullptr;
    }
    // The pointer moves onto a point, one frame for the screen to answer.
    void point_at(Vector2 p) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseMotion;
        e.position = p;
        collect_draw_list(g.run.tree.root());
        g.run.gui.handle(g.run.tree.root(), e);
        g.run.tree.step_frames(1);
    }
    // Aims at the middle: half the size in the control's own coordinates, taken through its global
    // transform. An unscaled 100 x 40 control at (10, 20) is pointed at in (60, 40).
    void point_at(const Control* c) { point_at(c->global_transform().apply(c->combined_size() * 0.5)); }
};

TEST_F(Catalogue, CategoriesFollowTheFoodsAndLeaveThePlainOnesOut) {
    const auto categories = ItemCatalogue::build_categories();
    std::vector<std::string> routes;
    size_t listed = 0;
    for (const auto& c : categories) {
        routes.push_back(c.route);
        listed += c.foods.size();
        EXPECT_NE(c.route, "anorexia");
        for (const std::string& f : c.foods) EXPECT_NE(f, "barbecue");
    }
    // Walking the foods in price-list order.
    EXPECT_EQ(routes, (std::vector<std::string>{"healthy", "alien", "leech", "default", "centipede", "rot", "parasite",
                                                "liquid", "unhealthy", "fetus", "anomaly", "vampire"}));
    // A food listed under two routes counts twice here, so a duplicate with nothing missing makes
    // the sum too high.
    EXPECT_EQ(listed, ITEM_COUNT - 30) << "the 30 plain foods are in none";
    for (const auto& c : categories) {
        if (c.route == "unhealthy") {
            EXPECT_EQ(std::count(c.foods.begin(), c.foods.end(), "fishheads"), 1);
        }
    }
}

TEST_F(Catalogue, HealthyOpensFirstWithItsAppleSeeds) {
    g.claim({"singleappleseed"});
    ItemCatalogue* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->category_buttons().size(), 12u);
    EXPECT_EQ(c->category_buttons()[0]->get_node_as<Label>("Label")->text(), "Healthy");
    EXPECT_EQ(c->open_route, "healthy");
    EXPECT_EQ(c->panels().size(), 21u);
    ItemPanel* seed = panel(c, "singleappleseed");
    ASSERT_NE(seed, nullptr);
    EXPECT_FALSE(seed->not_found);
    EXPECT_EQ(seed->child(1), seed->item()) << "the item is the panel's second child";
    // White leaves the picture's colours as they are; the black on the unseen food below turns
    // them to zero but keeps the alpha, so only the outline is left.
    EXPECT_EQ(static_cast<CanvasItem*>(seed->item())->modulate(), (Color{1, 1, 1, 1}));
    ItemPanel* unseen = panel(c, "twoappleseeds");
    EXPECT_TRUE(unseen->not_found);
    EXPECT_EQ(unseen->modulate(), (Color{0.2, 0.1, 0.1, 1}));
    EXPECT_EQ(static_cast<CanvasItem*>(unseen->item())->modulate(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(seed->get_node_as<Label>("Label")->visible()) << "titles only in test mode";

    // Buttons stand in route order, counted from 0, so 5 is rot, and its two foods replace the 21
    // healthy ones.
    g.click(c->category_buttons()[5]);
    EXPECT_EQ(c->open_route, "rot");
    EXPECT_EQ(c->panels().size(), 2u);
}

TEST_F(Catalogue, AClaimedFoodIsDescribedUnderThePointerAndASilhouetteIsNot) {
    g.claim({"singleappleseed"});
    ItemCatalogue* c = open();
    point_at(panel(c, "singleappleseed")->picture());
    ASSERT_NE(c->description_box(), nullptr);
    EXPECT_EQ(c->description_text(), Translate::item_description("eng", "singleappleseed"));
    // Two empty texts would be equal as well, so the comparison above proves little without this.
    EXPECT_FALSE(c->description_text().empty());
    point_at(panel(c, "twoappleseeds")->picture());
    EXPECT_EQ(c->description_box(), nullptr);
    // Opens the box again, so that the last step sees it close without a silhouette under the
    // pointer.
    point_at(panel(c, "singleappleseed")->picture());
    ASSERT_NE(c->description_box(), nullptr);
    point_at(Vector2{5, 5});
    EXPECT_EQ(c->description_box(), nullptr) << "the box goes when the pointer leaves";
}

TEST_F(Catalogue, ALongDescriptionGetsSmallerLettersInsideTheNotesRim) {
    g.claim({"bagofleeches"});
    ItemCatalogue* c = open();
    g.click(c->category_buttons()[2]);
    ASSERT_EQ(c->open_route, "leech");
    point_at(panel(c, "bagofleeches")->picture());
    ASSERT_NE(c->description_box(), nullptr);
    auto* text = c->description_box()->get_node_as<RichTextLabel>("Text");
    ASSERT_NE(text, nullptr);
    // The letters did shrink, and the laid-out text is no taller than its label. With the label
    // inside the rim, as checked below, the text's height stays inside too.
    EXPECT_LT(text->font_size(), ItemCatalogue::DESCRIPTION_SIZE);
    EXPECT_LE(text->layout().size.y, text->size().y);
    // The note's drawn rim runs at x 20..256 and y 22..164 of its 280 x 190.
    EXPECT_GT(text->position().x, 20.0);
    EXPECT_GT(text->position().y, 22.0);
    EXPECT_LT(text->position().x + text->size().x, 256.0);
    EXPECT_LT(text->position().y + text->size().y, 164.0);
}

TEST_F(Catalogue, InChineseTheDescriptionIsChinese) {
    g.run.globals.language = "chi";
    g.claim({"singleappleseed"});
    ItemCatalogue* c = open();
    point_at(panel(c, "singleappleseed")->picture());
    EXPECT_EQ(c->description_text(), Translate::item_description("chi", "singleappleseed"));
    // Rules out a lookup that falls back to English, which would satisfy the line above.
    EXPECT_NE(c->description_text(), Translate::item_description("eng", "singleappleseed"));
    EXPECT_NE(c->category_buttons()[0]->get_node_as<Label>("Label")->text(), "Healthy");
}

TEST_F(Catalogue, TestModeFindsEverythingAndNamesIt) {
    ItemCatalogue* c = open();
    c->test_mode = true;
    // The scene opened with the flag still off; opening a category now puts up panels with it set.
    c->open_category("vampire");
    g.run.tree.step_frames(1);
    ASSERT_EQ(c->panels().size(), 3u);
    for (ItemPanel* p : c->panels()) {
        EXPECT_FALSE(p->not_found);
        EXPECT_TRUE(p->get_node_as<Label>("Label")->visible());
    }
    EXPECT_EQ(panel(c, "bottledblood")->get_node_as<Label>("Label")->text(), "Bottled Blood");
}

}  // namespace
}  // namespace rudoz::test
