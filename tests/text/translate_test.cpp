/*
 * Tests the lookups of Translate against a temporary data folder with a deliberately small Chinese
 * set and the real English tables. Since most Chinese rows are absent, the same fixture shows both
 * a hit and the fallback to English. The last test changes what the getters hand out and fetches
 * it again, to show that the tables behind them stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "text/translate.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {
// A language folder with a few tables of its own and a ui_refs; English is the real one.
class TranslateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to exist before the writes, because opening an output stream does not
        // create directories.
        fs::create_directories(root_ / "chi");
        fs::create_directory_symlink(fs::path(text_data_root()) / "eng", root_ / "eng");
        write("chi/ui_refs.json", R"({"Confirm": "确认", "Day ": "第", "[color=#fd4099]Hi": "[color=#fd4099]你好"})");
        // Having just one row here lets "barbecue" be found in Chinese while "ramen" has to come
        // from English.
        write("chi/item_desc.json", R"({"barbecue": "烤肉串。"})");
        write("chi/npc_dialogue.json", R"({"dog": ["有吃的吗？"]})");
        Translate::set_data_root(root_.string());
    }
    void TearDown() override {
        // Puts back the static data root, which the tests that run afterwards share.
        Translate::set_data_root(text_data_root());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // function returns.
    void write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    rudoz::test_support::TempDir tmp_;
    // Bound to the path inside `tmp_`, which therefore has to be declared first.
    const fs::path& root_ = tmp_.path();
};
}  // namespace

TEST_F(TranslateFixture, VisibleStringsAreLookedUpByTheirExactText) {
    EXPECT_EQ(Translate::translate_text("chi", "Confirm"), "确认");
    EXPECT_EQ(Translate::translate_text("chi", "Day "), "第");
    EXPECT_EQ(Translate::translate_text("chi", "[color=#fd4099]Hi"), "[color=#fd4099]你好");
    // Differing only by case, a trailing blank or a tag: not found, English stays.
    for (const char* near : {"confirm", "Confirm ", "Day", "Hi"}) EXPECT_EQ(Translate::translate_text("chi", near), near);
    EXPECT_EQ(Translate::translate_text("eng", "Confirm"), "Confirm");
    // A language whose tables are not shipped reads as English.
    EXPECT_FALSE(Translate::has_tables("kor"));
    EXPECT_EQ(Translate::translate_text("kor", "Confirm"), "Confirm");
    EXPECT_EQ(Translate::translate_text("xx", "Confirm"), "Confirm");
}

TEST_F(TranslateFixture, MissingEntriesFallBackToEnglish) {
    EXPECT_EQ(Translate::item_description("chi", "barbecue"), "烤肉串。");
    EXPECT_EQ(Translate::item_description("chi", "ramen"), Translate::item_description("eng", "ramen"));
    EXPECT_FALSE(Translate::item_description("eng", "ramen").empty());
    // A code that neither language knows gives an empty text, whereas unknown talk lines give
    // null.
    EXPECT_EQ(Translate::item_description("chi", "not_an_item"), "");
    EXPECT_EQ(Translate::talk_lines("chi", "npc_dialogue", "dog").at(0).str(), "有吃的吗？");
    EXPECT_EQ(Translate::talk_lines("chi", "npc_dialogue", "cat"), Translate::talk_lines("eng", "npc_dialogue", "cat"));
    EXPECT_TRUE(Translate::talk_lines("chi", "npc_dialogue", "nobody").is_null());
}

TEST_F(TranslateFixture, CopiesNeverReachTheTables) {
    Variant remarks = Translate::get_bg_dialouges("eng");
    ASSERT_TRUE(remarks["healthy0"].is_array());
    const std::string first = remarks["healthy0"].at(0).str();
    // The copy is changed at two depths, a line inside an array and a whole row, because a shallow
    // copy could protect the rows and still share the lines.
    remarks.edit("healthy0").edit_arr()[0] = "changed";
    remarks.edit_dict().erase("healthy1");
    Variant again = Translate::get_bg_dialouges("eng");
    EXPECT_EQ(again["healthy0"].at(0).str(), first);
    EXPECT_TRUE(again.has("healthy1"));

    Variant steps = Translate::get_tutorial_dialogues("eng");
    steps.edit("start").edit_arr().clear();
    EXPECT_EQ(Translate::get_tutorial_dialogues("eng")["start"].size(), 3u);
    Variant desc = Translate::get_item_desc("eng");
    desc.set("barbecue", "x");
    EXPECT_NE(Translate::get_item_desc("eng")["barbecue"].str(), "x");
    // The class handed out is the same shared one for every caller.
    EXPECT_EQ(&Translate::get_language_ref("eng"), &Translate::get_language_ref("eng"));
    // For a language without tables the very same English object is handed out, not an equal copy.
    EXPECT_EQ(&Translate::get_language_ref("kor"), &Translate::english());
}
