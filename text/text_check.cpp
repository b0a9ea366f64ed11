/*
 * Collects problems in the text tables as readable strings instead of stopping at the first, so an
 * empty result means that nothing was found. English is held to fixed key lists, key order and
 * line counts, while another language is compared with the English tables, so that result means
 * little unless English has passed its own check. The small checkers for keys, lines, choices and
 * single texts append to one list handed down by reference. Item and form keys are not written
 * here but arrive in a TextCheckInput, which can be filled from the model's own tables.
 */
#include "text/text_check.hpp"
#include "text/text_check_detail.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "model/form_tables.hpp"
#include "model/item_catalogue.hpp"

namespace rudoz {

namespace text_check_detail {

std::string at(const Where& w) {
    std::string s = "table '" + w.table + "'";
    if (!w.key.empty()) s += " key '" + w.key + "'";
    if (w.line > 0) s += " line " + std::to_string(w.line);
    return s;
}

// Markup and placeholders that a reader handles, by table, key and line.
struct Allowed {
    std::string table, key;
    int line;  // 1-based; 0 = any line of the key
};
// Exemptions from the markup rule alone; empty text and line breaks are still judged in these
// places. An entry with a line number is tied to that position, so inserting a line above it in
// the table means changing the number here too.
const std::vector<Allowed>& allowed_markup() {
    static const std::vector<Allowed> a = {
        {"item_desc", "advertisingbottle", 0},
        {"npc_first_dialogue", "manly", 8},
        {"manly_dialogue", "give", 2},
        {"landlord_dialogue", "rent", 2},
        {"entrance_dialogue", "entrance", 2},
        {"prompt_trans", "15", 0},
    };
    return a;
}

// The key must match in full, including any path after a slash. An entry with a line number
// matches only a Where that carries that line, which is what check_lines supplies.
bool markup_allowed(const Where& w) {
    for (const auto& a : allowed_markup())
        if (a.table == w.table && a.key == w.key && (a.line == 0 || a.line == w.line)) return true;
    return false;
}

// Finds a lowercase tag, opening or closing and with an optional value, such as [b], [/b] or
// [color=red], or two percent signs in a row. Brackets around digits or capitals, such as [1] or
// [OK], do not count, and neither does a single percent sign.
bool has_markup(const std::string& s) {
    static const std::regex tag(R"(\[/?[a-z]+(=[^\]]*)?\])");
    return std::regex_search(s, tag) || s.find("%%") != std::string::npos;
}

// The three tests are independent, so one text can add more than one problem. allow_breaks lifts
// only the line break test; markup is excused through allowed_markup().
void check_text(const std::string& s, const Where& w, Problems& out, bool allow_breaks = false) {
    if (s.empty()) out.push_back(at(w) + ": empty text");
    if (!allow_breaks && s.find('\n') != std::string::npos) out.push_back(at(w) + ": line break where none is allowed");
    if (has_markup(s) && !markup_allowed(w)) out.push_back(at(w) + ": markup or placeholder where none is allowed");
}

// Keeps the dictionary's own order, which callers rely on when they compare the result with a
// list. Keys are compared in their text form.
std::vector<std::string> keys_of(const Variant& v) {
    std::vector<std::string> k;
    for (const auto& e : v.dict()) k.push_back(e.first.to_string());
    return k;
}

// Reports missing keys, then unexpected ones, then at most one key out of order. The order of want
// is therefore part of the rule, not just its contents, and want must not repeat a key.
void check_keys(const Variant& table, const std::string& name, const std::vector<std::string>& want, Problems& out) {
    if (!table.is_dict()) {
        out.push_back(at({name, ""}) + ": missing or not a dictionary");
        return;
    }
    std::vector<std::string> got = keys_of(table);
    std::set<std::string> got_set(got.begin(), got.end()), want_set(want.begin(), want.end());
    for (const auto& k : want)
        if (!got_set.count(k)) out.push_back(at({name, k}) + ": missing key");
    for (const auto& k : got)
        if (!want_set.count(k)) out.push_back(at({name, k}) + ": unexpected key");
    // Order: the shared keys must appear in the wanted order.
    std::vector<std::string> shared_got, shared_want;
    // Reducing both sides to the keys they share keeps a missing or extra key from also being
    // reported as an order fault, and gives lists of equal length that one index can walk. With
    // want a, b, c, d and got a, c, b, x the lists are a, c, b and a, b, c, so c is reported where
    // b was expected.
    for (const auto& k : got)
        if (want_set.count(k)) shared_got.push_back(k);
    for (const auto& k : want)
        if (got_set.count(k)) shared_want.push_back(k);
    for (size_t i = 0; i < shared_got.size(); ++i) {
        if (shared_got[i] != shared_want[i]) {
            out.push_back(at({name, shared_got[i]}) + ": key out of order (expected '" + shared_want[i] + "' here)");
            // One misplaced key shifts those after it, so going on would repeat the same fault
            // under other names.
            break;
        }
    }
}

// A list of lines: `count` strings (or any positive count when -1), plain unless allowed.
void check_lines(const Variant& v, const Where& w, int count, Problems& out, bool unique = true) {
    // Without an array there is nothing to walk, so this is the one problem that ends the check
    // early. A wrong count does not, and the lines present are still examined.
    if (!v.is_array()) {
        out.push_back(at(w) + ": not a list of lines");
        return;
    }
    if (count >= 0 && int(v.size()) != count)
        out.push_back(at(w) + ": " + std::to_string(v.size()) + " lines, expected " + std::to_string(count));
    // Needed for a count of -1, where the length test above is skipped. With a fixed count of 10,
    // an empty list is reported by both tests.
    if (v.size() == 0) out.push_back(at(w) + ": empty list");
    std::set<std::string> seen;
    int i = 0;
    for (const auto& line : v.arr()) {
        Where lw = w;
        // Counted before the type test, so an element that is not a string still takes a number
        // and later lines keep their true 1-based position.
        lw.line = ++i;
        if (!line.is_string()) {
            out.push_back(at(lw) + ": not a string");
            continue;
        }
        check_text(line.str(), lw, out);
        // The insert fails from the second occurrence on, so the later copy is reported and the
        // first is not.
        if (unique && !seen.insert(line.str()).second) out.push_back(at(lw) + ": repeated line");
    }
}

// The closed set of outcome strings that choices may carry. A new outcome in a table has to be
// added here as well, or check_choices reports it.
const std::set<std::string>& handled_outcomes() {
    static const std::set<std::string> s = {"inventory", "starving_choice1", "done", "return", "paid", "item"};
    return s;
}

// An empty dictionary passes, which npc_choices needs for characters that offer no choice. Gaps in
// the numbering pass too: choice1 and choice3 without choice2 is accepted.
void check_choices(const Variant& v, const Where& w, Problems& out) {
    if (!v.is_dict()) {
        out.push_back(at(w) + ": choices are not a dictionary");
        return;
    }
    if (v.size() > 5) out.push_back(at(w) + ": more than five choices");
    for (const auto& [name, c] : v.dict()) {
        Where cw = w;
        // Extends the path so that a message names the single choice, for example
        // "choices/choice2".
        cw.key = w.key + "/" + name.to_string();
        static const std::regex choice_name("choice[1-5]");
        // regex_match has to cover the whole name, so "choice10" and "choice0" both fail.
        if (!std::regex_match(name.to_string(), choice_name)) out.push_back(at(cw) + ": not a choice name");
        // The dictionary test comes first so that the lookups run only on a dictionary. Two
        // entries in all, with "text" and "outcome" both strings, leave no room for another key.
        if (!c.is_dict() || c.size() != 2 || !c["text"].is_string() || !c["outcome"].is_string()) {
            out.push_back(at(cw) + ": a choice must be {\"text\", \"outcome\"}");
            continue;
        }
        check_text(c["text"].str(), cw, out);
        if (!handled_outcomes().count(c["outcome"].str()))
            out.push_back(at(cw) + ": outcome '" + c["outcome"].str() + "' is not one the game handles");
    }
}

// What one table must hold: its keys in the required order, with the number of lines under each.
struct KeyedLines {
    const char* table;
    std::vector<std::pair<std::string, int>> keys;  // key, lines (-1 for the choices entry)
};

// The order of the pairs matters as much as the counts, because check_keyed_lines passes these
// keys to check_keys as the wanted order. Adding a line to a dialogue means raising its number
// here.
const std::vector<KeyedLines>& talk_tables() {
    static const std::vector<KeyedLines> t = {
        {"npc_first_dialogue", {{"youngboy", 5}, {"oldwoman", 5}, {"pregnant", 5}, {"starving", 5}, {"crippled", 5},
                                {"landlord", 4}, {"eve", 7}, {"manly", 9}, {"stefano", 5}}},
        {"npc_first_reaction", {{"youngboy", 4}, {"oldwoman", 4}, {"pregnant", 4}, {"starving", 4}, {"landlord", 4}}},
        {"npc_reactions", {{"tree_full", 1}, {"starving_choice1", 3}}},
        {"npc_dialogue", {{"youngboy", 1}, {"oldwoman", 1}, {"pregnant", 1}, {"starving", 1}, {"crippled", 1},
                          {"eve", 1}, {"rat", 1}, {"dog", 1}, {"pigeon", 1}, {"cat", 1}}},
        {"npc_accept", {{"youngboy", 2}, {"oldwoman", 2}, {"pregnant", 2}, {"starving", 2}, {"crippled", 2}}},
        {"npc_reject", {{"youngboy", 2}, {"oldwoman", 2}, {"pregnant", 2}, {"starving", 2}, {"crippled", 2}}},
        {"coin_changer", {{"pressed", 3}, {"choices", -1}, {"return", 2}, {"done", 2}, {"claim", 2}, {"enough", 2}}},
        {"landlord_dialogue", {{"rent", 2}, {"active", 2}, {"paid", 2}, {"choices", -1}, {"money", 3}, {"stay", 2}}},
        {"entrance_dialogue", {{"entrance", 3}, {"choices", -1}, {"item_accept", 2}, {"item_decline", 4}, {"decline", 2}}},
        {"manly_dialogue", {{"give", 4}, {"nothing", 2}}},
    };
    return t;
}

void check_keyed_lines(const TextTables& eng, const KeyedLines& spec, Problems& out) {
    const Variant& table = eng.table(spec.table);
    std::vector<std::string> want;
    for (const auto& [k, n] : spec.keys) want.push_back(k);
    check_keys(table, spec.table, want, out);
    for (const auto& [k, n] : spec.keys) {
        const Variant& v = table[Key(k)];
        // A key that is absent has already been reported by check_keys, so it is passed over here
        // rather than reported a second time as a list of the wrong kind.
        if (v.is_null()) continue;
        // npc_dialogue repeats lines across keys by design (the animals share one), so
        // uniqueness is only checked within a key.
        if (n < 0) check_choices(v, {spec.table, k}, out);
        else check_lines(v, {spec.table, k}, n, out);
    }
}

// Uses the same check as the talk tables, with the tutorial steps in their required order and the
// number of lines under each.
void check_tutorial(const TextTables& eng, Problems& out) {
    static const std::vector<std::pair<std::string, int>> steps = {
        {"start", 3}, {"money", 3}, {"coinslot", 2}, {"purse", 2}, {"wallet", 1}, {"insert", 2},
        {"claim", 3}, {"inventory", 1}, {"foodselect", 1}, {"ate", 3}, {"hunger", 4}, {"street", 1}};
    KeyedLines spec{"tutorial_dialogues", steps};
    check_keyed_lines(eng, spec, out);
}

void check_remarks(const TextTables& eng, const TextCheckInput& in, Problems& out) {
    std::vector<std::string> want;
    // These two forms have no remark rows, so they are dropped from the wanted keys; a row for
    // either would be reported as unexpected.
    for (const auto& f : in.form_keys)
        if (f != "parasite4" && f != "parasite5") want.push_back(f);
    const Variant& table = eng.table("bg_dialouges_arr");
    check_keys(table, "bg_dialouges_arr", want, out);
    // Rows whose length differs from the usual ten lines.
    static const std::map<std::string, int> special = {{"healthy0", 189}, {"liquid1", 11}, {"centipede4", 11},
                                                       {"healthy1", 9},   {"leech1", 9},   {"vampire1", 9},
                                                       {"alien1", 9}};
    size_t total = 0;
    for (const auto& [k, v] : table.dict()) {
        auto it = special.find(k.to_string());
        check_lines(v, {"bg_dialouges_arr", k.to_string()}, it == special.end() ? 10 : it->second, out);
        total += v.size();
    }
    // Follows from the row lengths and the number of rows: the seven special rows make 189 + 11 +
    // 11 + 4 * 9 = 247, and the other 540 lines are 54 rows of ten, so 61 rows in all. A new form
    // changes this total too. The test is skipped when the input names no forms.
    if (!want.empty() && total != 787)
        out.push_back(at({"bg_dialouges_arr", ""}) + ": " + std::to_string(total) + " lines, expected 787");
}

void check_items(const TextTables& eng, const TextCheckInput& in, Problems& out) {
    std::vector<std::string> with_lines;
    // These two items have a description but no dialogue, so with_lines is used for the dialogue
    // tables and the full code list for item_desc.
    for (const auto& c : in.item_codes)
        if (c != "pileoslugs" && c != "lemonclams") with_lines.push_back(c);
    const Variant& lines = eng.table("item_dialogues");
    check_keys(lines, "item_dialogues", with_lines, out);
    std::map<size_t, int> by_count;
    size_t total = 0;
    for (const auto& [k, v] : lines.dict()) {
        // The number of lines varies by item, so -1 accepts any length but zero, and repeated
        // lines are allowed. The lengths are pinned down by the distribution below instead.
        check_lines(v, {"item_dialogues", k.to_string()}, -1, out, false);
        by_count[v.size()]++;
        total += v.size();
        int i = 0;
        for (const auto& l : v.arr()) {
            ++i;
            size_t n = 0;  // characters, not bytes
            // Skips UTF-8 continuation bytes, whose top two bits are 10. The letter é is stored as
            // C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so n grows by one.
            for (unsigned char c : l.str()) n += (c & 0xC0) != 0x80;
            if (n < 3 || n > 99)
                out.push_back(at({"item_dialogues", k.to_string(), i}) + ": " + std::to_string(n) +
                              " characters, expected 3 to 99");
        }
    }
    // Maps a number of lines to how many items have that many. The counts add up to 166 items and
    // the products (1 * 3 + 2 * 14 + 3 * 13 and so on) to 977 lines, so this map and the total
    // below must be changed together. Moving a line from one item to another can fail here while
    // the total still holds.
    static const std::map<size_t, int> distribution = {{1, 3},  {2, 14}, {3, 13}, {4, 19}, {5, 19},
                                                      {6, 31}, {7, 21}, {8, 28}, {9, 10}, {10, 3},
                                                      {11, 3}, {12, 1}, {14, 1}};
    if (!with_lines.empty() && by_count != distribution)
        out.push_back(at({"item_dialogues", ""}) + ": lines-per-entry distribution differs from the fixed one");
    if (!with_lines.empty() && total != 977)
        out.push_back(at({"item_dialogues", ""}) + ": " + std::to_string(total) + " lines, expected 977");

    const Variant& desc = eng.table("item_desc");
    check_keys(desc, "item_desc", in.item_codes, out);
    for (const auto& [k, v] : desc.dict()) {
        if (!v.is_string()) out.push_back(at({"item_desc", k.to_string()}) + ": not a string");
        else check_text(v.str(), {"item_desc", k.to_string()}, out);
    }

    std::vector<std::string> starving;
    // Leaves out three more items, which have ordinary dialogue but no row in starving_dialogue.
    for (const auto& c : with_lines)
        if (c != "1_1cookie" && c != "balut" && c != "banana") starving.push_back(c);
    const Variant& st = eng.table("starving_dialogue");
    check_keys(st, "starving_dialogue", starving, out);
    // The rows must equal those of item_dialogues, so their text is not checked again here; a
    // change to an item's lines has to be made in both tables.
    for (const auto& [k, v] : st.dict())
        if (!(v == lines[k])) out.push_back(at({"starving_dialogue", k.to_string()}) + ": differs from item_dialogues");
}

void check_prompts_and_notes(const TextTables& eng, Problems& out) {
    std::vector<std::string> prompts;
    for (int i = 1; i <= 19; ++i) prompts.push_back(std::to_string(i));
    const Variant& pt = eng.table("prompt_trans");
    check_keys(pt, "prompt_trans", prompts, out);
    for (const auto& [k, v] : pt.dict()) {
        if (!v.is_string() || v.str().empty()) {
            out.push_back(at({"prompt_trans", k.to_string()}) + ": not a text");
            continue;
        }
        // Only prompt 15 may contain line breaks. It is also the one prompt listed in
        // allowed_markup().
        check_text(v.str(), {"prompt_trans", k.to_string()}, out, k.to_string() == "15");
    }

    const Variant& nr = eng.table("note_refs");
    check_keys(nr, "note_refs", {"help1", "police1", "starve1"}, out);
    for (const auto& [k, v] : nr.dict()) {
        Where w{"note_refs", k.to_string()};
        // Comparing vectors fixes the order of the four fields as well as their names. A note that
        // fails is skipped, so the field tests below can count on those keys being there.
        if (keys_of(v) != std::vector<std::string>{"text", "triggers", "seen", "locnode"}) {
            out.push_back(at(w) + ": a note is {\"text\", \"triggers\", \"seen\", \"locnode\"}");
            continue;
        }
        if (!v["text"].is_string() || v["text"].str().empty()) out.push_back(at(w) + ": no text");
        else check_text(v["text"].str(), w, out, true);
        if (!v["triggers"].is_dict() || v["triggers"].size() != 0) out.push_back(at(w) + ": triggers must be empty");
        if (!(v["seen"] == Variant(false))) out.push_back(at(w) + ": seen must be false");
        if (!v["locnode"].is_null()) out.push_back(at(w) + ": locnode must be null");
    }

    const Variant& c = eng.table("constants");
    std::vector<std::string> names;
    std::map<std::string, std::string> values;
    // The comma operator runs left to right, so names.back() is already the name just added: i = 1
    // stores "TIER1" with the value "tier1". The names vector also sets the wanted key order, with
    // the six tiers first.
    for (int i = 1; i <= 6; ++i) names.push_back("TIER" + std::to_string(i)), values[names.back()] = "tier" + std::to_string(i);
    for (int i = 0; i <= 4; ++i) names.push_back("ELVL" + std::to_string(i)), values[names.back()] = "lvl" + std::to_string(i);
    names.push_back("FLVL"), values["FLVL"] = "fail";
    check_keys(c, "constants", names, out);
    // A missing constant was reported by check_keys, so only those present are compared.
    for (const auto& [n, want] : values)
        if (c.has(Key(n)) && c[Key(n)].as_string() != want) out.push_back(at({"constants", n}) + ": must be \"" + want + "\"");

    // Takes the first six names, which holds only while the TIER constants are pushed first.
    std::vector<std::string> tiers(names.begin(), names.begin() + 6), levels = {"fail", "lvl0", "lvl1", "lvl2", "lvl3", "lvl4"};
    // Turns constant names into their values, since DFINAL and GAMEOVER are keyed by "tier1" to
    // "tier6" and not by "TIER1" to "TIER6".
    for (auto& t : tiers) t = values[t];
    const Variant& df = eng.table("DFINAL");
    check_keys(df, "DFINAL", tiers, out);
    for (const auto& [tier, lv] : df.dict()) {
        // The tier goes into the table name, so a missing level is reported as table
        // 'DFINAL/tier1' with the level as its key.
        check_keys(lv, "DFINAL/" + tier.to_string(), levels, out);
        for (const auto& [level, e] : lv.dict()) {
            Where w{"DFINAL", tier.to_string() + "/" + level.to_string()};
            // The key list is compared first, so the null tests on "yes" and "no" apply to keys
            // that exist and cannot pass merely because one is absent.
            if (keys_of(e) != std::vector<std::string>{"t", "yes", "no"} || !e["t"].is_string() || !e["yes"].is_null() ||
                !e["no"].is_null())
                out.push_back(at(w) + ": an entry is {\"t\": text, \"yes\": null, \"no\": null}");
            else check_text(e["t"].str(), w, out);
        }
    }
    const Variant& go = eng.table("GAMEOVER");
    check_keys(go, "GAMEOVER", tiers, out);
    for (const auto& [tier, e] : go.dict()) {
        Where w{"GAMEOVER", tier.to_string()};
        if (keys_of(e) != std::vector<std::string>{"title", "subtitle", "desc"}) {
            out.push_back(at(w) + ": an entry is {\"title\", \"subtitle\", \"desc\"}");
            continue;
        }
        for (const char* f : {"title", "subtitle", "desc"}) check_text(e[f].str(), w, out);
    }
    const Variant& dn = eng.table("default_notes");
    check_keys(dn, "default_notes", {"notes"}, out);
    const Variant& notes = dn["notes"];
    // Looks the lines up by integer key, 1 to 30, and reports each gap under its own number. Line
    // breaks are allowed in these texts.
    for (int64_t i = 1; i <= 30; ++i) {
        if (!notes[Key(i)].is_string() || notes[Key(i)].str().empty())
            out.push_back(at({"default_notes", "notes/" + std::to_string(i)}) + ": missing lore line");
        else check_text(notes[Key(i)].str(), {"default_notes", "notes/" + std::to_string(i)}, out, true);
    }
    // The loop looks only at the thirty expected keys; the size is what reveals an extra one.
    if (notes.size() != 30) out.push_back(at({"default_notes", "notes"}) + ": expected 30 lore lines");
}

// Same layout: dictionaries with the same keys in the same order (more keys allowed
// in item tables), lists of the same length, strings where strings are.
void compare_shape(const Variant& a, const Variant& e, const Where& w, bool extra_keys_ok, Problems& out) {
    // The English side decides which branch is taken, and the other language has to match its
    // kind.
    if (e.is_dict()) {
        if (!a.is_dict()) {
            out.push_back(at(w) + ": expected a dictionary");
            return;
        }
        // Builds the path of a child, without a leading slash at the top level.
        auto sub = [&](const Key& k) { return Where{w.table, w.key.empty() ? k.to_string() : w.key + "/" + k.to_string()}; };
        std::vector<Key> ak = a.dict().keys(), ek = e.dict().keys();
        // Walks the language's keys once and moves j on at each match, so j reaches the end only
        // if the English keys appear in order, with or without others between them. For English a,
        // b, c the keys a, x, b, c pass. The keys a, c, b stop with j at c, which exists and is
        // therefore reported as out of order, not missing.
        size_t j = 0;
        for (const auto& k : ak)
            if (j < ek.size() && k == ek[j]) ++j;
        if (j < ek.size()) {
            out.push_back(at(sub(ek[j])) + (a.has(ek[j]) ? ": key out of order" : ": missing key"));
            // Stops before the values, so problems deeper in this dictionary show up only once its
            // keys are right.
            return;
        }
        // All English keys were found in order by now, so an equal size means identical keys.
        if (!extra_keys_ok && ak.size() != ek.size()) out.push_back(at(w) + ": keys differ from English");
        for (const auto& [k, ev] : e.dict()) {
            const Variant* av = a.dict().find(k);
            // Extra keys are accepted only at the level where the caller allowed them, so false is
            // passed on.
            if (av) compare_shape(*av, ev, sub(k), false, out);
        }
        return;
    }
    // A list is compared by length alone; its elements are not visited.
    if (e.is_array()) {
        if (!a.is_array() || a.size() != e.size()) out.push_back(at(w) + ": expected " + std::to_string(e.size()) + " lines");
        return;
    }
    // Only the type of a single value counts, which leaves the wording free for translation. A
    // null in English, such as "yes" in DFINAL, must stay null.
    if (e.type() != a.type()) out.push_back(at(w) + ": expected a " + e.type_name());
}

void check_outcomes(const TextTables& lang, const TextTables& eng, Problems& out) {
    // Choices keep their outcomes in every language: hosts act on them, never on labels.
    for (const char* t : {"npc_choices", "coin_changer", "landlord_dialogue", "entrance_dialogue"}) {
        // Descends both tables in step along the English keys. It is a std::function because the
        // lambda calls itself, and it must be captured by reference for that. Lists of lines
        // beside the choices are passed over, as only dictionaries are entered.
        std::function<void(const Variant&, const Variant&, const std::string&)> walk = [&](const Variant& a, const Variant& e,
                                                                                          const std::string& key) {
            for (const auto& [k, ev] : e.dict()) {
                if (k.to_string() == "outcome" && !(a[k] == ev))
                    out.push_back(at({t, key}) + ": outcome differs from English");
                else if (ev.is_dict()) walk(a[k], ev, key.empty() ? k.to_string() : key + "/" + k.to_string());
            }
        };
        walk(lang.table(t), eng.table(t), "");
    }
}

}  // namespace text_check_detail

using namespace text_check_detail;

// Supplies the keys in the order that the English tables must follow: items in catalogue order,
// forms by route and stage.
TextCheckInput game_text_check_input() {
    TextCheckInput in;
    for (const auto& row : item_rows()) in.item_codes.emplace_back(row.code);
    // This sequence becomes the required row order of the remark table through check_remarks, so
    // reordering it changes what passes.
    const Route order[] = {Route::Healthy, Route::Liquid,  Route::Unhealthy, Route::Parasite, Route::Anomaly,
                           Route::Anorexia, Route::Centipede, Route::Leech,   Route::Fetus,    Route::Default,
                           Route::Rot,      Route::Vampire, Route::Alien};
    // Added by hand because the loop below starts at stage 1; from there each route gets one key
    // per threshold.
    in.form_keys.push_back("healthy0");
    for (Route r : order)
        for (size_t stage = 1; stage <= forms::thresholds(r).size(); ++stage) in.form_keys.push_back(forms::form_key(r, stage));
    return in;
}

// The calls do not depend on one another; their order only sets the order of the messages.
std::vector<std::string> check_english(const TextTables& eng, const TextCheckInput& in) {
    Problems out;
    check_tutorial(eng, out);
    check_remarks(eng, in, out);
    check_items(eng, in, out);
    for (const auto& t : talk_tables()) check_keyed_lines(eng, t, out);
    // npc_choices: every key's choices, including the empty ones.
    const Variant& nc = eng.table("npc_choices");
    check_keys(nc, "npc_choices", {"youngboy", "oldwoman", "pregnant", "starving", "crippled", "landlord", "eve", "manly",
                                   "stefano", "rat", "dog", "cat", "pigeon"}, out);
    for (const auto& [k, v] : nc.dict()) check_choices(v, {"npc_choices", k.to_string()}, out);
    check_prompts_and_notes(eng, out);
    if (eng.has("ui_refs")) out.push_back(at({"ui_refs", ""}) + ": English has no ui_refs");
    return out;
}

// Tables that English itself lacks are skipped, so a gap in English is not blamed on the
// translation. starving_dialogue is not compared at all, and ui_refs is tested only for being a
// dictionary.
std::vector<std::string> check_against_english(const TextTables& lang, const TextTables& eng) {
    Problems out;
    static const std::set<std::string> item_tables = {"item_dialogues", "item_desc"};
    for (const auto& name : TextTables::table_order()) {
        if (name == "starving_dialogue" || name == "ui_refs") continue;
        if (!eng.has(name)) continue;
        if (!lang.has(name)) {
            out.push_back(at({name, ""}) + ": missing in '" + lang.code() + "'");
            continue;
        }
        compare_shape(lang.table(name), eng.table(name), {name, ""}, item_tables.count(name) > 0, out);
    }
    // The shape check would let a changed value through, but these strings serve as keys of other
    // tables, so the whole table must equal the English one.
    if (eng.has("constants") && !(lang.table("constants") == eng.table("constants")))
        out.push_back(at({"constants", ""}) + ": constants must keep English's values");
    check_outcomes(lang, eng, out);
    if (!lang.table("ui_refs").is_dict()) out.push_back(at({"ui_refs", ""}) + ": missing in '" + lang.code() + "'");
    return out;
}

}  // namespace rudoz
