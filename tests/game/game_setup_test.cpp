#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/game_setup.hpp"
#include "game/core/globals_hud.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;

TEST(GameSetup, InstallsSingletonsTextsAndTheOverlay) {
    test_support::TempDir dir;
    SceneTree tree;
    GameServices services;
    services.data_dir = dir.path();
    Model& m = install_game(tree, std::move(services));
    tree.step_frames(1);
    EXPECT_NE(tree.autoload<HttpHub>("Http"), nullptr);
    EXPECT_EQ(Model::of(tree), &m);
    EXPECT_FALSE(m.content().prompt_trans.empty());
    EXPECT_FALSE(m.progression().GAMEOVER.empty());
    EXPECT_EQ(m.progression().other_data["notes"].size(), 30u);
    EXPECT_NE(m.globals().get_node("HUD/Anim"), nullptr);
    EXPECT_NE(m.globals().get_node("HUD/loading_screen"), nullptr);

    // A scene path that names no scene file keeps the running scene and still
    // fades back in, with the bad path left in the record for Continue to mend.
    Node* before = tree.current_scene();
    m.globals().change_scene("game/no_such_scene");
    tree.advance(1.0);
    EXPECT_EQ(tree.current_scene(), before);
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(m.globals().game_data["curr_loc"].str(), "game/no_such_scene");
    EXPECT_NE(tree.autoload_node("Save"), nullptr);
    EXPECT_NE(tree.autoload_node("Sound"), nullptr);
    EXPECT_NE(tree.autoload_node("Audio"), nullptr);
    // The first start wrote the settings record into the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "config.dat"));
}

TEST(GameSetup, TheShellWiresTheDailyReportAndTheRunningSceneIntoTheModel) {
    test_support::TempDir dir;
    SceneTree tree;
    GameServices services;
    services.data_dir = dir.path();
    Model& m = install_game(tree, std::move(services));
    tree.step_frames(1);
    ASSERT_TRUE(m.hooks.progress_tracker);
    ASSERT_TRUE(m.hooks.current_scene);
    {
        LogCapture log;
        m.globals().active = true;
        m.progression().update_day(true);
        // The report is built at each day change; this build has no endpoint to send it to.
        EXPECT_TRUE(log.contains("Usage report (progress) not sent: no endpoint is set"));
    }
    tree.change_scene_to(std::make_unique<Node>("street"));
    tree.step_frames(1);
    EXPECT_EQ(m.hooks.current_scene(), std::optional<std::string>("street"));
    m.globals().change_scene("game/no_such_scene");
    EXPECT_EQ(m.hooks.current_scene(), std::nullopt);  // behind the fade
    tree.advance(1.0);
    EXPECT_NE(m.hooks.current_scene(), std::nullopt);
}
