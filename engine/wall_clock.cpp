/*
 * Turns a count of seconds since 1970 into UTC calendar fields by integer arithmetic, and reads
 * the system clock for that count.
 */
#include "engine/wall_clock.hpp"

#include <chrono>

namespace rudoz {

DateTime utc_parts(int64_t unix_seconds) {
    // Days from the civil calendar, without the C library's time_t limits.
    int64_t days = unix_seconds / 86400;
    int64_t secs = unix_seconds % 86400;
    // Division truncates toward zero, so -1 gives day 0 and -1 second; borrowing a day makes it
    // day -1 at 23:59:59.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    DateTime d;
    d.hour = int(secs / 3600);
    d.minute = int(secs / 60 % 60);
    d.second = int(secs % 60);
    d.weekday = int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, which puts the leap day last. Day 0 gives mp 10, so January, and
    // the year becomes 1969 + 1.
    const int64_t mp = (5 * doy + 2) / 153;
    d.day = int(doy - (153 * mp + 2) / 5 + 1);
    d.month = int(mp < 10 ? mp + 3 : mp - 9);
    d.year = int(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

int64_t SystemWallClock::unix_time() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace rudoz
