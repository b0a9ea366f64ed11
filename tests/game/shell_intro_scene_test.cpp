/*
 * Boots the opening scene inside a fully installed game and checks what it does: it copies build
 * settings into the globals and the save, prepares store builds, plays its way to the menu and
 * shows a notice on the web. The tests go through boot, which applies settings, makes the scene
 * current and steps one frame. The environment variables, executable info, system name and URL
 * opener belong to the process and not to the tree, so SetUp and TearDown between them reset these
 * for the next test.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_out.hpp"
#include "engine/environment.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/pack_archive.hpp"
#include "engine/ui/label.hpp"
#include "engine/wall_clock.hpp"
#include "game/core/game_setup.hpp"
#include "game/shell/dlc_loader.hpp"
#include "game/shell/intro_scene.hpp"
#include "game/shell/time_ago.hpp"
#include "game/widgets/action_box.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;

namespace {
struct BootFixture : ::testing::Test {
    TempDir dir;
    SilentAudioOut audio;
    SceneTree tree;
    // Members are initialised in the order of their declaration. The audio output, folder and tree
    // must stand above this line because install_game uses them, and globals and save must stand
    // below it because they are fetched from the installed game.
    Model& model = install_game(tree, services());
    Globals& globals = model.globals();
    Save& save = *Save::of(tree);
    DlcLoader::ExecutableInfo saved_exe = DlcLoader::executable();
    std::vector<std::string> opened;

    // Runs while the members are still being initialised, so it may use only those declared above
    // model, here audio and dir.
    GameServices services() {
        GameServices s;
        s.audio = &audio;
        s.data_dir = dir.path() / "data";
        return s;
    }
    void SetUp() override {
        // Gives both variables a known state, so the "4242" that one test sets does not carry over
        // into the next.
        env_set("SteamAppId", "");
        env_set("SteamGameId", "");
        DlcLoader::executable() = {(dir.path() / "rudoz").string(), dir.path().string(), "rudoz"};
        // Records the address instead of starting a browser. The lambda holds this, so TearDown
        // has to remove it.
        platform::set_url_opener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        DlcLoader::executable() = saved_exe;
        platform::set_os_name_override("");
        platform::set_url_opener(nullptr);
    }
    // Starts the boot scene with some build settings changed.
    IntroScene* boot(const Dictionary& settings = {}) {
        auto node = tree.scenes().instance(IntroScene::SCENE);
        EXPECT_TRUE(node);
        if (!node) return nullptr;
        // Settings go in before the node enters the tree, so the scene's start-up already sees
        // them. A name the scene does not have makes set return false and fails the test with that
        // name.
        for (const auto& [k, v] : settings) EXPECT_TRUE(node->set(k.as_string(), v)) << k.as_string();
        // Taken before ownership moves to the tree. The object stays where it is, so the pointer
        // holds until the scene is replaced.
        auto* intro = node->as<IntroScene>();
        tree.change_scene_to(std::move(node));
        tree.step_frames(1);
        return intro;
    }
    std::string scene_name() const { return tree.current_scene() ? tree.current_scene()->name() : ""; }
    void skip() {
        InputEvent e;
        e.kind = InputEvent::Kind::Action;
        e.action = "skip";
        e.pressed = true;
        tree.dispatch_input(e);
    }
};
}  // namespace

TEST_F(BootFixture, CopiesItsBuildSettingsIntoGlobalsAndSave) {
    // Nothing is overridden here, so the values below are the ones the boot scene brings with it.
    boot();
    EXPECT_EQ(globals.version_code, "0.6.00");
    EXPECT_EQ(globals.build_name, "beta");
    EXPECT_EQ(save.save_name, "wdata");
    EXPECT_EQ(globals.version_name, "DELUXE");
    EXPECT_EQ(globals.STARTER_DAY, 1);
    EXPECT_EQ(globals.MAX_HUNGER, 620);
    EXPECT_EQ(globals.MAX_THIRST, 430);
    // One expectation covers all five flags: a single true among them fails it.
    EXPECT_FALSE(globals.dev_mode || globals.steam_mode || globals.skip_intro || globals.gameeditor_disabled ||
                 globals.dynamiclist_rng);
    EXPECT_EQ(env_get("SteamAppId").value_or(""), "");
}

TEST_F(BootFixture, TheCardsTaglineReadsInTheGamesLanguage) {
    // Set before the boot so that the language is in place when the scene fills in its text.
    globals.language = "chi";
    boot();
    auto* tagline = tree.current_scene()->get_node_as<Label>("VideoStreamPlayer/Tagline");
    ASSERT_NE(tagline, nullptr);
    EXPECT_EQ(tagline->text(), "机器给她什么，她就吃什么。");
}

TEST_F(BootFixture, VersionNameFollowsDevAndStoreBuilds) {
    struct Case {
        bool dev, steam;
        const char* name;
    };
    // Store mode wins over dev mode when both are set. All four boots share one Globals, so each
    // must also replace the name left by the one before.
    for (const Case& c : {Case{true, true, "STEAM"}, Case{true, false, "DEV"}, Case{false, true, "STEAM"},
                          Case{false, false, "DELUXE"}}) {
        boot(Dictionary{{"dev_mode", c.dev}, {"steam_mode", c.steam}});
        EXPECT_EQ(globals.version_name, c.name);
    }
}

TEST_F(BootFixture, StoreBuildsSetTheStoreEnvironmentAndLoadPacks) {
    std::string error;
    ASSERT_TRUE(write_pack((dir.path() / "rudoz_dlc.pck").string(),
                           {{"scenes/dlc/scenes/main.json", R"({"root": {"type": "Node2D", "name": "main"}})"}},
                           error));
    // An app id without steam_mode must have no effect, which the next two checks confirm before
    // the same id is used in a store build.
    boot(Dictionary{{"steam_appid", "4242"}});
    EXPECT_FALSE(globals.is_dlc_loaded);  // not a store build: the pack stays where it is
    EXPECT_EQ(env_get("SteamAppId").value_or(""), "");
    boot(Dictionary{{"steam_mode", true}, {"steam_appid", "4242"}});
    EXPECT_EQ(env_get("SteamAppId").value_or(""), "4242");
    EXPECT_EQ(env_get("SteamGameId").value_or(""), "4242");
    EXPECT_TRUE(globals.is_dlc_loaded);
    // The pack's "scenes/dlc/scenes/main.json" is found without its leading folder and extension.
    // This fixture installs no recording mounter, so the scene is looked up through the real
    // mount.
    EXPECT_TRUE(tree.scenes().exists("dlc/scenes/main"));
}

TEST_F(BootFixture, PlaysTheVideoThenTheLogoThenGoesToTheMenu) {
    IntroScene* intro = boot(Dictionary{{"skip_intro", true}});
    // skip_intro is a setting of the new game; the boot still shows its intro.
    EXPECT_TRUE(globals.skip_intro);
    // The times add up: no logo at 4.0 s, the logo in place at 5.2 s and the menu reached by 9.7
    // s.
    tree.advance(4.0);
    EXPECT_FALSE(intro->get_node("brellovik_intro"));
    tree.advance(1.2);
    ASSERT_TRUE(intro->get_node("brellovik_intro"));
    EXPECT_TRUE(intro->get_node("brellovik_intro/Anim"));
    EXPECT_EQ(scene_name(), "intro_scene");
    tree.advance(4.5);
    EXPECT_EQ(scene_name(), "main_menu");
}

TEST_F(BootFixture, SkipGoesToTheMenuAtOnce) {
    // A NodeRef can tell that its node is gone; a raw pointer could not be asked that once the
    // menu has replaced the intro.
    NodeRef<IntroScene> intro(boot());
    tree.advance(1.0);
    skip();
    skip();  // a second request only replaces the queued target, the same menu
    // This makes 3.0 s in all. An unskipped boot has not even reached its logo at 4.0 s, so only
    // the skip can have led to the menu.
    tree.advance(2.0);
    EXPECT_FALSE(intro.valid());
    EXPECT_EQ(scene_name(), "main_menu");
}

TEST_F(BootFixture, WebBuildsAskWhetherToDownloadTheOtherVersions) {
    // Puts the clock 200 days of 86400 s after the notice date. That is a little over six and a
    // half months and reads as "6 months ago", so part months are dropped.
    tree.set_wall_clock(std::make_shared<FixedWallClock>(date_to_unix(IntroScene::notice_date()) + 200 * 86400));
    platform::set_os_name_override("Web");
    IntroScene* intro = boot({{"download_page", Variant("https://127.0.0.1/download")}});
    auto* box = intro->get_node_as<ActionBox>("action_box");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->showing);
    EXPECT_EQ(box->code.str(), "outdated");
    EXPECT_TRUE(tree.paused());
    EXPECT_EQ(intro->web_notice_text(),
              "This WEB/HTML version was updated [color=f0579c]6 months ago[/color], so it may be outdated. "
              "Download the Android/PC versions?");
    box->_on_confirm_pressed();
    EXPECT_EQ(opened, std::vector<std::string>{intro->download_page});
    EXPECT_FALSE(tree.paused());

    platform::set_os_name_override("Linux");
    // The clock still stands 200 days on, so the date is not what keeps the notice away here.
    IntroScene* desktop = boot();
    EXPECT_FALSE(desktop->get_node_as<ActionBox>("action_box")->showing);
}

TEST_F(BootFixture, AnUnsetDownloadPageIsNeverOpenedAndSaidOnceARun) {
    tree.set_wall_clock(std::make_shared<FixedWallClock>(date_to_unix(IntroScene::notice_date()) + 200 * 86400));
    platform::set_os_name_override("Web");
    // Opened outside the loop so that it spans both boots; the count below then shows one message
    // for two confirmations.
    LogCapture log;
    for (int boot_no = 0; boot_no < 2; ++boot_no) {
        // Names ending in .example are reserved and belong to no real site. The box still opens
        // for such a page, but confirming it only closes the box and never calls the opener.
        IntroScene* intro = boot({{"download_page", Variant("https://unset-download-test.example/download")}});
        auto* box = intro->get_node_as<ActionBox>("action_box");
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->showing);
        box->_on_confirm_pressed();
        EXPECT_FALSE(tree.paused());
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.count("no address is set for the download page"), 1u);
}
