/*
 * Drives the main menu through its buttons and checks what each press leaves in the globals, on
 * disk and in the list of scene changes. Each test builds one or more runs over the fixture's data
 * folder; a second run over the same folder stands for quitting and starting again, so what it
 * knows of the first comes from the saved files. Presses act on the state at once, while the scene
 * change follows only after settle(), which is why state is checked before it and the target scene
 * after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/log.hpp"
#include "engine/storage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_util.hpp"
#include "game/shell/notif.hpp"
#include "game/widgets/action_box.hpp"
#include "model/build_version.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// Binary mode keeps the bytes as they are, so two results can be compared to tell whether a save
// was rewritten. A file that cannot be opened gives an empty string.
std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A play scene for a game to go to ("game/locations/busy").
void add_scene(SceneTree& tree, const std::filesystem::path& root, const std::string& path) {
    // The file sits under scenes/ in the given root, and the root is registered with this tree
    // only, so a test with several runs must add the scene to the run that will look for it.
    const std::filesystem::path file = root / ("scenes/" + path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"root": {"type": "Node2D", "name": "place"}})";
    tree.resources().add_root(root);
}

// GoogleTest makes a new fixture for each test, so no save leaks from one test to another. The
// folders outlive the runs declared in a test body, which lets several runs share them.
struct MainMenuTest : ::testing::Test {
    TempDir data;
    TempDir assets;
};

}  // namespace

// With no save there is nothing to load, and the press on New Game goes through without the
// question box. The game state and the save are checked before settle(), so both must be in place
// while the fade is still pending.
TEST_F(MainMenuTest, WithoutASaveContinueIsGreyAndNewGameStartsAtOnce) {
    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    ASSERT_NE(run.node<MainMenu>("."), nullptr);
    auto* load = run.node<BaseButton>("LoadGame");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->disabled());
    EXPECT_TRUE(run.node<BaseButton>("Gallery")->disabled());
    for (const char* caption : {"LoadGame/Label", "Gallery/Label"})
        EXPECT_EQ(run.node<Label>(caption)->font_color().to_html(), "#494949ff") << caption;
    EXPECT_FALSE(run.globals.active);
    EXPECT_FALSE(run.node<Control>("Dlc")->visible());
    EXPECT_EQ(run.node<Label>("VersionLabel")->text(), MainMenu::version_text(run.globals));

    run.click("NewGame");
    EXPECT_FALSE(run.node<ActionBox>("action_box")->showing) << "nothing to lose: no question";
    EXPECT_TRUE(run.globals.new_game);
    EXPECT_TRUE(run.globals.active);
    // The fresh game is on disk before the intro starts.
    EXPECT_TRUE(run.save.exists());
    // Starting a game also draws the vending machine's list of amounts, so it is not empty when
    // play begins.
    EXPECT_FALSE(run.model.vender().dynamiclist.empty());
    run.settle();
    EXPECT_EQ(run.last_switch(), MainMenu::INTRO_VN);
}

TEST_F(MainMenuTest, OpenedWithoutTheBootSceneTheVersionLabelNamesTheBuild) {
    // A developer's run opens the menu directly: no boot scene copied its settings in.
    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    const std::string version = build_version_code(), id = build_id();
    // regex_match needs the whole string to fit: "1.4" and "1.4.2" pass, "1.4b" and "1" do not.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+(\.\d+)?)"))) << version;
    EXPECT_TRUE(std::regex_match(id, std::regex(R"([A-Za-z0-9._+-]+)"))) << id;
    EXPECT_EQ(run.node<Label>("VersionLabel")->text(), "dev_build_" + version + " (" + id + " version)");
}

TEST_F(MainMenuTest, WithASaveNewGameAsksFirstAndDeclineKeepsTheSave) {
    {
        // The first run lives in its own block, so it is gone before the next one opens the same
        // folder.
        MenuRun first(data.path());
        first.globals.game_data.set("wallet", Dictionary{{1, 3}});
        ASSERT_TRUE(first.save.update_save());
    }
    const std::filesystem::path file = data.path() / "wdata.dat";
    const std::string before = file_text(file);
    // Guards the comparisons below: a missing file also reads as empty, and two empty strings
    // would count as an unchanged save.
    ASSERT_FALSE(before.empty());

    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    EXPECT_FALSE(run.node<BaseButton>("LoadGame")->disabled());
    for (const char* caption : {"LoadGame/Label", "Gallery/Label"})
        EXPECT_EQ(run.node<Label>(caption)->font_color().to_html(), "#ffffffff") << caption;
    run.click("NewGame");
    auto* box = run.node<ActionBox>("action_box");
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code, Variant("newgame"));
    run.click(box->decline_button());
    EXPECT_FALSE(run.globals.new_game);
    // Byte equality shows that declining wrote nothing, which a check of the loaded values could
    // miss.
    EXPECT_EQ(file_text(file), before);
    run.settle();
    EXPECT_TRUE(run.switched.empty());

    run.click("NewGame");
    // The box is the same one that was declined before, so this also covers asking again after a
    // refusal.
    run.click(box->confirm_button());
    EXPECT_TRUE(run.globals.new_game);
    EXPECT_NE(file_text(file), before) << "a fresh game replaces the old save";
    // A third run reads the file back from disk, so the check does not lean on what the second run
    // still holds in memory.
    MenuRun later(data.path());
    ASSERT_TRUE(later.save.continue_save());
    EXPECT_NE(later.globals.game_data["wallet"], Variant(Dictionary{{1, 3}}));
}

TEST_F(MainMenuTest, ContinueRestoresTheSavedGameAndLocation) {
    // Declared outside the block so that the first run's wallet is still there to compare with
    // after that run has ended.
    Variant wallet;
    {
        MenuRun first(data.path());
        first.open(MainMenu::SCENE);
        first.click("NewGame");
        first.settle();
        first.globals.add_wallet(1234);
        first.globals.game_data.set("curr_loc", "game/locations/busy");
        wallet = first.globals.game_data["wallet"];
        ASSERT_TRUE(first.save.update_save());
    }
    MenuRun run(data.path());
    // The saved location has to exist among the resources, or Continue would open the map instead,
    // as the next test shows.
    add_scene(run.tree, assets.path(), "game/locations/busy");
    run.open(MainMenu::SCENE);
    EXPECT_NE(run.globals.game_data["wallet"], wallet) << "the new run starts from a fresh record";
    run.click("LoadGame");
    EXPECT_TRUE(run.globals.active);
    EXPECT_FALSE(run.globals.new_game);
    EXPECT_EQ(run.globals.game_data["wallet"], wallet);
    run.settle();
    EXPECT_EQ(run.last_switch(), "game/locations/busy");
}

// Two saved locations cannot be returned to: the menu itself and a scene that does not exist. Both
// passes use the same folder, and each writes its own save over the one before.
TEST_F(MainMenuTest, ContinueOfTheMenuOrAMissingSceneOpensTheMap) {
    const char* cases[] = {world::path_menu, "game/locations/gone"};
    for (const char* saved : cases) {
        SCOPED_TRACE(saved);
        {
            MenuRun first(data.path());
            first.globals.game_data.set("curr_loc", saved);
            ASSERT_TRUE(first.save.update_save());
        }
        MenuRun run(data.path());
        run.open(MainMenu::SCENE);
        // Capturing starts after the menu is open, so only messages from the press on Continue
        // count.
        LogCapture log;
        run.click("LoadGame");
        // The right side is true only for the missing scene: "game/locations/gone" must be named
        // in the log, while a save made at the menu leads to the map without that message.
        // Wrapping saved in std::string compares the text and not the pointers.
        EXPECT_EQ(log.contains("game/locations/gone"), std::string(saved) != world::path_menu);
        EXPECT_EQ(run.globals.game_data["curr_loc"].str(), world::path_map);
        run.settle();
        EXPECT_EQ(run.last_switch(), world::path_map);
    }
}

TEST_F(MainMenuTest, SkipIntroStartsAtTheMachineAndStoreBuildsRearrangeTheMenu) {
    MenuRun run(data.path());
    // The flags are set before the menu opens, because the layout is checked straight after
    // opening with no further step.
    run.globals.skip_intro = true;
    run.globals.steam_mode = true;
    run.globals.is_dlc_loaded = true;
    add_scene(run.tree, assets.path(), world::path_machine);
    run.open(MainMenu::SCENE);
    EXPECT_EQ(run.node<Control>("Settings")->position(), (Vector2{13, 246}));
    EXPECT_FALSE(run.node<Control>("external_links")->visible());
    EXPECT_FALSE(run.node<Control>("Download")->visible());
    EXPECT_FALSE(run.node<Control>("QuitGame")->visible());
    EXPECT_TRUE(run.node<Control>("QuitGame2")->visible());
    EXPECT_TRUE(run.node<Control>("Dlc")->visible());
    // The timeout handler is called directly, which tests its refusal without waiting for the
    // timer.
    run.node<MainMenu>(".")->_on_PopupTimer_timeout();
    EXPECT_FALSE(run.node<Control>("popup")->visible()) << "store builds never push the popup";

    run.click("NewGame");
    run.settle();
    EXPECT_EQ(run.last_switch(), world::path_machine);
}

TEST_F(MainMenuTest, TheDeveloperKitFillsWalletInventoryAndGalleries) {
    MenuRun run(data.path());
    run.globals.dev_mode = true;
    run.open(MainMenu::SCENE);
    run.click("NewGame");
    // From here on the name hides the fixture's folder. It is a reference, so the counts after the
    // second kit read the live record and not a copy.
    const Variant& data = run.globals.game_data;
    EXPECT_EQ(data["wallet"], Variant(MainMenu::developer_wallet()));
    size_t barbecue = 0, fetus3 = 0;
    for (const Variant& r : data["inventory"].arr()) {
        // The comparison adds 1 or 0, so the loop counts matching records; the item code is the
        // second entry of each record.
        barbecue += r.at(1).str() == "barbecue";
        fetus3 += r.at(1).str() == "bottledfetus3";
        EXPECT_NE(r.at(1).str(), "chocodildo");
    }
    EXPECT_EQ(barbecue, 3u);
    EXPECT_EQ(fetus3, 0u);
    EXPECT_EQ(data["save_items"].size(), 168u);
    EXPECT_EQ(data["save_forms"].size(), 62u);

    // Once more: a kit that already holds three of each gets a fourth.
    run.node<MainMenu>(".")->developer_mode();
    // Reset first, because the loop counts the whole inventory again: three from the first kit and
    // one from the second make four.
    barbecue = 0;
    for (const Variant& r : data["inventory"].arr()) barbecue += r.at(1).str() == "barbecue";
    EXPECT_EQ(barbecue, 4u);
    // The inventory grows with a repeated kit but the gallery record does not, so it stays at 168.
    EXPECT_EQ(data["save_items"].size(), 168u);
}

TEST_F(MainMenuTest, CreditsRecordTheWayBack) {
    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    run.click("Credits");
    // Checked before settle(): the way back is recorded by the press itself, not by the scene
    // change that follows.
    EXPECT_EQ(run.globals.after_credit_path, MainMenu::SCENE);
    run.settle();
    EXPECT_EQ(run.last_switch(), GlobalsHud::CREDITS);
}

TEST_F(MainMenuTest, NewGameOpensTheIntroSlideshowScene) {
    // Following changes makes the tree really load the target, so this covers the intro scene
    // itself, where the other tests compare only the requested path.
    MenuRun run(data.path(), /*follow_changes=*/true);
    run.open(MainMenu::SCENE);
    run.click("NewGame");
    run.settle();
    ASSERT_NE(run.tree.current_scene(), nullptr);
    EXPECT_EQ(run.tree.current_scene()->scene_file(), MainMenu::INTRO_VN);
}

