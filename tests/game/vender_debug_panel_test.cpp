/*
 * One test installs the game on a temporary data directory and drives the debug panel by calling
 * its handlers directly. Refresh writes the vender's drawn list into the text box, and confirm
 * turns a typed amount into the code of a food. Expected values are read from the live list, so
 * the test does not depend on which foods were drawn.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_fields.hpp"
#include "game/core/game_setup.hpp"
#include "game/core/vender_debug_panel.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;

TEST(VenderDebugPanel, ConfirmNamesTheFoodAndRefreshListsTheDraw) {
    test_support::TempDir dir;
    SceneTree tree;
    GameServices services;
    services.data_dir = dir.path();
    Model& m = install_game(tree, std::move(services));
    tree.step_frames(1);
    auto* panel = m.vender().get_node_as<VenderDebugPanel>("DebugPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->label()->text(), "");

    panel->_on_refresh();
    const std::string listed = panel->text_box()->text();
    ASSERT_FALSE(m.vender().dynamiclist.empty());
    EXPECT_EQ(listed, panel->list_text());
    // One "code: amount" line per entry, in list order.
    const auto& [amount, id] = m.vender().dynamiclist.entries().front();
    // Should the list hold one entry without a newline, find gives npos and substr takes the whole
    // text.
    EXPECT_EQ(listed.substr(0, listed.find('\n')), std::string(item_code(id)) + ": " + std::to_string(amount));

    panel->line_edit()->set_text(std::to_string(amount));
    panel->_on_confirm();
    EXPECT_EQ(panel->label()->text(), std::string(item_code(id)));  // a listed amount buys its food
    // The label still holds the food found before, so an amount that matches nothing must also
    // clear it.
    panel->line_edit()->set_text("nothing");
    panel->_on_confirm();
    EXPECT_EQ(panel->label()->text(), "");
}
