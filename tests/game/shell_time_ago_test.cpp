/*
 * Checks the conversion of a calendar dictionary to Unix seconds and the wording of the distance
 * between that date and a given now, with date_to_unix() supplying the reference that the
 * time_ago() cases are offset from.
 */
#include <gtest/gtest.h>

#include "game/shell/time_ago.hpp"

using namespace rudoz;

namespace {
const Dictionary NOTICE_DATE{{"year", 2025}, {"month", 8}, {"day", 25}, {"hour", 0}, {"minute", 0}, {"second", 0}};
constexpr int64_t DAY = 86400;
}  // namespace

TEST(TimeAgo, DatesBecomeUnixSecondsWithDefaultsForMissingFields) {
    EXPECT_EQ(date_to_unix(NOTICE_DATE), 1756080000);
    EXPECT_EQ(date_to_unix(Dictionary{}), 0);
    EXPECT_EQ(date_to_unix(Dictionary{{"year", 2000}, {"month", 3}}), 951868800);
}

TEST(TimeAgo, LargestUnitsSingularAndPlural) {
    const int64_t ref = date_to_unix(NOTICE_DATE);
    struct Case {
        int64_t now;
        int parts;
        const char* text;
    };
    // Several offsets sit on edges: 5 seconds is still just now while 6 is counted, and 61 seconds
    // drops its last second unless two parts are asked for.
    const Case cases[] = {
        {ref + 200 * DAY, 1, "6 months ago"},
        {ref + 366 * DAY, 1, "1 year ago"},
        {ref + 3, 1, "just now"},
        {ref + 5, 1, "just now"},
        {ref + 6, 1, "6 seconds ago"},
        {ref + 61, 1, "1 minute ago"},
        {ref + 61, 2, "1 minute 1 second ago"},
        {ref + 8 * DAY, 2, "1 week 1 day ago"},
        {ref - 2 * 3600, 1, "2 hours from now"},
    };
    for (const Case& c : cases) EXPECT_EQ(time_ago(NOTICE_DATE, c.now, c.parts), c.text) << c.text;
    EXPECT_EQ(time_ago(NOTICE_DATE, ref + 10, 0), "0 seconds ago");
}
