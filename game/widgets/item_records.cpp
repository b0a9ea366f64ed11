/*
 * Filters item records by whether `Content::item_dir` knows their code, then counts the records
 * that pass. `shown_item_code` is the single test and `shown_records` applies it to a list, so a
 * rejected record is left out of the result while the source list stays untouched. Counting comes
 * after filtering, because `count_by_code` reads the code as a string without checking it.
 */
#include "game/widgets/item_records.hpp"

#include <set>

#include "engine/log.hpp"
#include "model/content.hpp"
#include "model/progression.hpp"

namespace rudoz {

std::optional<std::string> shown_item_code(const Variant& record, std::string_view where) {
    const Variant& code = record.at(1);
    if (record.is_array() && code.is_string() && Content::item_dir(code.str())) return code.str();
    // Reported once a run: the screens rebuild often and the record stays.
    static std::set<std::string> reported;
    std::string text = record.to_string();
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    // The text is already cut to 200 characters, so records alike up to there are reported once
    // between them. After 1000 entries the set stops growing and new records pass without a log
    // line.
    if (reported.size() < 1000 && reported.insert(text).second)
        log_warning(std::string(where) + ": " + text + " is not an item this game knows; it is kept but not shown");
    return std::nullopt;
}

Array shown_records(const Variant& list, std::string_view where) {
    Array out;
    if (!list.is_array()) return out;
    for (const Variant& r : list.arr())
        if (shown_item_code(r, where)) out.push_back(r);
    return out;
}

size_t count_equal(const Variant& list, const Variant& record) {
    size_t n = 0;
    if (list.is_array())
        for (const Variant& r : list.arr())
            if (r == record) ++n;
    return n;
}

Dictionary count_by_code(const Array& records, Array* firsts) {
    Dictionary counts;
    for (const Variant& r : records) {
        const std::string code = r.at(1).str();
        if (Variant* n = counts.find(Key(code)))
            *n = n->as_int() + 1;
        else {
            // Codes banana, balut, banana give banana 2 and balut 1, with two records in `firsts`.
            counts[Key(code)] = 1;
            if (firsts) firsts->push_back(r);
        }
    }
    return counts;
}

}  // namespace rudoz

namespace rudoz {

std::string paper_note_text(const Progression& progression, const Variant& record) {
    const Variant& note = record.at(2)["note"];
    if (!note.is_int()) return {};
    const Variant* lines = progression.default_notes.find(Key("notes"));
    if (!lines || !lines->is_dict()) return {};
    const Variant* line = lines->dict().find(Key(note.as_int()));
    // The table's keys may be integers or their text: note 3 is tried as 3, then as "3".
    if (!line) line = lines->dict().find(Key(std::to_string(note.as_int())));
    return line && line->is_string() ? line->str() : std::string();
}

}  // namespace rudoz
