#pragma once
// "6 months ago", "1 year from now", "just now": how long ago a date was, in
// the largest whole units.
#include <cstdint>
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

// Seconds since 1970 (UTC) of a date given as {"year", "month", "day", "hour",
// "minute", "second"}; missing fields are 1970, 1, 1, 0, 0, 0.
int64_t date_to_unix(const Dictionary& date);

// The relative-time text of `date` seen at `now` (unix seconds): at most
// `largest_parts` parts, "just now" within `just_now` seconds.
std::string time_ago(const Dictionary& date, int64_t now, int largest_parts = 1, int64_t just_now = 5);

}  // namespace rudoz
