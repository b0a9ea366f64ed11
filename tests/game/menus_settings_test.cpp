/*
 * Drives the settings screen as the main menu opens it and checks three places a choice must
 * reach: the globals at once, the recording sink that stands in for the window and the sound
 * buses, and the files in the data folder. A test proves that something was written by starting
 * another MenuRun over the same folder. Text speed is stored as soon as its slider moves, while a
 * bus volume is heard at once but stored on Confirm or Reset. The sink's list keeps growing, so
 * tests clear it before the step whose calls they want to see.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/range_controls.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/settings_screen.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// It returns a pointer, so it can use only the EXPECT macros; ASSERT needs a function returning
// void.
SettingsScreen* open_settings(MenuRun& run) {
    run.open(MainMenu::SCENE);
    auto* screen = run.node<SettingsScreen>("settings");
    EXPECT_NE(screen, nullptr);
    EXPECT_FALSE(screen->visible());
    run.click("Settings");
    EXPECT_TRUE(screen->visible());
    return screen;
}

// Matches the whole recorded string, so the spelling must be the one RecordingSink writes, with
// volumes cut to whole decibels.
bool called(const MenuRun& run, const std::string& call) {
    return std::find(run.sink.calls.begin(), run.sink.calls.end(), call) != run.sink.calls.end();
}

}  // namespace

TEST(MenusSettings, ChoicesPersistAcrossARestartAndReachTheWindow) {
    TempDir data;
    {
        MenuRun run(data.path());
        SettingsScreen* s = open_settings(run);
        s->text_speed_slider()->set_value(4);  // written at once
        // The slider's steps stand for delays, with a higher step giving a shorter one: 2 is 0.05,
        // 3 is 0.03 and 4 is 0.01.
        EXPECT_DOUBLE_EQ(run.globals.text_speed, 0.01);
        s->bus_slider("BGM")->set_value(0.25);
        // A linear 0.25 is 20 x log10(0.25), about -12.04 dB, and the sink's cast to int leaves
        // -12.
        EXPECT_TRUE(called(run, "bus BGM -12"));
        // Emitting the signal stands for picking a row without opening the list. Mode 1 is
        // borderless and size 0 is 1152x648.
        s->window_mode_list()->item_selected.emit(1);
        s->resolution_list()->item_selected.emit(0);
        // Picking may already have reached the sink, so the list is emptied to leave only what
        // Confirm asks for.
        run.sink.calls.clear();
        run.click(s->get_node_as<Control>("Confirm"));
        EXPECT_FALSE(s->visible());
        EXPECT_TRUE(called(run, "mode borderless"));
        EXPECT_TRUE(called(run, "size 1152x648"));
    }
    // These calls are looked up before the screen is opened, so they come from the start of the
    // run and not from the widgets.
    MenuRun next(data.path());
    EXPECT_DOUBLE_EQ(next.globals.text_speed, 0.01);
    EXPECT_EQ(next.globals.video_settings_data["window_mode"].as_int(), 1);
    EXPECT_EQ(next.globals.video_settings_data["resolution"].as_int(), 0);
    EXPECT_DOUBLE_EQ(next.globals.audio_settings_data["BGM"].as_float(), 0.25);
    EXPECT_TRUE(called(next, "mode borderless")) << "applied to the window at start";
    EXPECT_TRUE(called(next, "size 1152x648"));
    EXPECT_TRUE(called(next, "bus BGM -12"));
    SettingsScreen* s = open_settings(next);
    EXPECT_DOUBLE_EQ(s->text_speed_slider()->value(), 4);
    EXPECT_DOUBLE_EQ(s->bus_slider("BGM")->value(), 0.25);
    EXPECT_EQ(s->window_mode_list()->selected(), 1);
    EXPECT_EQ(s->resolution_list()->selected(), 0);
}

TEST(MenusSettings, ConfirmUntouchedKeepsTheWindowAndVolumesWaitForConfirm) {
    TempDir data;
    {
        MenuRun run(data.path());
        // The first run only seeds the files with windowed mode and size 2, 1920x1080, so the
        // untouched screen below has something other than size 1 to keep.
        run.globals._on_window_mode_select(0);
        run.globals._on_resolution_select(2);
        run.globals.update_settings_data();
    }
    MenuRun run(data.path());
    SettingsScreen* s = open_settings(run);
    s->bus_slider("Master")->set_value(0.5);
    {
        // A second run over the folder while the first still lives sees only what is on disk, so
        // Master must still read 1.0 there.
        MenuRun peek(data.path());
        EXPECT_DOUBLE_EQ(peek.globals.audio_settings_data["Master"].as_float(), 1.0) << "not written before Confirm";
    }
    run.sink.calls.clear();
    s->_on_Confirm_pressed();
    EXPECT_TRUE(called(run, "mode windowed"));
    EXPECT_TRUE(called(run, "size 1920x1080"));
    MenuRun later(data.path());
    EXPECT_EQ(later.globals.video_settings_data["resolution"].as_int(), 2);
    EXPECT_DOUBLE_EQ(later.globals.audio_settings_data["Master"].as_float(), 0.5);
}

TEST(MenusSettings, FullscreenLocksTheSizeListAndMuteSilencesEveryBus) {
    TempDir data;
    MenuRun run(data.path());
    SettingsScreen* s = open_settings(run);
    OptionButton* sizes = s->resolution_list();
    s->window_mode_list()->item_selected.emit(2);
    EXPECT_TRUE(sizes->disabled());
    EXPECT_EQ(sizes->text(), "1920 x 1080");
    // Fullscreen changes only the text shown. The index stays at 1, which is why going back to
    // windowed brings up 1280 x 720 again.
    EXPECT_EQ(s->resolution_idx, 1) << "the remembered size stays";
    s->window_mode_list()->item_selected.emit(0);
    EXPECT_FALSE(sizes->disabled());
    EXPECT_EQ(sizes->text(), "1280 x 720");

    // The Video tab hides the audio panel and the text speed.
    run.click(s->get_node_as<Control>("VideoTab"));
    EXPECT_FALSE(s->get_node_as<Control>("Audio")->visible());
    EXPECT_FALSE(s->get_node_as<Control>("TextSpeed")->visible());
    EXPECT_TRUE(s->get_node_as<Control>("Video")->visible());
    run.click(s->get_node_as<Control>("AudioTab"));
    run.click(s->get_node_as<Control>("Audio/Mute"));
    s->_on_Confirm_pressed();
    MenuRun later(data.path());
    // Each bus is read back from the files, so a bus that Mute passed over would be named in the
    // failure.
    for (const char* bus : AUDIO_BUSES) EXPECT_DOUBLE_EQ(later.globals.audio_settings_data[bus].as_float(), 0.0) << bus;
}

TEST(MenusSettings, ResetBringsBackTheFirstValues) {
    TempDir data;
    MenuRun run(data.path());
    SettingsScreen* s = open_settings(run);
    // Both values are moved off their defaults first, or Reset would have nothing to show.
    s->text_speed_slider()->set_value(0);
    s->bus_slider("SFX")->set_value(0.1);
    run.click(s->get_node_as<Control>("Reset"));
    EXPECT_DOUBLE_EQ(run.globals.text_speed, 0.05);
    EXPECT_DOUBLE_EQ(s->text_speed_slider()->value(), 2);
    EXPECT_DOUBLE_EQ(s->bus_slider("SFX")->value(), 1.0);
    // Confirm was not pressed, so the 1.0 read here shows that Reset leaves the stored volume at
    // its first value.
    MenuRun later(data.path());
    EXPECT_DOUBLE_EQ(later.globals.audio_settings_data["SFX"].as_float(), 1.0);
}

TEST(MenusSettings, PhonesHaveNoVideoTabAndPlayFullscreen) {
    TempDir data;
    MenuRun run(data.path());
    // The override is global to the process and set after the run has started. It must be undone
    // before the test ends, so no ASSERT that could return early may stand between here and the
    // line that clears it.
    platform::set_os_name_override("Android");
    SettingsScreen* s = open_settings(run);
    run.sink.calls.clear();
    s->show_settings();
    run.tree.step_frames(1);
    EXPECT_EQ(s->get_node("Video"), nullptr);
    EXPECT_EQ(s->get_node("VideoTab"), nullptr);
    EXPECT_TRUE(called(run, "mode fullscreen"));
    run.sink.calls.clear();
    s->text_speed_slider()->set_value(3);
    s->_on_Confirm_pressed();
    platform::set_os_name_override("");
    EXPECT_TRUE(run.sink.calls.empty()) << "Confirm leaves a phone's screen alone";
    EXPECT_DOUBLE_EQ(run.globals.text_speed, 0.03);
}

TEST(MenusSettings, TheWindowModesReadInChinese) {
    TempDir data;
    MenuRun run(data.path());
    // The language is set before the scene opens, so the lists are filled with it already in
    // force.
    run.globals.language = "chi";
    SettingsScreen* s = open_settings(run);
    EXPECT_EQ(s->window_mode_list()->items(), (std::vector<std::string>{"窗口", "无边框窗口", "全屏"}));
    EXPECT_EQ(s->window_mode_list()->text(), "窗口");
}