TEST_F(MainMenuTest, TheDisclaimerLeadsToTheMenuOnlyAfterItsFade) {
    MenuRun run(data.path());
    run.open("game/disclaimer");
    run.click("Continue");
    run.settle();
    EXPECT_TRUE(run.switched.empty()) << "a press during the fade does nothing";
    // Moves the clock past the fade, after which the same button on the same scene works.
    run.tree.advance(2.0);
    run.click("Continue");
    run.settle();
    EXPECT_EQ(run.last_switch(), MainMenu::SCENE);
}

TEST_F(MainMenuTest, ADamagedSaveIsToldOnceAndContinueAndGalleryAreGrey) {
    { std::ofstream(data.path() / "wdata.dat") << "not a save at all"; }
    {
        MenuRun run(data.path());
        run.open(MainMenu::SCENE);
        auto* box = run.node<ActionBox>("action_box");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->showing);
        const std::string told = box->text_label()->text();
        // The backup's name is checked only up to "damaged-", and the ending is left open.
        EXPECT_NE(told.find("could not be read. It was kept aside as\nwdata.dat.damaged-"), std::string::npos) << told;
        EXPECT_NE(told.find(data.path().string()), std::string::npos) << told;
        EXPECT_TRUE(run.node<BaseButton>("LoadGame")->disabled());
        EXPECT_TRUE(run.node<BaseButton>("Gallery")->disabled());
        EXPECT_FALSE(std::filesystem::exists(data.path() / "wdata.dat"));
        EXPECT_EQ(ActionBox::caption(box->decline2_button()), "Okay") << "the notice's one button";
    }
    // The first run moved the damaged file aside, so this one finds no save at all: there is
    // nothing to report, and Continue stays grey as in an empty folder.
    MenuRun again(data.path());
    again.open(MainMenu::SCENE);
    EXPECT_FALSE(again.node<ActionBox>("action_box")->showing);  // told once
    EXPECT_TRUE(again.node<BaseButton>("LoadGame")->disabled());
}

