/*
 * Checks the shipped English tables against the layout check and the catalogue of items and forms,
 * then follows them into the game's model. The first two tests read the shared tables directly.
 * The last one installs them into a Model, changes the installed copy and installs again, so its
 * steps depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/scene_tree.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/text_check.hpp"
#include "text/translate.hpp"

using namespace rudoz;

namespace {
TextCheckInput catalogue_input() { return game_text_check_input(); }
}  // namespace

TEST(EnglishTables, MatchTheLayoutTheGameReads) {
    TextCheckInput in = catalogue_input();
    ASSERT_EQ(in.item_codes.size(), 168u);
    ASSERT_EQ(in.form_keys.size(), 63u);  // healthy0 and the 62 forms
    auto problems = check_english(Translate::english(), in);
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST(EnglishTables, EveryItemAndFormHasItsTexts) {
    TextCheckInput in = catalogue_input();
    const TextTables& eng = Translate::english();
    for (const auto& code : in.item_codes) EXPECT_TRUE(eng.table("item_desc")[Key(code)].is_string()) << code;
    for (const auto& form : in.form_keys) {
        // These two forms are in the catalogue, but the test asks for no English remarks for them.
        if (form == "parasite4" || form == "parasite5") continue;
        EXPECT_TRUE(eng.table("bg_dialouges_arr")[Key(form)].is_array()) << form;
    }
}

TEST(Translate, InstallsDeepCopiesIntoTheSingletonsAndReinstallsOnSwitch) {
    SceneTree tree;
    Model& m = Model::install(tree);
    // init_refs fills the content and init_progression the progression; the expectations below
    // read from both, so both calls come first.
    Translate::init_refs(m);
    Translate::init_progression(m);
    EXPECT_EQ(m.content().prompt_trans.find("18")->str(), "Vending Machine is Full. Collect the foods first.");
    EXPECT_EQ(m.progression().GAMEOVER.find("tier5")->dict().find("title")->str(), "YOU GOT CONTAINED!");
    EXPECT_TRUE(m.content().arr_view.has("barbecue"));
    EXPECT_EQ(m.progression().default_notes.find("notes")->size(), 30u);

    // The installed copy is the game's own: changing it leaves the table as written.
    m.content().prompt_trans["18"] = "changed";
    EXPECT_EQ(Translate::english().table("prompt_trans")["18"].str(), "Vending Machine is Full. Collect the foods first.");

    // A language without its own tables installs English's again.
    m.globals().language = "kor";
    // The prompt still reads "changed" at this point, so getting the English text back shows that
    // the second call really writes the copy anew.
    Translate::init_refs(m);
    EXPECT_EQ(m.content().prompt_trans.find("18")->str(), "Vending Machine is Full. Collect the foods first.");
}
