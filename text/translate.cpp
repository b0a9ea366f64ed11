/*
 * Answers requests for text in a given language and rewrites the text of a node tree. Requests go
 * through get_language_ref to load_language, which reads a language's tables on first use and
 * keeps them in one shared Library until set_data_root drops them. get_language_ref turns to
 * English when a language has no tables at all; item_description and talk_lines also do so for a
 * single missing entry. translate_nodes walks the tree and leaves each node to get_type, which
 * looks its text up with translate_text.
 */
#include "text/translate.hpp"

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/log.hpp"
#include "engine/node.hpp"

namespace rudoz {

namespace {

// An empty root reads the shipped tables through the game's file lookup.
struct Library {
    std::string root = [] {
        const char* env = std::getenv("RUDOZ_TEXT_ROOT");
        return std::string(env && *env ? env : "");
    }();
    std::map<std::string, std::unique_ptr<TextTables>, std::less<>> loaded;
};

Library& library() {
    static Library lib;
    return lib;
}

const TextTables* load_language(std::string_view code) {
    Library& lib = library();
    auto it = lib.loaded.find(code);
    if (it != lib.loaded.end()) return it->second.get();
    std::vector<std::string> problems;
    auto tables = std::make_unique<TextTables>(
        lib.root.empty() ? TextTables::load_shipped(std::string(code), &problems)
                         : TextTables::load(lib.root + "/" + std::string(code), std::string(code), &problems));
    for (const auto& p : problems) log_error(p);
    // A language without one readable table is stored as a null pointer, so later calls find that
    // entry and neither search the files nor log the problems again.
    if (tables->all().empty()) tables.reset();
    const TextTables* result = tables.get();
    lib.loaded.emplace(std::string(code), std::move(tables));
    return result;
}

// Buttons that show a text of their own: the plain text button and the kinds
// built on it (the option list among them); picture buttons are not.
bool is_text_button(const Node& n) { return n.is_type("Button") || n.is_type("OptionButton"); }

}  // namespace

const std::vector<std::string>& Translate::lang_codes() {
    static const std::vector<std::string> codes = {"eng", "rus", "fil", "chi", "por", "jpn", "kor"};
    return codes;
}

bool Translate::is_language(std::string_view code) {
    for (const auto& c : lang_codes())
        if (c == code) return true;
    return false;
}

const TextTables& Translate::english() {
    // Stands in when English is missing, so callers still get a valid reference; the static flag
    // below keeps the error to one log line.
    static const TextTables empty;
    const TextTables* eng = load_language("eng");
    if (!eng) {
        static bool reported = false;
        if (!reported) log_error("The English text tables are missing from " + library().root + "/eng");
        reported = true;
        return empty;
    }
    return *eng;
}

bool Translate::has_tables(std::string_view language) {
    // The code is checked first, so an unknown one never reaches the file lookup or the store.
    return is_language(language) && load_language(language) != nullptr;
}

const TextTables& Translate::get_language_ref(std::string_view language) {
    if (language != "eng" && is_language(language))
        if (const TextTables* t = load_language(language)) return *t;
    return english();
}

Variant Translate::get_bg_dialouges(std::string_view language) {
    return get_language_ref(language).table("bg_dialouges_arr").duplicate();
}

Variant Translate::get_tutorial_dialogues(std::string_view language) {
    return get_language_ref(language).table("tutorial_dialogues").duplicate();
}

Variant Translate::get_item_desc(std::string_view language) {
    return get_language_ref(language).table("item_desc").duplicate();
}

std::string Translate::item_description(std::string_view language, std::string_view code) {
    const Variant& own = get_language_ref(language).table("item_desc")[Key(code)];
    // An empty string is still the language's own entry and is returned; only a missing or
    // non-string one falls through to English.
    if (own.is_string()) return own.str();
    return english().table("item_desc")[Key(code)].as_string();
}

Variant Translate::talk_lines(std::string_view language, std::string_view table, std::string_view key) {
    const Variant& own = get_language_ref(language).table(table)[Key(key)];
    if (!own.is_null()) return own;
    return english().table(table)[Key(key)];
}

std::string Translate::translate_text(std::string_view language, const std::string& text) {
    if (language == "eng") return text;
    // The fixed map first, then the strings this game's own screens add to it.
    const TextTables& tables = get_language_ref(language);
    // The first table holding the text as a string wins, so ui_refs overrides ui_more.
    for (const char* name : {"ui_refs", "ui_more"}) {
        const Variant* v = tables.table(name).dict().find(Key(text));
        if (v && v->is_string()) return v->str();
    }
    return text;
}

void Translate::get_type(std::string_view language, Node& node) {
    if (language == "eng") return;
    const bool label = node.is_type("Label");
    const bool rich = node.is_type("RichTextLabel");
    if (!label && !rich && !is_text_button(node)) return;
    // Runs before the text is looked at, so a label inside a button shrinks even if its text has
    // no entry. Size 32 becomes 22 and 45 becomes 25; sizes not listed stay. No result is itself a
    // key, so a second pass over the same nodes shrinks nothing further.
    if (language == "rus" && label && !rich && node.parent() &&
        (is_text_button(*node.parent()) || node.parent()->is_type("TextureButton"))) {
        static const std::map<int64_t, int64_t> sizes = {{32, 22}, {30, 22}, {35, 23}, {45, 25}};
        auto it = sizes.find(node.get("font_size").as_int());
        if (it != sizes.end()) node.set("font_size", Variant(it->second));
    }
    const Variant text = node.get("text");
    if (!text.is_string()) return;
    std::string translated = translate_text(language, text.str());
    if (translated != text.str()) node.set("text", Variant(translated));
}

void Translate::translate_nodes(std::string_view language, Node& root) {
    for (Node* child : root.children()) {
        get_type(language, *child);
        if (child->child_count() > 0) translate_nodes(language, *child);
    }
}

void Translate::set_data_root(std::string root) {
    Library& lib = library();
    lib.root = std::move(root);
    // References and pointers to tables handed out earlier end here, so callers must fetch them
    // again afterwards.
    lib.loaded.clear();
}

}  // namespace rudoz
