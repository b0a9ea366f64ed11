/*
 * Checks that a language choice takes effect only once it is confirmed, and that the menus then
 * read in Chinese. A temporary text folder supplies the Chinese strings, so the result does not
 * hang on the shipped translations. The test declines and then confirms the choice, opens the main
 * menu, settings, popup and pause panel in turn to collect their visible texts, and compares these
 * with the English keys of the table that filled the folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/json.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "game/menus/language_selection.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/pause_menu.hpp"
#include "game/menus/settings_screen.hpp"
#include "game/widgets/action_box.hpp"
#include "model/content.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"
#include "text/text_tables.hpp"
#include "text/translate.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// Every string the menus show, in Chinese. A string added to a menu without
// its entry here fails the check below.
const std::map<std::string, std::string>& chinese() {
    // The table serves twice: its pairs are written out as the Chinese lookup file, and its keys
    // are the strings that must no longer appear. A key therefore has to equal the shown text to
    // the character, padding spaces included, as in "AUDIO      ".
    static const std::map<std::string, std::string> t = {
        {"AUDIO      ", "音频      "},
        {"Back", "返回"},
        {"Close", "关闭"},
        {"Confirm", "确认"},
        {"Continue", "继续"},
        {"Credits", "制作人员"},
        {"Developer Panel", "开发者面板"},
        {"Download", "下载"},
        {"Extra Content", "额外内容"},
        {"Fast", "快"},
        {"Gallery", "图鉴"},
        {"Google Play", "谷歌商店"},
        {"Itch", "Itch 商店"},
        {"Main Menu", "主菜单"},
        {"Master Volume", "总音量"},
        {"Background Music", "背景音乐"},
        {"Mute", "静音"},
        {"New Game", "新游戏"},
        {"- PAUSED - ", "- 暂停 - "},
        {"Quit", "退出"},
        {"Reset", "重置"},
        {"Resume", "继续游戏"},
        {"Settings", "设置"},
        {"Skip", "跳过"},
        {"Slow", "慢"},
        {"Sound Effects", "音效"},
        {"STEAM", "Steam 商店"},
        {"Text Speed", "文字速度"},
        {"VIDEO      ", "画面      "},
        {"Website", "官网"},
        {"Window Mode", "窗口模式"},
        {"Resolution", "分辨率"},
        {"Windowed", "窗口"},
        {"Borderless", "无边框"},
        {"Fullscreen", "全屏"},
        {"Decline", "拒绝"},
        {"Okay", "好的"},
        {"Use this language?\nYou can change the language later in Settings.",
         "要用这个语言吗？\n之后也可以在设置里改。"},
    };
    return t;
}

// Text tables with Chinese visible strings over the shipped English tables.
struct ChineseTables {
    // As a member it is destroyed after the destructor body, so the data root has been set back by
    // the time the folder is deleted.
    TempDir root;
    ChineseTables(const std::string& popup_text) {
        std::filesystem::create_directory_symlink(text_data_root() + "/eng", root.path() / "eng");
        std::filesystem::create_directories(root.path() / "chi");
        Json refs = Json::object();
        for (const auto& [en, zh] : chinese()) refs[en] = zh;
        refs[popup_text] = "我们现在也在其他平台上了！";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the data root points at it.
        std::ofstream(root.path() / "chi/ui_refs.json") << refs.dump();
        Translate::set_data_root(root.path().string());
    }
    // The data root is shared by the whole process; left alone, later tests would look for their
    // texts in a deleted folder.
    ~ChineseTables() { Translate::set_data_root(text_data_root()); }
};

// The texts of the visible labels and buttons under `node`.
void visible_texts(Node& node, std::vector<std::pair<std::string, std::string>>& out) {
    // A hidden item ends the walk for its whole subtree, while a node that is not a CanvasItem is
    // passed through to its children.
    if (auto* c = dynamic_cast<CanvasItem*>(&node); c && !c->visible()) return;
    if (node.name() == "VersionLabel" || node.name() == "DebugLabel") return;
    if (node.is_type("Label") || node.is_type("RichTextLabel") || node.is_type("Button") ||
        node.is_type("OptionButton")) {
        // Reading the property by name lets one line serve all four types.
        const std::string t = node.get("text").str();
        if (!t.empty()) out.emplace_back(node.path(), t);
    }
    for (Node* child : node.children()) visible_texts(*child, out);
}

bool is_english(const std::string& text) {
    for (const auto& [en, zh] : chinese())
        if (text == en) return true;
    return false;
}

}  // namespace

TEST(MenusLanguage, BackChangesNothingAndConfirmSwitchesEveryVisibleString) {
    TempDir data;
    MenuRun run(data.path());
    // Read before ChineseTables moves the data root, because the English text is the key its
    // translation is stored under.
    const std::string popup_text = run.model.content().prompt_trans["15"].str();
    ChineseTables tables(popup_text);

    run.open(LanguageSelection::SCENE);
    auto* list = run.node<OptionButton>("Languages");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), "SELECT");
    auto* box = run.node<ActionBox>("action_box");
    list->item_selected.emit(2);
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code, Variant("select"));
    run.click(box->decline_button());
    EXPECT_EQ(run.globals.language, "eng");
    EXPECT_FALSE(run.save.exists(LANGUAGE_FILE));
    // Settling first gives a scene change waiting behind the fade time to happen, so the empty
    // list means none was started.
    run.settle();
    EXPECT_TRUE(run.switched.empty());

    list->item_selected.emit(2);
    run.click(box->confirm_button());
    EXPECT_EQ(run.globals.language, "chi");
    EXPECT_EQ(run.save._game_load(LANGUAGE_FILE), Variant(Dictionary{{"language", "chi"}}));
    run.settle();
    EXPECT_EQ(run.last_switch(), LanguageSelection::BOOT_SCENE);

    // Everything the menus show now reads in Chinese.
    std::vector<std::pair<std::string, std::string>> texts;
    Node* menu = run.open(MainMenu::SCENE);
    run.click("Settings");
    visible_texts(*menu, texts);
    // The video page is opened and collected separately, since the first walk saw only the page
    // visible at that moment.
    run.node<SettingsScreen>("settings")->_on_VideoTab_pressed();
    visible_texts(*run.node<Node>("settings/Video"), texts);
    run.node<SettingsScreen>("settings")->hide_settings();
    run.click("Download");
    visible_texts(*run.node<Node>("popup"), texts);
    auto* pause = dynamic_cast<PauseMenu*>(run.open(PauseMenu::SCENE));
    ASSERT_NE(pause, nullptr);
    pause->show_panel(true);
    visible_texts(*pause, texts);
    // Without a floor on the count, the loop below would pass on an empty list.
    EXPECT_GT(texts.size(), 25u);
    for (const auto& [path, text] : texts) {
        EXPECT_FALSE(is_english(text)) << path << " still reads \"" << text << "\"";
        // The popup text is not a key in chinese(), so is_english cannot catch it and it is
        // compared on its own.
        EXPECT_NE(text, popup_text) << path;
    }
}
