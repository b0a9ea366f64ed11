#pragma once
// Saved records are hand-editable. Every whole number read back from a save
// or settings file is held within ±SAVED_NUMBER_LIMIT when the file is loaded,
// so that the game's sums and products of saved values (meters, coin counts
// times denominations, day counters) can never overflow.
#include <cstdint>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

inline constexpr int64_t SAVED_NUMBER_LIMIT = 1'000'000'000;

// Holds every integer (and every finite float) in `record` within the limit,
// logging one line per value held back. Answers how many were held.
size_t hold_saved_numbers(Variant& record, std::string_view file);

}  // namespace rudoz
