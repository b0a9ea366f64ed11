#pragma once
// What the inventory screens share about item records: which records they may
// show (a known item code), the picture of an item, and finding and counting
// records by value. A record whose code the catalogue does not know (an older
// save, another version's settings file) is shown nowhere and left in its list
// as it is; it is reported once per run.
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class Progression;

// The item code of a record the screens can show, or nothing (logged once for
// each distinct record, naming `where`).
std::optional<std::string> shown_item_code(const Variant& record, std::string_view where);

// The records of a list that the screens show, in list order.
Array shown_records(const Variant& list, std::string_view where);

// How many records of the list equal `record`.
size_t count_equal(const Variant& list, const Variant& record);

// How many records there are of each item code, the codes in the order they
// first appear; `firsts`, when given, gets the first record of each code.
Dictionary count_by_code(const Array& records, Array* firsts = nullptr);

// The lore line a crumpled paper's record points at ("note" of its extras), in
// the current language's table of numbered lines; empty when it has none.
std::string paper_note_text(const Progression& progression, const Variant& record);

}  // namespace rudoz
