#pragma once
// The building blocks of the text checks, shared by the English, generic and
// Chinese checks. Each problem names its table and key.
#include <string>
#include <vector>

#include "engine/variant.hpp"
#include "text/text_tables.hpp"

namespace rudoz::text_check_detail {

using Problems = std::vector<std::string>;

struct Where {
    std::string table;
    std::string key;
    int line = -1;  // 1-based, -1 for the whole entry
};

// "table 'x' key 'y' line n", the head of every problem line.
std::string at(const Where& w);
std::vector<std::string> keys_of(const Variant& v);
// The table is a dictionary holding exactly `want`, in that order.
void check_keys(const Variant& table, const std::string& name, const std::vector<std::string>& want, Problems& out);
// Same layout as English: dictionaries with the same keys in the same order (more
// keys allowed at the top when `extra_keys_ok`), lists of the same length.
void compare_shape(const Variant& a, const Variant& e, const Where& w, bool extra_keys_ok, Problems& out);
// Every choice outcome is English's.
void check_outcomes(const TextTables& lang, const TextTables& eng, Problems& out);

}  // namespace rudoz::text_check_detail
