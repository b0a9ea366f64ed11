/*
 * Damages copies of the English tables and expects the check to name the table, the key and the
 * kind of fault. The first test goes through a list of single faults with check_english. The
 * second compares a class posing as another language with English through check_against_english,
 * where some differences are faults and extra item rows are not. The last reads number keys and a
 * constant straight from the loaded tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "text/text_check.hpp"
#include "text/text_tables.hpp"

using namespace rudoz;

namespace {
// Loaded once and then shared, so tests take a copy before they change anything.
const TextTables& english() {
    static const TextTables eng = TextTables::load(text_data_root() + "/eng", "eng");
    return eng;
}

// Looks for one problem that contains both parts. An empty part is found in any text, so passing
// "" for `b` tests `a` alone.
bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(a) != std::string::npos && p.find(b) != std::string::npos; });
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}
}  // namespace

TEST(TextCheck, FaultsAreNamedByTableAndKey) {
    struct Case {
        const char* what;
        const char* table;
        std::function<void(Variant&)> damage;
        const char* expect_key;
        const char* expect_text;
    };
    const Case cases[] = {
        {"wrong count", "tutorial_dialogues", [](Variant& t) { t.edit("money").edit_arr().pop_back(); }, "key 'money'",
         "2 lines, expected 3"},
        {"missing key", "npc_accept", [](Variant& t) { t.edit_dict().erase("crippled"); }, "key 'crippled'", "missing key"},
        {"key out of order", "manly_dialogue",
         [](Variant& t) {
             // The row is saved, erased and set again, which puts it behind the others: same
             // content, wrong order.
             Variant give = t["give"];
             t.edit_dict().erase("give");
             t.set("give", give);
         },
         "table 'manly_dialogue'", "out of order"},
        {"markup where none is allowed", "npc_reject",
         [](Variant& t) { t.edit("oldwoman").edit_arr()[0] = "[color=#ff0000]No[/color] thank you"; }, "key 'oldwoman' line 1",
         "markup"},
        {"placeholder where none is allowed", "tutorial_dialogues",
         [](Variant& t) { t.edit("start").edit_arr()[1] = "What is %%ITEM%% doing here?"; }, "key 'start' line 2", "placeholder"},
        {"choice with an unknown outcome", "npc_choices",
         [](Variant& t) { t.edit("dog").edit("choice1").set("outcome", "pet"); }, "key 'dog/choice1'", "not one the game handles"},
        {"more than five choices", "coin_changer",
         [](Variant& t) { t.edit("choices").set("choice6", Dictionary{{"text", "More"}, {"outcome", "done"}}); },
         "key 'choices'", "more than five"},
        {"empty line", "npc_dialogue", [](Variant& t) { t.edit("cat").edit_arr()[0] = ""; }, "key 'cat' line 1", "empty"},
    };
    for (const auto& c : cases) {
        // Copying the class keeps the shared tables whole, so each case starts from undamaged
        // English.
        TextTables eng = english();
        Variant t = eng.table(c.table);
        c.damage(t);
        eng.set_table(c.table, t);
        // The second argument is an empty input, without item codes or form keys; the faults above
        // lie in the tables themselves and need no catalogue.
        auto problems = check_english(eng, {});
        EXPECT_TRUE(mentions(problems, std::string("table '") + c.table + "'", c.expect_text) &&
                    mentions(problems, c.expect_key, c.expect_text))
            << c.what << ":\n" << join(problems);
    }
}

TEST(TextCheck, OtherLanguagesMustFollowEnglishLayout) {
    // The English files are loaded under the name "chi", so the layout agrees with English from
    // the start and the first check must find nothing.
    TextTables other = TextTables::load(text_data_root() + "/eng", "chi");
    // A ui_refs table has to be there, since its absence is reported as well; a single row is
    // enough for this check.
    other.set_table("ui_refs", Dictionary{{"Confirm", "确认"}});
    EXPECT_EQ(join(check_against_english(other, english())), "");

    Variant lines = other.table("npc_accept");
    // English has two lines here, so dropping one leaves a single line where two are expected.
    lines.edit("youngboy").edit_arr().pop_back();
    other.set_table("npc_accept", lines);
    Variant choices = other.table("landlord_dialogue");
    choices.edit("choices").edit("choice1").set("outcome", "pay");
    other.set_table("landlord_dialogue", choices);
    Variant desc = other.table("item_desc");
    desc.set("extra_row_only_here", "Allowed: item tables may hold more rows.");
    other.set_table("item_desc", desc);
    auto problems = check_against_english(other, english());
    EXPECT_TRUE(mentions(problems, "table 'npc_accept' key 'youngboy'", "expected 2 lines")) << join(problems);
    EXPECT_TRUE(mentions(problems, "table 'landlord_dialogue'", "outcome differs")) << join(problems);
    // With "" as the second part, this fails on any problem that names item_desc, whatever its
    // kind: the extra row must pass in silence.
    EXPECT_FALSE(mentions(problems, "item_desc", "")) << join(problems);

    TextTables bare;
    auto missing = check_against_english(bare, english());
    EXPECT_TRUE(mentions(missing, "table 'DFINAL'", "missing")) << join(missing);
    EXPECT_TRUE(mentions(missing, "table 'ui_refs'", "missing")) << join(missing);
}

TEST(TextTables, LoreLinesAreNumberedByWholeNumbers) {
    const Variant& notes = english().table("default_notes")["notes"];
    ASSERT_EQ(notes.size(), 30u);
    // The key must be a whole number and not the text of one, because the lookups below use
    // integer keys.
    EXPECT_TRUE(notes.dict().begin()->first.is_int());
    EXPECT_EQ(notes[Key(int64_t(26))], notes[Key(int64_t(28))]);
    EXPECT_EQ(english().constant("TIER3"), "tier3");
}
