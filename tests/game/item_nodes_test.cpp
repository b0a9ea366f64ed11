// Item nodes are found through the catalogue only, carry their record and give
// out their picture; the item viewer hands an item over once or lets it be
// looked at.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/content.hpp"
#include "model/item_catalogue.hpp"
#include "model/vender.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

TEST(ItemNodes, EveryCatalogueCodeHasItsScene) {
    CoinsStage s;
    size_t count = 0;
    for (const ItemRow& row : item_rows()) {
        const std::string code(row.code);
        auto item = make_item_scene(s.tree, code);
        ASSERT_NE(item, nullptr) << code;
        EXPECT_EQ(item->name(), code);
        // The picture lies where the scene's own path says, under items/.
        const std::string scene = Content::item_scene(code);
        EXPECT_EQ(item->get_texture(), scene.substr(std::string("game/").size())) << code;
        EXPECT_NE(item->get_node("AnimDeck"), nullptr) << code;
        ++count;
    }
    EXPECT_EQ(count, ITEM_COUNT);
    EXPECT_EQ(item_texture(s.tree, "bottledfetus3"), "items/fetus/bottledfetus3");
}

TEST(ItemNodes, RecordsBecomeInfoAndUnknownCodesAreSkipped) {
    CoinsStage s;
    const Variant record = s.model.vender().get_new_item("crumpledpaper");
    auto item = make_item_node(s.tree, record);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->info, record);

    // A record read from an old or edited save: its code names no item, and a
    // path-like code must not reach the scene loader.
    for (const char* code : {"notafood", "../../menus/main_menu", ""}) {
        Variant bad = Variant::array({5, code, Dictionary{}});
        const Variant before = bad;
        LogCapture log;
        EXPECT_EQ(make_item_node(s.tree, bad), nullptr) << code;
        EXPECT_EQ(log.lines().size(), 1u) << code;
        EXPECT_EQ(bad, before);
        EXPECT_EQ(item_texture(s.tree, code), "");
    }
    LogCapture log;
    EXPECT_EQ(make_item_node(s.tree, Variant("barbecue")), nullptr);  // no record at all
    EXPECT_EQ(log.lines().size(), 1u);
}

struct ViewerStage : CoinsStage {
    ItemViewer* viewer = add<ItemViewer>(ItemViewer::SCENE);
    std::vector<std::pair<std::string, Variant>> said;
    ViewerStage() {
        viewer->confirmed.connect([this](Variant r) { said.emplace_back("confirmed", r); });
        viewer->view.connect([this](Variant r) { said.emplace_back("view", r); });
    }
    // An item lying in a tray, as a machine drops it.
    SnackItem* tray_item(const char* code) {
        auto item = make_item_node(tree, model.vender().get_new_item(code));
        SnackItem* raw = item.get();
        scene->add_child_node(std::move(item));
        return raw;
    }
    void open(Node* node) {
        viewer->show_item(node);
        tree.advance(0.5);
    }
};

TEST(ItemViewer, HandingOverConfirmsOnceAndFreesTheTrayItem) {
    ViewerStage s;
    SnackItem* item = s.tray_item("barbecue");
    const Variant record = item->info;
    NodeRef<SnackItem> ref(item);
    s.open(item);
    EXPECT_TRUE(s.viewer->showing);
    EXPECT_FALSE(ref.valid());  // it left its tray
    EXPECT_EQ(s.viewer->item_sprite()->texture(), "items/normal/bbq");
    EXPECT_FALSE(s.viewer->view_button()->visible());
    s.click(s.viewer->confirm_button());
    s.viewer->_on_Confirm_pressed();  // a second press on the same item
    ASSERT_EQ(s.said.size(), 1u);
    EXPECT_EQ(s.said[0], std::make_pair(std::string("confirmed"), record));
    EXPECT_FALSE(s.viewer->showing);
    EXPECT_EQ(s.viewer->item_sprite()->texture(), "");
    s.tree.advance(0.5);
    EXPECT_FALSE(s.viewer->visible());  // closed, it takes no clicks
}

TEST(ItemViewer, PaperIsConfirmedThenRead) {
    ViewerStage s;
    SnackItem* paper = s.tray_item("crumpledpaper");
    const Variant record = paper->info;
    s.open(paper);
    ASSERT_TRUE(s.viewer->view_button()->visible());
    s.click(s.viewer->view_button());
    ASSERT_EQ(s.said.size(), 2u);
    EXPECT_EQ(s.said[0], std::make_pair(std::string("confirmed"), record));
    EXPECT_EQ(s.said[1], std::make_pair(std::string("view"), record));
    EXPECT_FALSE(s.viewer->view_button()->visible());
}

TEST(ItemViewer, InspectingTakesNothing) {
    ViewerStage s;
    // An inventory cell: a node with the record as "info" and a "PicBox".
    auto cell = std::make_unique<SnackItem>();
    cell->set_name("cell");
    cell->info = s.model.vender().get_new_item("crumpledpaper");
    auto pic = std::make_unique<TextureRect>();
    pic->set_name("PicBox");
    pic->set_texture("items/normal/crumpledpaper");
    cell->add_child_node(std::move(pic));
    SnackItem* raw = cell.get();
    s.scene->add_child_node(std::move(cell));
    s.viewer->inspect = true;
    s.open(raw);
    EXPECT_TRUE(NodeRef<SnackItem>(raw).valid());
    EXPECT_EQ(s.viewer->item_sprite()->texture(), "items/normal/crumpledpaper");
    s.click(s.viewer->confirm_button());
    EXPECT_TRUE(s.said.empty());
    s.open(raw);
    s.click(s.viewer->view_button());
    ASSERT_EQ(s.said.size(), 1u);
    EXPECT_EQ(s.said[0].first, "view");
}

}  // namespace
}  // namespace rudoz::test
