#include "DosDateTime.h"
#include <initializer_list>
#include <optional>

namespace zarvo {

namespace {

constexpr int FirstYear = 1980;
constexpr int LastYear = 2107;

struct Fields {
    int year, month, day, hour, minute, second;
};

Fields Unpack(DosDateTime words)
{
    return Fields {
        FirstYear + (words.date >> 9),
        (words.date >> 5) & 0x0F,
        words.date & 0x1F,
        words.time >> 11,
        (words.time >> 5) & 0x3F,
        (words.time & 0x1F) * 2,
    };
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool NamesCalendarMoment(const Fields& f)
{
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= DaysInMonth(f.year, f.month)
        && f.hour <= 23 && f.minute <= 59 && f.second <= 58;
}

// The moment that reads back as exactly these local fields under the given DST guess, if any.
std::optional<time_t> LocalMoment(const Fields& f, int isDst)
{
    tm wanted {};
    wanted.tm_year = f.year - 1900;
    wanted.tm_mon = f.month - 1;
    wanted.tm_mday = f.day;
    wanted.tm_hour = f.hour;
    wanted.tm_min = f.minute;
    wanted.tm_sec = f.second;
    wanted.tm_isdst = isDst;
    time_t moment = mktime(&wanted);
    if (moment == static_cast<time_t>(-1))
        return std::nullopt;
    tm back {};
    if (!localtime_r(&moment, &back))
        return std::nullopt;
    if (back.tm_year != f.year - 1900 || back.tm_mon != f.month - 1 || back.tm_mday != f.day
        || back.tm_hour != f.hour || back.tm_min != f.minute || back.tm_sec != f.second)
        return std::nullopt; // mktime normalised a skipped local time into another one
    return moment;
}

}

DosDateTime DosDateTimeFromHostTime(time_t moment)
{
    const DosDateTime earliest { 0, PackDosDate(FirstYear, 1, 1) };
    const DosDateTime latest { PackDosTime(23, 59, 58), PackDosDate(LastYear, 12, 31) };
    tm local {};
    if (!localtime_r(&moment, &local))
        return moment < 0 ? earliest : latest;
    int year = local.tm_year + 1900;
    if (year < FirstYear)
        return earliest;
    if (year > LastYear)
        return latest;
    // A leap second (tm_sec 60) still belongs to its minute.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DosDateTime { PackDosTime(local.tm_hour, local.tm_min, second),
        PackDosDate(year, local.tm_mon + 1, local.tm_mday) };
}

DosResult<time_t> HostTimeFromDosDateTime(DosDateTime words)
{
    Fields fields = Unpack(words);
    if (!NamesCalendarMoment(fields))
        return DosError::InvalidData;
    // Try standard and daylight time alike: a repeated local time has two moments and takes the
    // earlier, a skipped one has none.
    std::optional<time_t> earliest;
    for (int isDst : { -1, 0, 1 }) {
        auto moment = LocalMoment(fields, isDst);
        if (moment && (!earliest || *moment < *earliest))
            earliest = moment;
    }
    if (!earliest)
        return DosError::InvalidData;
    return *earliest;
}

}
