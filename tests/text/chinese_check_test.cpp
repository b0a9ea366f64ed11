// The Chinese check against a class built in memory from English that follows the
// Chinese layout exactly, then damaged one fault at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "text/chinese_layout.hpp"
#include "text/text_check.hpp"
#include "text/text_tables.hpp"

using namespace rudoz;

namespace {

// The English tables load on the first call and are then shared by the tests here through a const
// reference, so a test that wants a damaged table has to work on a class of its own.
const TextTables& english() {
    static const TextTables eng = TextTables::load(text_data_root() + "/eng", "eng");
    return eng;
}

// Cuts blanks from both ends and nothing else, so tabs and line breaks stay: " a b " gives a = 1
// and b = 3, hence substr(1, 3), which is "a b". An empty text or one made of blanks alone comes
// back unchanged.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? s : s.substr(a, b - a + 1);
}

// Strings are trimmed, while arrays and dictionaries are copied and each element is replaced by
// its own trimmed form, down through every level. Keys are left alone because rows are found by
// them. Without this step an English text ending in a blank would be reported by the Chinese
// check.
Variant trim_all(const Variant& v) {
    if (v.is_string()) return Variant(trimmed(v.str()));
    Variant out = v;
    if (v.is_array())
        for (auto& e : out.edit_arr()) e = trim_all(e);
    if (v.is_dict())
        for (auto& [k, e] : out.edit_dict()) e = trim_all(e);
    return out;
}

// Rows are added in the sequence item_order gives, because the check also looks at the order of
// the rows. `desc` picks the shape of a filler row: a plain string for descriptions, an array of
// lines for dialogues.
Variant item_table(const Variant& eng, bool desc) {
    Dictionary out;
    // Counts dialogue fillers alone, since the increment sits in the last condition of the chain.
    // Counts 0 to 96 give the first 97 fillers one line, and those after them get two.
    int added = 0;
    std::vector<std::string> keys;
    for (const auto& e : eng.dict()) keys.push_back(e.first.to_string());
    for (const auto& code : chinese::item_order(keys, desc)) {
        // A code without an English row falls through to the later branches. There
        // "starsucksfrappe" borrows the text of "starsucskfrappe", a separate code that differs
        // only in its spelling.
        if (const Variant* twin = eng.dict().find(Key(code)))
            out[Key(code)] = *twin;
        else if (code == "starsucksfrappe")
            out[Key(code)] = eng[Key("starsucskfrappe")];
        else if (desc)
            out[Key(code)] = "一种只在中文里才有的食物。";
        else if (added++ < 97)
            out[Key(code)] = Variant::array({"第一句。"});
        else
            out[Key(code)] = Variant::array({"第一句。", "第二句。"});
    }
    return Variant(std::move(out));
}

// A class with every table in the Chinese layout: English's texts (a stand-in
// for the prose), the rows only Chinese carries, and a visible-string map.
TextTables chinese_like() {
    const TextTables& eng = english();
    TextTables chi;
    for (const auto& name : TextTables::table_order()) {
        // The check rejects starving_dialogue in a Chinese class, so copying it would make the
        // undamaged fixture fail.
        if (name == "starving_dialogue" || !eng.has(name)) continue;
        chi.set_table(name, trim_all(eng.table(name)));
    }
    Variant remarks = chi.table("bg_dialouges_arr");
    // These two rows get generated lines, as many as remark_count asks for. The eleven lines of
    // alien5 run from "alien5 第0" to "alien5 第10".
    for (const char* key : {"alien4", "alien5"}) {
        Array lines;
        for (int i = 0; i < chinese::remark_count(key); ++i)
            lines.push_back(Variant(std::string(key) + " 第" + std::to_string(i)));
        remarks.set(Key(key), Variant(std::move(lines)));
    }
    chi.set_table("bg_dialouges_arr", remarks);
    chi.set_table("item_dialogues", item_table(chi.table("item_dialogues"), false));
    chi.set_table("item_desc", item_table(chi.table("item_desc"), true));
    Variant prompts = chi.table("prompt_trans");
    std::string p15 = prompts["15"].str();
    // The tab goes directly behind the first line break, so "A\nB" becomes "A\n\tB". The check
    // reports prompt 15 when its tab is lost.
    prompts.set("15", p15.insert(p15.find('\n') + 1, "\t"));
    chi.set_table("prompt_trans", prompts);
    Dictionary refs;
    const auto& same = chinese::ui_ref_identity_keys();
    for (const auto& key : chinese::ui_ref_keys(catalogue_titles())) {
        // The value starts as the key, so tags, slots, line breaks and trailing blanks carry over.
        // The mark then goes in behind any leading blanks or line breaks: " hrs" would become "
        // 译hrs". It makes the row count as translated, and identity rows must do without it.
        std::string value = key;
        if (key == "STEAM")
            value = "Steam";
        else if (std::find(same.begin(), same.end(), key) == same.end())
            value.insert(key.find_first_not_of(" \n"), "译");
        refs[Key(key)] = Variant(value);
    }
    chi.set_table("ui_refs", Variant(std::move(refs)));
    return chi;
}

