// The shipped Chinese tables: their layout, and what the game reads from them.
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
std::string tr(const std::string& s) { return Translate::translate_text("chi", s); }
}  // namespace

TEST(ChineseTables, FollowTheirLayout) {
    ASSERT_TRUE(Translate::has_tables("chi"));
    std::string all;
    for (const auto& p : check_chinese(Translate::get_language_ref("chi"), Translate::english(), catalogue_titles()))
        all += p + "\n";
    EXPECT_EQ(all, "");
}

TEST(ChineseTables, ConfirmingChineseInstallsItsCopies) {
    SceneTree tree;
    Model& m = Model::install(tree);
    m.globals().language = "chi";
    Translate::init_refs(m);
    Translate::init_progression(m);
    const TextTables& chi = Translate::get_language_ref("chi");
    EXPECT_EQ(&chi, &Translate::get_language_ref("chi"));
    EXPECT_NE(&chi, &Translate::english());
    EXPECT_EQ(Variant(m.content().prompt_trans), chi.table("prompt_trans"));
    EXPECT_EQ(Variant(m.content().arr_view), chi.table("item_dialogues"));
    EXPECT_EQ(Variant(m.progression().GAMEOVER), chi.table("GAMEOVER"));
    EXPECT_EQ(Variant(m.progression().default_notes), chi.table("default_notes"));
    EXPECT_TRUE(m.progression().default_notes.find("notes")->dict().begin()->first.is_int());

    // The escalation prompt is found under the same two keys as in English.
    const Variant dfinal(m.progression().DFINAL);
    const Variant& prompt = dfinal["tier3"]["lvl2"];
    EXPECT_NE(prompt["t"].str(), Translate::english().table("DFINAL")["tier3"]["lvl2"]["t"].str());
    EXPECT_TRUE(prompt["yes"].is_null() && prompt["no"].is_null());

    // Items without first-claim lines have none in Chinese either; the rest have as many.
    for (const char* silent : {"pileoslugs", "lemonclams"}) EXPECT_FALSE(m.content().arr_view.has(silent)) << silent;
    EXPECT_EQ(m.content().arr_view.find("bottledeye")->size(), 14u);
    EXPECT_EQ(chi.table("npc_reactions")["tree_full"], Variant::array({"..."}));
    EXPECT_NE(Translate::item_description("chi", "advertisingbottle").find("[color=#64EE21]"), std::string::npos);
}

TEST(ChineseTables, VisibleStringsMatchOnlyTheirWholeText) {
    EXPECT_NE(tr("Yes"), tr("YES"));
    EXPECT_NE(tr("Yes"), "Yes");
    EXPECT_EQ(tr("yes"), "yes");
    EXPECT_EQ(tr("AUDIO"), "AUDIO");
    const std::string audio = tr("AUDIO      ");
    ASSERT_GE(audio.size(), 6u);
    EXPECT_EQ(audio.substr(audio.size() - 6), "      ");
    EXPECT_NE(audio, "AUDIO      ");
    EXPECT_EQ(tr("SCP-173"), "SCP-173");
    EXPECT_EQ(tr("STEAM"), "Steam");
    EXPECT_EQ(tr("It's too full to eat now."), "It's too full to eat now.");
    EXPECT_EQ(tr(" Regular Cookie"), " Regular Cookie");
    EXPECT_EQ(tr("Continue"), tr("Resume"));
    EXPECT_EQ(tr(" hrs").front(), ' ');
    EXPECT_EQ(Translate::translate_text("eng", "GOOD"), "GOOD");

    // "Day %s" keeps its slot for the day number.
    std::string day = tr("Day %s");
    ASSERT_NE(day.find("%s"), std::string::npos);
    day.replace(day.find("%s"), 2, "7");
    EXPECT_NE(day.find('7'), std::string::npos);
    EXPECT_EQ(day.find("Day"), std::string::npos);

    // A translated text is never the key of another row, so translating twice changes nothing.
    for (const auto& [key, value] : Translate::get_language_ref("chi").table("ui_refs").dict())
        EXPECT_EQ(tr(value.str()), value.str()) << key.to_string();
}
