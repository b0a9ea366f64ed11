// The demo scene file, made by the scene loader and played headless with
// simulated pointer input: the layer's node types, properties and signals as
// scene files use them.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "tests/engine/ui_fixture.hpp"

using namespace rudoz;

TEST(UiDemoScene, TypesTheLineTakesClicksAndAPaperDroppedInTheBin) {
    rudoz::test::UiFixture ui;
    ASSERT_TRUE(ui.tree.change_scene("dev/demo"));
    Node* demo = ui.tree.current_scene();
    ASSERT_NE(demo, nullptr);
    auto* text = demo->get_node_as<RichTextLabel>("Dialogue/Text");
    auto* status = demo->get_node_as<Label>("Status");
    auto* paper = demo->get_node_as<TextureButton>("Paper");
    auto* bin = demo->get_node_as<TextureButton>("Bin");
    ASSERT_TRUE(text && status && paper && bin);

    // The line types itself out and keeps its markup.
    EXPECT_EQ(text->visible_characters(), 0);
    ui.tree.advance(1.0);
    EXPECT_GT(text->visible_characters(), 20);
    ui.tree.advance(5.0);
    EXPECT_GE(text->visible_characters(), text->total_character_count());
    EXPECT_NE(text->text().find("[color=#FFBE11]"), std::string::npos);

    // The button's caption box: a click changes the status line.
    const std::string before = status->text();
    ui.click(992 + 100, 26 + 30);
    EXPECT_NE(status->text(), before);

    // Dropped short of the bin, the paper drifts home; dropped on it, it is gone for a while.
    const Vector2 home = paper->position();
    ui.press(home.x + 30, home.y + 30);
    ui.release(home.x + 130, home.y + 30);
    ui.tree.advance(1.0);
    EXPECT_EQ(paper->position(), home);
    const Vector2 target = bin->global_position() + Vector2{40, 40};
    ui.press(home.x + 30, home.y + 30);
    ui.move(target.x - 200, target.y);
    ui.release(target.x, target.y);
    EXPECT_FALSE(paper->visible());
    EXPECT_NE(status->text().find("bin"), std::string::npos);
    ui.tree.advance(2.5);  // the reset timer brings another one
    EXPECT_TRUE(paper->visible());
    EXPECT_EQ(paper->position(), home);
}
