#pragma once
// The packed DOS date and time words (FAT layout) and their meeting with host time.
#include "platform/host/DosResult.h"
#include <cstdint>
#include <ctime>

namespace zarvo {

struct DosDateTime {
    uint16_t time { 0 }; // hour << 11 | minute << 5 | second / 2
    uint16_t date { 0 }; // (year - 1980) << 9 | month << 5 | day
    friend bool operator==(const DosDateTime&, const DosDateTime&) = default;
};

constexpr uint16_t PackDosDate(int year, int month, int day)
{
    return static_cast<uint16_t>(((year - 1980) & 0x7F) << 9 | (month & 0x0F) << 5 | (day & 0x1F));
}

constexpr uint16_t PackDosTime(int hour, int minute, int second)
{
    return static_cast<uint16_t>((hour & 0x1F) << 11 | (minute & 0x3F) << 5 | ((second / 2) & 0x1F));
}

// Days in a month of the civil calendar; `month` 1-12.
int DaysInMonth(int year, int month);

// Seconds since the epoch of a civil date and time read as UTC; the fields must name a calendar
// moment (month 1-12, day within it, second up to 59).
int64_t SecondsAsUtc(int year, int month, int day, int hour, int minute, int second);
// The zone's offset from UTC at a moment, in seconds east.
int64_t LocalOffsetAt(time_t moment);

// Local time of a host moment; before 1980 reads as 1980-01-01 00:00:00, after 2107 as
// 2107-12-31 23:59:58; seconds halved (truncated).
DosDateTime DosDateTimeFromHostTime(time_t moment);

// A local date and time of the civil calendar, to the second.
struct CivilTime {
    int year { 1970 };
    int month { 1 }; // 1-12
    int day { 1 }; // 1-31
    int hour { 0 }; // 0-23
    int minute { 0 }; // 0-59
    int second { 0 }; // 0-59
};

// The host moment of a local date and time; InvalidData for one that names no real moment (a
// day past the month's end, a field out of range, a local time the clocks skip). A local time
// that occurs twice takes its first occurrence.
DosResult<time_t> LocalMomentOf(const CivilTime& local);

// The host moment the words name in local time; InvalidData for words that name no real moment
// (bad month, day past the month's end, hour, minute, second units, or a skipped local time).
// A local time that occurs twice takes its first occurrence.
DosResult<time_t> HostTimeFromDosDateTime(DosDateTime words);

}
