#pragma once
// Checks text tables against the shapes and counts the game relies on: key sets
// and order, lines per key, choices, and markup or placeholders only where a
// reader handles them. Each problem names its table and key.
#include <string>
#include <vector>

#include "text/text_tables.hpp"

namespace rudoz {

struct TextCheckInput {
    std::vector<std::string> item_codes;  // the catalogue's codes, in its order
    std::vector<std::string> form_keys;   // the girl's form keys, in route order ("healthy0" first)
};

// The game's own item codes and form keys (the remark table's route order).
TextCheckInput game_text_check_input();

// English, the source language, against the fixed layout.
std::vector<std::string> check_english(const TextTables& eng, const TextCheckInput& in);
// Another language against English's layout: same tables, keys, order and shapes.
std::vector<std::string> check_against_english(const TextTables& lang, const TextTables& eng);
// Chinese against English's layout with the differences its own tables carry:
// the two remark rows naming no form, the extra item rows and their order, the
// tab of the platforms prompt, and the visible-string map `ui_refs`. `titles` are
// the catalogue's display titles.
std::vector<std::string> check_chinese(const TextTables& chi, const TextTables& eng,
                                       const std::vector<std::string>& titles);
// The catalogue's display titles in catalogue order.
std::vector<std::string> catalogue_titles();

}  // namespace rudoz
