// The Chinese tables against English's: text by text the same markup, line
// breaks and placeholders; table by table the same keys, order and counts, but
// for the rows that only Chinese carries.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "model/item_catalogue.hpp"
#include "text/chinese_layout.hpp"
#include "text/text_check.hpp"
#include "text/text_check_detail.hpp"

namespace rudoz {

using namespace text_check_detail;

namespace {

// The parts of a text that readers act on: colour and style tags, placeholders,
// the format slot and line breaks, in order.
std::vector<std::string> skeleton(const std::string& s) {
    // Matches come out in text order, so "[b]Hi[/b]\n%s" gives "[b]", "[/b]", the line break and
    // "%s". A tag's value is part of its token, so a changed colour counts as a difference.
    // Placeholders match in capitals only. The expression is static because building a regex is
    // costly and this runs for each text.
    static const std::regex token(R"(\[/?[a-zA-Z]+(=[^\]]*)?\]|%%[A-Z]+%%|%s|\n)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), token); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Spells a line break as a visible \n, so that a message stays on one line.
std::string shown(const std::vector<std::string>& sk) {
    std::string s;
    for (const auto& t : sk) s += (t == "\n" ? std::string("\\n") : t) + " ";
    return s.empty() ? "nothing" : s;
}

// Takes an index inside s. compare_text asks for size() - 1, which would wrap round on an empty
// string, so it returns before that.
bool is_blank_at(const std::string& s, size_t i) {
    const unsigned char c = s[i];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Looks for a UTF-8 lead byte from E3 to E9 followed by a continuation byte, which covers U+3000
// to U+9FFF. The bound i + 2 < size leaves room for all three bytes: a text of one such character
// has size 3 and is tested at i = 0 only. Full-width forms such as the wide exclamation mark begin
// with EF and do not count as a translation.
bool has_cjk(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c >= 0xE3 && c <= 0xE9 && (s[i + 1] & 0xC0) == 0x80) return true;
    }
    return false;
}

// The texts of the platforms prompt keep one tab after the line break, before the tag.
bool is_tabbed_prompt(const Where& w) { return w.table == "prompt_trans" && w.key == "15"; }

// One Chinese text against its English twin.
void compare_text(const std::string& chi, const std::string& eng, const Where& w, Problems& out) {
    // Must come first: the tests below read the last character.
    if (chi.empty()) {
        out.push_back(at(w) + ": empty text");
        return;
    }
    // U+3000, the wide blank of Chinese typesetting. It takes three bytes in UTF-8, so is_blank_at
    // cannot see it, and the test at the end of the text needs at least three bytes to look back
    // on.
    static const std::string ideographic_space = "\xE3\x80\x80";
    if (is_blank_at(chi, 0) || is_blank_at(chi, chi.size() - 1) || chi.rfind(ideographic_space, 0) == 0 ||
        (chi.size() >= 3 && chi.compare(chi.size() - 3, 3, ideographic_space) == 0))
        out.push_back(at(w) + ": starts or ends with a blank");
    // A working copy, so that the one permitted tab can be taken out before tabs are refused
    // altogether.
    std::string plain = chi;
    if (is_tabbed_prompt(w)) {
        // The match starts at the line break, so the tab sits at tab + 1. Only that one is erased;
        // a second tab in the prompt is still reported below.
        const size_t tab = chi.find("\n\t[");
        if (tab == std::string::npos)
            out.push_back(at(w) + ": the tab after the line break is missing");
        else
            plain.erase(tab + 1, 1);
    }
    if (plain.find('\t') != std::string::npos) out.push_back(at(w) + ": tab where none is allowed");
    const auto a = skeleton(plain), e = skeleton(eng);
    if (a != e)
        out.push_back(at(w) + ": markup, placeholders or line breaks differ from English (" + shown(a) + "instead of " +
                      shown(e) + ")");
    if (chi.rfind("%%", 0) == 0) out.push_back(at(w) + ": a placeholder may not open a text");
}

// Walks twin values: dictionaries key by key, lists line by line, texts compared.
void compare_texts(const Variant& chi, const Variant& eng, const Where& w, Problems& out) {
    // English's type decides how a value is walked. Where the types differ nothing is reported
    // here; check_chinese runs compare_shape on the same tables first.
    if (eng.is_string()) {
        if (chi.is_string()) compare_text(chi.str(), eng.str(), w, out);
        return;
    }
    // Goes only as far as the shorter list, so a missing line cannot cause a read past the end.
    // Line numbers in messages count from 1.
    if (eng.is_array() && chi.is_array()) {
        for (size_t i = 0; i < eng.size() && i < chi.size(); ++i) {
            Where lw = w;
            lw.line = int(i) + 1;
            compare_texts(chi.arr()[i], eng.arr()[i], lw, out);
        }
        return;
    }
    // Keys that Chinese lacks are skipped. The key path grows with depth: at the top it is the key
    // itself, and one level down key "b" under "a" is reported as "a/b".
    if (eng.is_dict() && chi.is_dict())
        for (const auto& [k, ev] : eng.dict())
            if (const Variant* cv = chi.dict().find(k))
                compare_texts(*cv, ev, {w.table, w.key.empty() ? k.to_string() : w.key + "/" + k.to_string(), w.line},
                              out);
}

// A plain line or description of a row English lacks: no markup, no breaks.
void check_plain(const Variant& v, const Where& w, Problems& out) {
    if (!v.is_string()) {
        out.push_back(at(w) + ": not a string");
        return;
    }
    // With an empty twin the expected skeleton is empty too, so one tag, placeholder, "%s" or line
    // break is enough to be reported, along with the usual tests for blanks and tabs.
    compare_text(v.str(), "", w, out);
}

void check_remarks(const TextTables& chi, const TextTables& eng, Problems& out) {
    const Variant& table = chi.table("bg_dialouges_arr");
    // The expected keys are English's followed by the rows that only Chinese has, not English's
    // alone.
    check_keys(table, "bg_dialouges_arr", chinese::remark_keys(keys_of(eng.table("bg_dialouges_arr"))), out);
    if (!table.is_dict()) return;
    size_t total = 0;
    for (const auto& [k, v] : table.dict()) {
        Where w{"bg_dialouges_arr", k.to_string()};
        if (!v.is_array()) {
            out.push_back(at(w) + ": not a list of lines");
            continue;
        }
        const int want = chinese::remark_count(w.key);
        if (int(v.size()) != want)
            out.push_back(at(w) + ": " + std::to_string(v.size()) + " lines, expected " + std::to_string(want));
        total += v.size();
        // Started afresh for each key, so a line may occur under two keys but not twice under one.
        std::set<std::string> seen;
        for (size_t i = 0; i < v.size(); ++i) {
            Where lw = w;
            lw.line = int(i) + 1;
            check_plain(v.arr()[i], lw, out);
            if (v.arr()[i].is_string() && !seen.insert(v.arr()[i].str()).second)
                out.push_back(at(lw) + ": repeated line");
        }
    }
    // Lists of a wrong length still count towards the total, while values that are not lists add
    // nothing. One short list therefore gives two messages, one for its key and one for the sum.
    if (total != size_t(chinese::REMARK_TOTAL))
        out.push_back(at({"bg_dialouges_arr", ""}) + ": " + std::to_string(total) + " lines, expected " +
                      std::to_string(chinese::REMARK_TOTAL));
}

// Serves both item tables, which share their codes but not their form: a description is a single
// string, a dialogue is a list of lines. Rows from the added runs have no English twin and are
// held to rules of their own.
void check_item_table(const TextTables& chi, const TextTables& eng, const std::string& name, Problems& out) {
    const bool desc = name == "item_desc";
    const Variant& table = chi.table(name);
    const Variant& twin = eng.table(name);
    check_keys(table, name, chinese::item_order(keys_of(twin), desc), out);
    if (!table.is_dict()) return;
    int one_slide = 0;
    for (const auto& [k, v] : table.dict()) {
        const std::string code = k.to_string();
        Where w{name, code};
        const bool extra = chinese::extra_run(code) > 0;
        // The frappe's correctly spelled row reads like the catalogue's own.
        const Variant& e = twin[Key(code == "starsucksfrappe" ? std::string("starsucskfrappe") : code)];
        // The lookup above swaps the spelling for starsucksfrappe because item_order adds that row
        // next to English's starsucskfrappe; without the swap it would find no twin and be checked
        // as plain text.
        if (desc) {
            if (extra || e.is_null())
                check_plain(v, w, out);
            else if (!v.is_string())
                out.push_back(at(w) + ": not a string");
            else
                compare_text(v.str(), e.str(), w, out);
            continue;
        }
        // Refuses empty lists here, which is why the added rows below need only an upper limit.
        if (!v.is_array() || v.size() == 0) {
            out.push_back(at(w) + ": not a list of lines");
            continue;
        }
        if (extra) {
            if (v.size() > 6) out.push_back(at(w) + ": " + std::to_string(v.size()) + " lines, expected 1 to 6");
            // The comparison adds 1 for a one-line row and 0 otherwise.
            one_slide += v.size() == 1;
            for (size_t i = 0; i < v.size(); ++i) check_plain(v.arr()[i], {name, code, int(i) + 1}, out);
            continue;
        }
        if (e.is_array() && v.size() != e.size())
            out.push_back(at(w) + ": " + std::to_string(v.size()) + " lines, expected " + std::to_string(e.size()));
        // Safe to reach with unequal lengths, since only the lines that both lists have are
        // compared.
        compare_texts(v, e, w, out);
    }
    // The fixed number ties this check to the added runs: adding, removing or resizing a one-line
    // dialogue there means changing it too. Descriptions have no lines to count.
    if (!desc && one_slide != 97)
        out.push_back(at({name, ""}) + ": " + std::to_string(one_slide) +
                      " of the added rows have one line, expected 97");
}

// On a text of nothing but blanks the search gives npos, and substr then returns the whole text;
// trailing_blanks does the same by hand. Spaces and line breaks count, tabs do not.
std::string leading_blanks(const std::string& s) { return s.substr(0, s.find_first_not_of(" \n")); }
std::string trailing_blanks(const std::string& s) {
    const size_t last = s.find_last_not_of(" \n");
    return last == std::string::npos ? s : s.substr(last + 1);
}

// A translated row keeps its key's leading and trailing blanks, and its markup,
// "%s" slots and line breaks.
void check_like_key(const std::string& key, const std::string& value, const Where& w, Problems& out) {
    // The interface puts pieces together, so blanks matter: " hrs" must keep its leading space and
    // "- PAUSED - " its trailing one.
    if (leading_blanks(value) != leading_blanks(key) || trailing_blanks(value) != trailing_blanks(key))
        out.push_back(at(w) + ": leading or trailing blanks differ from the key's");
    if (skeleton(value) != skeleton(key))
        out.push_back(at(w) + ": markup, \"%s\" or line breaks differ from the key's (" + shown(skeleton(value)) +
                      "instead of " + shown(skeleton(key)) + ")");
}

void check_ui_refs(const TextTables& chi, const std::vector<std::string>& titles, Problems& out) {
    const Variant& refs = chi.table("ui_refs");
    if (!refs.is_dict()) {
        out.push_back(at({"ui_refs", ""}) + ": missing or not a dictionary");
        return;
    }
    // The list keeps the order for reporting missing keys; the set made from it answers whether a
    // row is expected.
    const auto want = chinese::ui_ref_keys(titles);
    const std::set<std::string> want_set(want.begin(), want.end());
    for (const auto& k : want)
        if (!refs.has(Key(k))) out.push_back(at({"ui_refs", k}) + ": missing key");
    const auto& identity = chinese::ui_ref_identity_keys();
    const std::set<std::string> same(identity.begin(), identity.end());
    for (const auto& [k, v] : refs.dict()) {
        const std::string key = k.to_string();
        Where w{"ui_refs", key};
        if (!want_set.count(key)) out.push_back(at(w) + ": unexpected key");
        if (!v.is_string() || v.str().empty()) {
            out.push_back(at(w) + ": not a text");
            continue;
        }
        const std::string& value = v.str();
        // Rows that stay as they are leave the loop here, because the test for Chinese characters
        // below would refuse them.
        if (same.count(key)) {
            if (value != key) out.push_back(at(w) + ": must stay \"" + key + "\"");
            continue;
        }
        if (key == "STEAM") {
            if (value != "Steam") out.push_back(at(w) + ": must be \"Steam\"");
            continue;
        }
        if (!has_cjk(value)) out.push_back(at(w) + ": not translated");
        // Keeps translations out of the key column, so looking up a text that is already
        // translated finds no row.
        if (refs.has(Key(value))) out.push_back(at(w) + ": the value is another row's key");
        check_like_key(key, value, w, out);
        if (key.find("~Sophia") != std::string::npos && value.find("~Sophia") == std::string::npos)
            out.push_back(at(w) + ": the signature \"~Sophia\" is lost");
    }
    // Values are shared only where the game means the same thing twice.
    static const std::set<std::pair<std::string, std::string>> may_share = {{"Continue", "Resume"},
                                                                            {"Centipede", "centipede"},
                                                                            {"Bottle of Asphalt", "Bottle of Tar"},
                                                                            {"Bottle of Frappe", "Bottle of Smoothie"}};
    // Maps each value to the first key that used it. emplace leaves an existing entry alone, so
    // later rows are compared with that first key.
    std::map<std::string, std::string> first_with;
    for (const auto& [k, v] : refs.dict()) {
        if (!v.is_string()) continue;
        auto [it, fresh] = first_with.emplace(v.str(), k.to_string());
        if (fresh) continue;
        const std::string key = k.to_string();
        // Put in ascending order because may_share lists its pairs that way; "Centipede" comes
        // before "centipede" as capitals sort first. A new pair written the other way round would
        // not be found.
        const auto pair = key < it->second ? std::make_pair(key, it->second) : std::make_pair(it->second, key);
        if (!may_share.count(pair))
            out.push_back(at({"ui_refs", k.to_string()}) + ": shares its value with '" + it->second + "'");
    }
    if (refs.size() != chinese::UI_REF_COUNT)
        out.push_back(at({"ui_refs", ""}) + ": " + std::to_string(refs.size()) + " rows, expected " +
                      std::to_string(chinese::UI_REF_COUNT));
}

// The game's own visible strings, beyond the fixed map: each a translated text
// with its key's blanks, markup and slots, and no row that the fixed map holds.
void check_ui_more(const TextTables& chi, Problems& out) {
    const Variant& more = chi.table("ui_more");
    // The table is optional, unlike ui_refs, whose absence is a problem.
    if (more.is_null()) return;
    if (!more.is_dict()) {
        out.push_back(at({"ui_more", ""}) + ": not a dictionary");
        return;
    }
    const Variant& refs = chi.table("ui_refs");
    for (const auto& [k, v] : more.dict()) {
        const std::string key = k.to_string();
        Where w{"ui_more", key};
        if (!v.is_string() || !has_cjk(v.str())) {
            out.push_back(at(w) + ": not translated");
            continue;
        }
        const std::string& value = v.str();
        if (refs.is_dict() && refs.has(k)) out.push_back(at(w) + ": the fixed map already holds this row");
        // Checked against the keys of both tables, not just this one.
        if (more.has(Key(value)) || (refs.is_dict() && refs.has(Key(value))))
            out.push_back(at(w) + ": the value is another row's key");
        check_like_key(key, value, w, out);
    }
}

}  // namespace

// Keeps the order of the catalogue and any repeated titles; ui_ref_keys drops the repeats.
std::vector<std::string> catalogue_titles() {
    std::vector<std::string> t;
    for (const auto& row : item_rows()) t.emplace_back(row.title);
    return t;
}

// Gathers all problems instead of stopping at the first, and returns an empty list when there are
// none. Tables that match English go through the common comparison, then the exceptions get their
// own checks.
std::vector<std::string> check_chinese(const TextTables& chi, const TextTables& eng,
                                       const std::vector<std::string>& titles) {
    Problems out;
    // These differ from English by design, in rows or in form, so the common comparison would
    // report their extra rows as mistakes.
    static const std::set<std::string> own_layout = {"bg_dialouges_arr", "item_dialogues", "item_desc",
                                                     "starving_dialogue", "ui_refs", "ui_more"};
    for (const auto& name : TextTables::table_order()) {
        if (own_layout.count(name) || !eng.has(name)) continue;
        if (!chi.has(name)) {
            out.push_back(at({name, ""}) + ": missing in 'chi'");
            continue;
        }
        compare_shape(chi.table(name), eng.table(name), {name, ""}, false, out);
        // The constants are values to be kept, not texts to be translated, so they are compared
        // for equality below instead.
        if (name != "constants") compare_texts(chi.table(name), eng.table(name), {name, ""}, out);
    }
    if (chi.has("starving_dialogue")) out.push_back(at({"starving_dialogue", ""}) + ": Chinese has no such table");
    if (!(chi.table("constants") == eng.table("constants")))
        out.push_back(at({"constants", ""}) + ": constants must keep English's values");
    // The only reaction text that must equal English's.
    const Variant& tree_full = chi.table("npc_reactions")["tree_full"];
    if (tree_full.is_array() && !(tree_full == eng.table("npc_reactions")["tree_full"]))
        out.push_back(at({"npc_reactions", "tree_full"}) + ": the slide stays \"...\"");
    check_outcomes(chi, eng, out);
    check_remarks(chi, eng, out);
    check_item_table(chi, eng, "item_dialogues", out);
    check_item_table(chi, eng, "item_desc", out);
    check_ui_refs(chi, titles, out);
    check_ui_more(chi, out);
    return out;
}

}  // namespace rudoz
