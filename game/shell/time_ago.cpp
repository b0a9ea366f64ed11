/*
 * Turns a date into unix seconds by calendar arithmetic, then words its distance from now by
 * taking whole units from the largest down.
 */
#include "game/shell/time_ago.hpp"

#include <vector>

namespace rudoz {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080,
    // which less 719468 leaves day 0.
    return era * 146097 + doe - 719468;
}

struct Unit {
    const char* name;
    int64_t seconds;
};
// Largest first, as the loop in time_ago needs. Year and month are averages (365.25 days and a
// twelfth of that), so 30 days read "4 weeks ago".
constexpr Unit UNITS[] = {{"year", 31557600}, {"month", 2629800}, {"week", 604800}, {"day", 86400},
                          {"hour", 3600},     {"minute", 60},     {"second", 1}};
}  // namespace

int64_t date_to_unix(const Dictionary& date) {
    auto part = [&](const char* k, int64_t fallback) { return date.get(k, Variant(fallback)).as_int(fallback); };
    const int64_t days = days_from_civil(part("year", 1970), part("month", 1), part("day", 1));
    return days * 86400 + part("hour", 0) * 3600 + part("minute", 0) * 60 + part("second", 0);
}

std::string time_ago(const Dictionary& date, int64_t now, int largest_parts, int64_t just_now) {
    const int64_t then = date_to_unix(date);
    const bool future = then > now;
    int64_t left = future ? then - now : now - then;
    if (left <= just_now) return "just now";
    std::vector<std::string> parts;
    for (const Unit& u : UNITS) {
        if (int(parts.size()) >= largest_parts) break;
        // Units that do not fit are left out and use up no part: 86460 seconds with two parts read
        // "1 day 1 minute ago".
        if (u.seconds > left) continue;
        const int64_t q = left / u.seconds;
        left -= q * u.seconds;
        parts.push_back(std::to_string(q) + " " + u.name + (q == 1 ? "" : "s"));
    }
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
    if (text.empty()) text = "0 seconds";
    return text + (future ? " from now" : " ago");
}

}  // namespace rudoz
