/*
 * Checks that a scene change asked for through the model's globals reaches the HUD's switch hook
 * behind a fade, and that the loading screen ends in the same hook. The fixture installs the model
 * and the HUD on one SceneTree and swaps the hook for a recorder, so tests can read the requested
 * paths in order. They move the tree's clock by hand, which lets them look at the state before,
 * during and after a fade or a load.
 */
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/globals_hud.hpp"
#include "game/core/loading_screen.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

using namespace rudoz;

namespace {
struct SceneChangeFixture : ::testing::Test {
    SceneChangeFixture() {
        model = &Model::install(tree);
        hud = GlobalsHud::install(model->globals());
        // Because the path is only recorded, current_scene does not follow these requests. The F5
        // test therefore goes through the tree itself to get a real scene.
        hud->switch_scene = [this](const std::string& p) { switched.push_back(p); };
        tree.step_frames(1);
    }
    SceneTree tree;
    Model* model = nullptr;
    GlobalsHud* hud = nullptr;
    std::vector<std::string> switched;
};
}  // namespace

TEST_F(SceneChangeFixture, ChangeRunsBehindTheFadeAndRecordsTheLocation) {
    // Starts from a scale other than 1 so that the next check proves the change resets it at once,
    // not when the fade ends.
    tree.set_time_scale(2.5);
    model->globals().change_scene("game/map_scene");
    EXPECT_EQ(tree.time_scale(), 1.0);
    EXPECT_TRUE(tree.paused());
    EXPECT_EQ(model->globals().game_data["curr_loc"].str(), "game/map_scene");
    EXPECT_TRUE(switched.empty());  // not before the fade-out ends
    // The extra 0.05 s carries the clock clearly past the end of the fade, so the result does not
    // hang on rounding.
    tree.advance(GlobalsHud::FADE_SECONDS + 0.05);
    EXPECT_EQ(switched, std::vector<std::string>{"game/map_scene"});
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(hud->anim()->current_animation(), "intro");
    tree.advance(1.0);
    EXPECT_DOUBLE_EQ(hud->fade(), 0.0);
}

TEST_F(SceneChangeFixture, CreditsAreNotRecordedAndALaterChangeWins) {
    model->globals().game_data.set("curr_loc", "game/locations/main");
    model->globals().change_scene(GlobalsHud::CREDITS);
    EXPECT_EQ(model->globals().game_data["curr_loc"].str(), "game/locations/main");
    tree.advance(1.0);
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0], GlobalsHud::CREDITS);

    switched.clear();
    model->globals().change_scene("game/locations/busy");
    // Three frames leave the first fade still running, so the second request replaces it and
    // "busy" never reaches the recorder.
    tree.step_frames(3);
    model->globals().change_scene("game/locations/dark");
    tree.advance(1.0);
    EXPECT_EQ(switched, std::vector<std::string>{"game/locations/dark"});
    EXPECT_EQ(model->globals().game_data["curr_loc"].str(), "game/locations/dark");
}

TEST_F(SceneChangeFixture, ProgressBarLoadShowsThirtyTicksAndSwitchesOnce) {
    LoadingScreen* loader = hud->loader();
    // Paths in this list load behind the progress bar. The direct switch test leaves its path out
    // of the list and finishes inside start_load.
    loader->loader_scenes = {"game/map_scene"};
    std::vector<std::string> texts;
    int done = 0;
    loader->done.connect([&] { ++done; });
    loader->start_load("game/map_scene");
    EXPECT_EQ(loader->progress_text(), "0%");
    EXPECT_TRUE(loader->visible());
    {
        LogCapture cap;
        // The second request is refused while the first runs. The later counts of one signal and
        // one path show that it left the first load alone.
        loader->start_load("game/locations/main");
        EXPECT_TRUE(cap.contains("trying to load while loading something else"));
    }
    // The limit of 200 frames makes a load that never ends fail the checks below instead of
    // hanging the run.
    for (int i = 0; i < 200 && loader->loading(); ++i) {
        tree.step_frames(1);
        if (texts.empty() || texts.back() != loader->progress_text()) texts.push_back(loader->progress_text());
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(switched, std::vector<std::string>{"game/map_scene"});
    EXPECT_FALSE(loader->visible());
    ASSERT_GE(texts.size(), 3u);
    // One tick of 0.03 s shows 3%, and the bar runs up to 100% before it hides.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3%"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "50%"), texts.end());
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_EQ(loader->secs, 0);
}

TEST_F(SceneChangeFixture, DirectSwitchFinishesWithinTheSameCall) {
    int done = 0;
    hud->loader()->done.connect([&] { ++done; });
    hud->loader()->start_load("game/main_scene");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(switched, std::vector<std::string>{"game/main_scene"});
}

TEST_F(SceneChangeFixture, F5ReloadsAtOnceWithoutTouchingTheLocation) {
    ASSERT_TRUE(tree.change_scene("dev/hello"));
    tree.step_frames(1);
    Node* first = tree.current_scene();
    ASSERT_NE(first, nullptr);
    // Deliberately differs from the loaded "dev/hello": a reload that recorded its location would
    // overwrite this value.
    model->globals().game_data.set("curr_loc", "game/main_scene");
    InputEvent f5;
    f5.kind = InputEvent::Kind::Action;
    f5.action = "f5";
    f5.pressed = true;
    tree.dispatch_input(f5);
    tree.step_frames(1);
    EXPECT_NE(tree.current_scene(), first);  // a fresh instance of the same scene
    EXPECT_EQ(tree.current_scene()->scene_file(), "dev/hello");
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(model->globals().game_data["curr_loc"].str(), "game/main_scene");
    EXPECT_FALSE(hud->screenshot());  // headless: no window to take it from
}
