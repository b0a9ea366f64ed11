/*
 * Small helpers without shared state that format times and numbers, test divisibility, and group,
 * extend or trim record lists; the list editors change their argument in place, while the grouping
 * answers a new array.
 */
#include "model/utilities.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace rudoz {

std::string format_time(int64_t seconds, bool no_hours, const TranslateFn& tr) {
    auto unit = [&](const char* u) { return tr ? tr(u) : std::string(u); };
    if (seconds < 0) seconds = 0;
    int64_t hours = seconds / 3600;
    int64_t minutes = (seconds % 3600) / 60;
    int64_t secs = seconds % 60;
    std::string out;
    auto add = [&](int64_t n, const char* u) {
        if (!out.empty()) out += ' ';
        out += std::to_string(n) + unit(u);
    };
    // Hidden hours are folded into the minutes: 3725 seconds give "1 hrs 2 mins 5 secs", or "62
    // mins 5 secs" with no_hours. The unit strings carry their leading space into the translation.
    if (hours > 0 && !no_hours) add(hours, " hrs");
    else minutes += 60 * hours;
    if (minutes > 0) add(minutes, " mins");
    // Zero parts are left out, but an empty result still gets "0 secs".
    if (secs > 0 || out.empty()) add(secs, " secs");
    return out;
}

// Fractions fail as well: 2.5 truncates to 2.0 and no longer matches, while -4 passes.
bool is_even(double num) { return std::isfinite(num) && num == 2.0 * std::trunc(num / 2.0); }

// The zero test comes first because a remainder by 0 is undefined.
bool is_diviby(int64_t num, int64_t divisor) { return divisor != 0 && num % divisor == 0; }

// Groups records by the code at index 1, keeping first appearances and the order within a group:
// codes A, B, A become A, A, B. Every record needs an element at that index.
Array update_inventory_order(const Array& records) {
    Array out;
    out.reserve(records.size());
    std::vector<bool> taken(records.size(), false);
    for (size_t i = 0; i < records.size(); ++i) {
        if (taken[i]) continue;
        const Variant& code = records[i].at(1);
        for (size_t j = i; j < records.size(); ++j) {
            if (!taken[j] && records[j].at(1) == code) {
                taken[j] = true;
                out.push_back(records[j]);
            }
        }
    }
    return out;
}

void append_unique(Variant& list, const Variant& key) {
    Array& a = list.edit_arr();
    for (const auto& v : a)
        if (v == key) return;
    a.push_back(key);
}

bool erase_first(Variant& list, const Variant& record) {
    // Anything but an array counts as "not found", so edit_arr is only reached on a real list.
    if (!list.is_array()) return false;
    auto& items = list.edit_arr();
    auto it = std::find(items.begin(), items.end(), record);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

std::string format_number_with_commas(int64_t value) {
    // Through unsigned, so the most negative number keeps its digits.
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace rudoz
