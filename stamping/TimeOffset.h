#pragma once
// An exact span of elapsed time, to the nanosecond, and a moment moved by it.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace zarvo {

// Seconds and the nanoseconds past them, as a timespec counts: -0.25 s is { -1, 750000000 }.
struct TimeOffset {
    int64_t seconds { 0 };
    long nanoseconds { 0 }; // 0 to 999,999,999

    // The offset `count` (not negative) times over; nullopt where that is past what the seconds
    // can hold.
    std::optional<TimeOffset> Times(int64_t count) const;
    friend bool operator==(const TimeOffset&, const TimeOffset&) = default;
};

// "[+|-]DURATION": units in falling order, each at most once, from days down ("2d3h", "90s",
// "1h30m", "1.5s"), or H:M:S with an optional fraction of a second ("0:30:00", "1:00:00.25"), or
// H:M. A day is 24 hours of elapsed time: a day across a change of the clocks ends an hour off
// on the wall clock. Nullopt for anything else, and for a span past what the seconds can hold.
std::optional<TimeOffset> ParseTimeOffset(std::string_view text);

// The moment moved by the offset; nullopt where the result is past what time_t holds.
std::optional<timespec> Shifted(timespec moment, TimeOffset offset);

}
