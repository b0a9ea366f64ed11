/*
 * Reads a language's text tables from JSON files into one TextTables value. Both loaders hand
 * load_found a way to turn a table name into a path; it walks table_order, parses each file
 * through read_table and passes what it gathered to from_tables. A table without a file is skipped
 * in silence, while one that fails to parse is reported and skipped, so a partial set still loads.
 */
#include "text/text_tables.hpp"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/json.hpp"
#include "engine/resource_paths.hpp"

namespace rudoz {

namespace {
bool all_digits(const std::string& s) {
    // Nine digits at most, so the number fits std::stol even where long has 32 bits: 999999999
    // passes, while 2147483648 has ten digits and stays text.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// JSON object keys are always text; the lore lines are numbered by whole numbers
// in the game, so their keys are turned back into integers.
void restore_number_keys(Variant& default_notes) {
    Variant* notes = default_notes.is_dict() ? default_notes.edit_dict().find("notes") : nullptr;
    if (!notes || !notes->is_dict()) return;
    // The notes go into a second dictionary, which replaces the old one only after the loop,
    // because k and v refer into the old one until then. The key "12" becomes the integer 12, and
    // a key holding a letter is kept as it is.
    Dictionary numbered;
    for (auto& [k, v] : notes->dict()) {
        if (k.is_string() && all_digits(k.as_string())) numbered[Key(int64_t(std::stol(k.as_string())))] = v;
        else numbered[k] = v;
    }
    *notes = Variant(std::move(numbered));
}
}  // namespace

const std::vector<std::string>& TextTables::table_order() {
    static const std::vector<std::string> order = {
        "tutorial_dialogues", "bg_dialouges_arr", "item_dialogues", "item_desc", "starving_dialogue",
        "npc_first_dialogue", "npc_first_reaction", "npc_choices", "npc_reactions", "npc_dialogue",
        "npc_accept", "npc_reject", "prompt_trans", "coin_changer", "landlord_dialogue",
        "entrance_dialogue", "manly_dialogue", "note_refs", "constants", "DFINAL", "GAMEOVER",
        "default_notes", "ui_refs", "ui_more"};
    return order;
}

std::optional<Variant> TextTables::read_table(std::string_view name, std::string_view text, std::string* problem) {
    JsonParseResult r = parse_json_text(text);
    if (!r.value) {
        if (problem) *problem = "JSON parse error at line " + std::to_string(r.error_line) + ": " + r.error_message;
        return std::nullopt;
    }
    // Only this table has its keys converted, so the name passed in must be the bare table name,
    // without folder or extension.
    if (name == "default_notes") restore_number_keys(*r.value);
    return std::move(r.value);
}

namespace {
using TableFinder = std::function<std::optional<std::filesystem::path>(const std::string& name)>;

TextTables load_found(std::string code, const TableFinder& find, std::vector<std::string>* problems) {
    Dictionary tables;
    for (const auto& name : TextTables::table_order()) {
        std::optional<std::filesystem::path> file = find(name);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        // The finder made in load returns a path without looking for the file, so an absent one
        // shows only here.
        if (!in) continue;
        std::stringstream ss;
        ss << in.rdbuf();
        std::string problem;
        std::optional<Variant> v = TextTables::read_table(name, ss.str(), &problem);
        if (!v) {
            if (problems) problems->push_back(file->string() + ": " + problem);
            continue;
        }
        tables[Key(name)] = std::move(*v);
    }
    return TextTables::from_tables(std::move(code), std::move(tables));
}
}  // namespace

TextTables TextTables::from_tables(std::string code, Dictionary tables) {
    TextTables t;
    t.code_ = std::move(code);
    t.tables_ = std::move(tables);
    return t;
}

TextTables TextTables::load(const std::string& dir, std::string code, std::vector<std::string>* problems) {
    return load_found(
        std::move(code), [&dir](const std::string& name) { return std::optional(std::filesystem::path(dir) / (name + ".json")); },
        problems);
}

TextTables TextTables::load_shipped(std::string code, std::vector<std::string>* problems) {
    // Built before code is moved into the call below, and kept alive here because the finder holds
    // it by reference.
    const std::string folder = "text/" + code + "/";
    return load_found(
        std::move(code), [&folder](const std::string& name) { return ResourcePaths::active().find_data(folder + name + ".json"); },
        problems);
}

const Variant& TextTables::table(std::string_view name) const {
    // Static, so the reference returned for a missing table outlives the call.
    static const Variant none;
    const Variant* v = tables_.find(Key(name));
    return v ? *v : none;
}

std::string TextTables::constant(std::string_view name) const {
    return table("constants")[Key(name)].as_string();
}

std::string text_data_root() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RUDOZ_TEXT_ROOT"); env && *env) return env;
    return (ResourcePaths::active().data_root() / "text").string();
}

}  // namespace rudoz