TEST_F(MainMenuTest, AFailedSaveOrSettingsWriteShowsTheNotice) {
    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    // Returning false from the hook makes a write fail at its first step, so the failure needs no
    // unwritable folder.
    Storage::set_write_hook([](Storage::WriteStep) { return false; });
    EXPECT_FALSE(run.save.update_save());
    EXPECT_FALSE(run.save.checkpoint_save());  // the same notice is not stacked
    EXPECT_FALSE(run.globals.update_settings_data());
    // The hook is static and would outlive this test, so it is removed as soon as the failing
    // writes are done.
    Storage::set_write_hook(nullptr);
    // Three failed writes leave two notices: the save and the checkpoint share one text and show
    // once, and the settings have their own. The labels are compared in the order of the HUD's
    // children.
    std::vector<std::string> shown;
    for (Node* c : run.globals.get_node("HUD")->children())
        if (auto* n = dynamic_cast<Notif*>(c)) shown.push_back(n->label);
    EXPECT_EQ(shown, (std::vector<std::string>{"Your game could not be saved.\nThe data folder cannot be written.",
                                               "Your settings could not be saved.\nThe data folder cannot be written."}));
    run.tree.advance(5.0);  // the notices fade and go
    for (Node* c : run.globals.get_node("HUD")->children()) EXPECT_EQ(dynamic_cast<Notif*>(c), nullptr);
}

