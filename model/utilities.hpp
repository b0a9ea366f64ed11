#pragma once
// Small helpers that screens all over the game use.
#include <functional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

using TranslateFn = std::function<std::string(std::string_view)>;

// "62 mins 5 secs", or with hours "1 hrs 2 mins 5 secs"; the unit words go
// through `tr` (the current language's translation of " hrs", " mins", " secs").
std::string format_time(int64_t seconds, bool no_hours = true, const TranslateFn& tr = nullptr);

// The digits with a comma before every group of three from the right
// (1234567 -> "1,234,567"), a leading "-" for negatives.
std::string format_number_with_commas(int64_t value);

bool is_even(double num);
// The number modulo the divisor is 0; false for a divisor of 0.
bool is_diviby(int64_t num, int64_t divisor);

// The records grouped by item code (element 1), groups in the order their codes
// first appear; the list passed in is not changed.
Array update_inventory_order(const Array& records);

// Appends `key` to the list unless it is there already.
void append_unique(Variant& list, const Variant& key);
// The first record equal to `record` leaves the list; false when none is (or
// the list is not one).
bool erase_first(Variant& list, const Variant& record);

}  // namespace rudoz
