#pragma once
// The calendar clock: unix time and its UTC date-time parts, behind an interface
// so tests can fix "now". The scene tree holds the one the game reads.
#include <cstdint>
#include <memory>

namespace rudoz {

struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;                      // 0 = Sunday
    bool operator==(const DateTime&) const = default;
};

// The UTC calendar parts of a unix time (whole seconds; any int64 in range of years 0..9999).
DateTime utc_parts(int64_t unix_seconds);

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t unix_time() const = 0;  // seconds since 1970-01-01 UTC
    DateTime utc_now() const { return utc_parts(unix_time()); }
};

class SystemWallClock final : public WallClock {
public:
    int64_t unix_time() const override;
};

// A clock that says what a test tells it.
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(int64_t unix_seconds = 0) : now_(unix_seconds) {}
    int64_t unix_time() const override { return now_; }
    void set(int64_t unix_seconds) { now_ = unix_seconds; }
    void advance(int64_t seconds) { now_ += seconds; }
private:
    int64_t now_;
};

}  // namespace rudoz