TEST_F(MainMenuTest, AFailedWriteIsToldInThePlayersLanguage) {
    MenuRun run(data.path());
    // Set before the menu opens and before the write fails, so the language is in place when the
    // notice is made.
    run.globals.language = "chi";
    run.open(MainMenu::SCENE);
    Storage::set_write_hook([](Storage::WriteStep) { return false; });
    EXPECT_FALSE(run.save.update_save());
    Storage::set_write_hook(nullptr);
    std::vector<std::string> shown;
    for (Node* c : run.globals.get_node("HUD")->children())
        if (auto* n = dynamic_cast<Notif*>(c)) shown.push_back(n->label);
    EXPECT_EQ(shown, (std::vector<std::string>{"游戏没能存档。\n数据文件夹写不进去。"}));
}

TEST_F(MainMenuTest, ADamagedSaveIsToldInThePlayersLanguage) {
    { std::ofstream(data.path() / "wdata.dat") << "not a save at all"; }
    MenuRun run(data.path());
    run.globals.language = "chi";
    run.open(MainMenu::SCENE);
    auto* box = run.node<ActionBox>("action_box");
    // The null test comes first, so a missing box fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(box && box->showing);
    const std::string told = box->text_label()->text();
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this sentence, and anything else gives npos.
    EXPECT_EQ(told.rfind("存档读不了，已经挪到一边，改名为\nwdata.dat.damaged-", 0), 0u) << told;
    EXPECT_NE(told.find("\n位于 " + data.path().string()), std::string::npos) << told;
    EXPECT_EQ(ActionBox::caption(box->decline2_button()), "好的");
}