// Both parts have to occur in the same problem text; finding them in two different problems does
// not count.
bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
    });
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

// The value is copied out before the erase, which would otherwise lose it. Setting a key that is
// no longer there adds it behind the others, so the content stays the same and only the order is
// broken.
void move_to_end(Variant& table, const std::string& key) {
    Variant v = table[Key(key)];
    table.edit_dict().erase(Key(key));
    table.set(Key(key), v);
}

}  // namespace

TEST(ChineseCheck, ALayoutTrueToTheChineseTablesPasses) {
    const TextTables chi = chinese_like();
    // The row counts are asserted before the check runs, so a fixture of the wrong size stops the
    // test here instead of showing up as a list of layout problems.
    ASSERT_EQ(chi.table("item_dialogues").size(), 374u);
    ASSERT_EQ(chi.table("item_desc").size(), 377u);
    ASSERT_EQ(chi.table("bg_dialouges_arr").size(), 63u);
    ASSERT_EQ(chi.table("ui_refs").size(), chinese::UI_REF_COUNT);
    EXPECT_EQ(join(check_chinese(chi, english(), catalogue_titles())), "");
}

TEST(ChineseCheck, ItemRowsStandInTheirFixedOrder) {
    std::vector<std::string> keys;
    for (const auto& e : english().table("item_desc").dict()) keys.push_back(e.first.to_string());
    const auto order = chinese::item_order(keys, true);
    // Gives the index of a code in the order; an unknown code gives order.size(), one past the
    // last index.
    auto pos = [&](const std::string& c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    // A distance of 15 means fourteen other codes stand between these two; a distance of 1 below
    // means direct neighbours.
    EXPECT_EQ(pos("bottleofroaches") + 15, pos("bottledfetus2"));
    EXPECT_EQ(pos("crumpledpaper") + 1, pos("onekettlecorn"));
    EXPECT_EQ(pos("adobongbaboy") + 1, pos("balut"));
    EXPECT_EQ(pos("banana") + 1, pos("bicolexpress"));
    EXPECT_EQ(pos("yogfluidsuspension") + 1, pos("1_1cookie"));
    EXPECT_EQ(pos("1_1cookie") + 1, pos("bigredpill"));
    EXPECT_EQ(pos("starsucskfrappe") + 1, pos("starsucksfrappe"));
    EXPECT_EQ(chinese::extra_item_codes().size(), 208u);
}

TEST(ChineseCheck, FaultsAreNamedByTableAndKey) {
    struct Case {
        const char* what;
        const char* table;
        // Changes the table in place and should bring in a single fault, so that the expected text
        // can be tied to it.
        std::function<void(Variant&)> damage;
        // For a fault of order this holds the table's name, because the whole table is reported
        // and not one key.
        const char* expect_key;
        const char* expect_text;
    };
    const Case cases[] = {
        {"wrong slide count", "tutorial_dialogues", [](Variant& t) { t.edit("hunger").edit_arr().pop_back(); }, "key 'hunger'",
         "expected 4 lines"},
        {"wrong remark count", "bg_dialouges_arr", [](Variant& t) { t.edit("alien5").edit_arr().pop_back(); }, "key 'alien5'",
         "10 lines, expected 11"},
        {"wrong slide count of an added item", "item_dialogues",
         [](Variant& t) {
             // Seven lines is one more than the upper bound of six for an added item.
             t.set("wine", Variant::array({"一", "二", "三", "四", "五", "六", "七"}));
         },
         "key 'wine'", "expected 1 to 6"},
        {"wrong key order", "npc_accept", [](Variant& t) { move_to_end(t, "youngboy"); }, "table 'npc_accept'",
         "out of order"},
        {"wrong item order", "item_desc", [](Variant& t) { move_to_end(t, "1_1cookie"); }, "table 'item_desc'",
         "out of order"},
        {"a remark row that names no form, lost", "bg_dialouges_arr", [](Variant& t) { t.edit_dict().erase(Key("alien4")); },
         "key 'alien4'", "missing key"},
        {"lost placeholder", "manly_dialogue",
         [](Variant& t) { t.edit("give").edit_arr()[1] = "这东西昨晚冒出来的：[color=f0579c]一个罐头[/color]。归你了。"; },
         "key 'give' line 2", "differ from English"},
        {"placeholder opening a slide", "entrance_dialogue",
         [](Variant& t) { t.edit("entrance").edit_arr()[1] = "%%ITEM%%[color=f0579c][/color]"; }, "key 'entrance' line 2",
         "differ from English"},
        {"lost colour tag", "item_desc",
         [](Variant& t) { t.set("advertisingbottle", "一只塑料瓶，路人会听见“再买一瓶”。"); }, "key 'advertisingbottle'",
         "differ from English"},
        {"lost colour tag of the rent", "landlord_dialogue",
         [](Variant& t) { t.edit("rent").edit_arr()[1] = "房租2,000日元，现金。"; }, "key 'rent' line 2", "differ from English"},
        {"lost line break", "note_refs", [](Variant& t) { t.edit("police1").set("text", "Rudoz！你在想什么？~Sophia"); },
         "key 'police1/text'", "differ from English"},
        {"lost tab of the platforms prompt", "prompt_trans",
         [](Variant& t) { t.set("15", "我们已经登陆其他平台啦！\n[color=#fd4099]快来看看！"); }, "key '15'", "tab"},
        {"changed outcome", "coin_changer", [](Variant& t) { t.edit("choices").edit("choice5").set("outcome", "done"); },
         "key 'choices/choice5'", "outcome differs"},
        {"a text ending in a blank", "npc_dialogue", [](Variant& t) { t.edit("cat").edit_arr()[0] = "饿了？ "; },
         "key 'cat' line 1", "blank"},
        {"lost trailing blanks", "ui_refs", [](Variant& t) { t.set("AUDIO      ", "音频"); }, "key 'AUDIO      '",
         "blanks"},
        {"lost format slot", "ui_refs", [](Variant& t) { t.set("Day %s", "第几天"); }, "key 'Day %s'", "\"%s\""},
        {"lost tag of the platforms line", "ui_refs",
         [](Variant& t) {
             // The key has to match to the letter, line break and tag included, or a new row would
             // be added instead. The value keeps the line break and drops the tag, which leaves
             // the markup as the fault.
             t.set("We are now available on other platforms!\n[color=#fd4099]Check us on Steam, GooglePlay, Itch and our "
                   "Website!",
                   "我们已经登陆其他平台啦！\n快来看看！");
         },
         "key 'We are now available", "markup"},
        {"untranslated row", "ui_refs", [](Variant& t) { t.set("Gallery", "Gallery "); }, "key 'Gallery'",
         "not translated"},
        {"value that is another key", "ui_refs", [](Variant& t) { t.set("Okay", "Yes"); }, "key 'Okay'",
         "another row's key"},
        {"identity row changed", "ui_refs", [](Variant& t) { t.set("SCP-173", "雕像"); }, "key 'SCP-173'", "must stay"},
        {"missing row", "ui_refs", [](Variant& t) { t.edit_dict().erase(Key("Golden Apple")); }, "key 'Golden Apple'",
         "missing key"},
        {"shared value", "ui_refs", [](Variant& t) { t.set("Map", t["Inventory"]); }, "key", "shares its value"},
    };
    for (const auto& c : cases) {
        // A fresh class for each case keeps the damage of one from showing up in the next.
        TextTables chi = chinese_like();
        Variant t = chi.table(c.table);
        c.damage(t);
        // The damage was done to the local table, so it has to be put back before the check can
        // see it.
        chi.set_table(c.table, t);
        const auto problems = check_chinese(chi, english(), catalogue_titles());
        // The expected text must appear once together with the table and once together with the
        // key.
        EXPECT_TRUE(mentions(problems, std::string("table '") + c.table + "'", c.expect_text) &&
                    mentions(problems, c.expect_key, c.expect_text))
            << c.what << ":\n"
            << join(problems);
    }
}

TEST(ChineseCheck, TablesChineseHasNotOrMustNotHave) {
    TextTables chi = chinese_like();
    chi.set_table("starving_dialogue", english().table("starving_dialogue"));
    Variant reactions = chi.table("npc_reactions");
    // The check wants three plain dots in this row, so the Chinese ellipsis characters count as a
    // fault although they look much alike.
    reactions.set("tree_full", Variant::array({"……"}));
    chi.set_table("npc_reactions", reactions);
    auto problems = check_chinese(chi, english(), catalogue_titles());
    EXPECT_TRUE(mentions(problems, "table 'starving_dialogue'", "no such table")) << join(problems);
    EXPECT_TRUE(mentions(problems, "key 'tree_full'", "\"...\"")) << join(problems);

    // A class without any tables must yield a "missing" problem for the tables listed, not a crash
    // or an empty result.
    problems = check_chinese(TextTables{}, english(), catalogue_titles());
    for (const char* t : {"DFINAL", "bg_dialouges_arr", "item_desc", "ui_refs"})
        EXPECT_TRUE(mentions(problems, std::string("table '") + t + "'", "missing")) << t << "\n" << join(problems);
}
