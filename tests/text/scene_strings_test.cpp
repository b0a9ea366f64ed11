// Every visible string of the shipped scene files reads in Chinese: either the
// fixed visible-string map or the game's own table of further strings holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/json.hpp"
#include "engine/resource_paths.hpp"
#include "text/text_check.hpp"
#include "text/text_tables.hpp"
#include "text/translate.hpp"

using namespace rudoz;

namespace {

// A word needs two letters in a row; digits, signs, arrows and the on-screen
// keyboard's single letters are not words.
bool has_word(const std::string& s) {
    for (size_t i = 1; i < s.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(s[i - 1])) && std::isalpha(static_cast<unsigned char>(s[i])))
            return true;
    return false;
}

// Texts that stand in a scene file only until the scene writes its own.
const std::set<std::string> overwritten = {"Amount: 0", "DAY 01", "DAY"};
// The developers' tools and prototypes, which no player's path leads to (the
// developer panel's texts are English by design).
const std::set<std::string> developer_scenes = {
    "game/game_editor.json",           "core/web_sender.json",          "core/achievement.json",
    "core/form_checker.json",          "misc/web_get.json",             "game/newlevel_scene.json",
    "game/newcup.json",                "game/changer_scene.json",       "game/mother_scene.json",
    "game/demo/scene_checker.json",    "game/demo/autotest.json",       "game/demo/food_test.json",
    "game/demo/form_capturer.json",    "game/demo/item_capturer.json",  "game/demo/demo_dialogues.json",
    "game/demo/item_helper.json",      "game/demo/demo_hud.json",       "game/demo/main_menu_scene.json",
    "game/demo/notes_demo.json",       "game/demo/form_helper.json",    "game/demo/gallery_form_tester.json",
    "game/demo/route_tester.json",     "game/demo/hunger_demo.json",    "game/demo/testdemogamegallery.json"};
// Store names and the girl's own name stay in Latin letters in every language.
const std::set<std::string> names = {"Google Play", "Itch", "Rudoz"};

void collect(const Variant& v, const std::string& file, std::set<std::pair<std::string, std::string>>& out) {
    if (v.is_dict()) {
        for (const auto& [k, e] : v.dict()) {
            if (k.is_string() && k.as_string() == "text" && e.is_string()) out.emplace(e.str(), file);
            else collect(e, file, out);
        }
    } else if (v.is_array()) {
        for (const auto& e : v.arr()) collect(e, file, out);
    }
}

}  // namespace

TEST(SceneStrings, EveryShippedSceneReadsInChinese) {
    namespace fs = std::filesystem;
    const fs::path root = ResourcePaths::game_root() / "assets/scenes";
    std::set<std::pair<std::string, std::string>> texts;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (rel.rfind("dev/", 0) == 0 || developer_scenes.count(rel)) continue;  // developers' own scenes stay in English
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        JsonParseResult r = parse_json_text(ss.str());
        ASSERT_TRUE(r.value) << rel;
        collect(*r.value, rel, texts);
    }
    ASSERT_FALSE(texts.empty());
    std::string missing;
    for (const auto& [text, file] : texts) {
        if (!has_word(text) || overwritten.count(text) || names.count(text)) continue;
        // An encounter's "Name" label holds its root's name until the scene writes it.
        if (file.rfind("game/locations/npc_scenes/", 0) == 0 && file == "game/locations/npc_scenes/" + text + ".json")
            continue;
        if (Translate::translate_text("chi", text) == text) missing += "  \"" + text + "\" (" + file + ")\n";
    }
    EXPECT_EQ(missing, "") << "add these to data/text/chi/ui_more.json:\n" << missing;
}

TEST(SceneStrings, TheGameOwnTableIsChecked) {
    TextTables chi = Translate::get_language_ref("chi");
    ASSERT_TRUE(chi.table("ui_more").is_dict());
    Variant more = chi.table("ui_more");
    more.set("Keep it", "Keep it");                       // not translated
    more.set("Hunger\nThirst\nDigest\nAbsorb", "饥饿口渴");  // lost its line breaks
    more.set("Gallery", "画廊");                           // a row of the fixed map
    chi.set_table("ui_more", more);
    std::string all;
    for (const auto& p : check_chinese(chi, Translate::english(), catalogue_titles())) all += p + "\n";
    EXPECT_NE(all.find("'Keep it': not translated"), std::string::npos) << all;
    EXPECT_NE(all.find("line breaks differ"), std::string::npos) << all;
    EXPECT_NE(all.find("'Gallery': the fixed map already holds"), std::string::npos) << all;
}
