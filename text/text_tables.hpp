#pragma once
// One language's text-table class: every table of the game's text, loaded from
// data/text/<code>/<table>.json. Tables are constant content: readers get them
// by const reference or as copies, never to change in place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz {

class TextTables {
public:
    // The tables of the class in their order. `constants` holds TIER1..TIER6,
    // ELVL0..ELVL4 and FLVL; `ui_refs` exists in every language but English.
    static const std::vector<std::string>& table_order();

    // Loads every table file found in `dir`. A file that fails to parse is
    // reported in `problems` and left out; nothing else is checked here.
    static TextTables load(const std::string& dir, std::string code, std::vector<std::string>* problems = nullptr);
    // The same through the game's file lookup ("text/<code>/<table>.json"), so a
    // content pack's table is read before the game's.
    static TextTables load_shipped(std::string code, std::vector<std::string>* problems = nullptr);
    // One table from its file's text; nothing, with the fault in `problem`, when
    // it does not parse.
    static std::optional<Variant> read_table(std::string_view name, std::string_view text, std::string* problem);

    const std::string& code() const { return code_; }
    bool has(std::string_view table) const { return tables_.has(Key(table)); }
    // The table, or null when the language lacks it.
    const Variant& table(std::string_view name) const;
    // A constant of the class ("TIER1" -> "tier1"), empty when absent.
    std::string constant(std::string_view name) const;
    const Dictionary& all() const { return tables_; }

    // For loaders, tests and tools that build a class in memory.
    static TextTables from_tables(std::string code, Dictionary tables);
    void set_table(std::string_view name, Variant value) { tables_[Key(name)] = std::move(value); }

private:
    std::string code_;
    Dictionary tables_;
};

// The folder that holds one folder per language code (the game's own, or
// RUDOZ_TEXT_ROOT when set).
std::string text_data_root();

}  // namespace rudoz
