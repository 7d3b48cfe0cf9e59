#include "DosDateTime.h"
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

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

bool NamesCalendarMoment(const Fields& f)
{
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= DaysInMonth(f.year, f.month) && f.hour <= 23
        && f.minute <= 59 && f.second <= 58;
}

// Local moments are found through localtime_r alone, in the zone the C library has loaded, as
// dates are read: mktime would look at the zone file again at every call.
std::optional<time_t> LocalMomentNear(int64_t wanted, time_t guess)
{
    // Each step moves the guess by how far its local time reads from the one wanted; a zone that
    // counts leap seconds needs more than one, a skipped local time never settles.
    for (int step = 0; step < 3; ++step) {
        tm local {};
        if (!localtime_r(&guess, &local))
            return std::nullopt;
        int64_t reads = SecondsAsUtc(
            local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        bool leapSecond = local.tm_sec > 59; // reads as the next minute's first second
        if (reads == wanted && !leapSecond)
            return guess;
        guess = static_cast<time_t>(guess + (reads == wanted ? 1 : wanted - reads));
    }
    return std::nullopt;
}

int64_t OffsetAt(time_t moment)
{
    tm local {};
    return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

// The zone's offsets a day either side cover every moment these fields can name: a repeated
// local time has two moments and takes the earlier, a skipped one has none.
std::optional<time_t> EarliestLocalMoment(const Fields& f)
{
    constexpr int64_t Day = 86400;
    int64_t wanted = SecondsAsUtc(f.year, f.month, f.day, f.hour, f.minute, f.second);
    std::optional<time_t> earliest;
    for (int64_t probe : { wanted - Day, wanted, wanted + Day }) {
        auto moment = LocalMomentNear(wanted, static_cast<time_t>(wanted - OffsetAt(static_cast<time_t>(probe))));
        if (moment && (!earliest || *moment < *earliest))
            earliest = moment;
    }
    return earliest;
}

// The zone as TZ names it. It is loaded again (tzset) when TZ changes only, never per conversion,
// so that writing a date uses the zone that reading one (localtime_r) does.
struct ZoneName {
    bool set { false };
    std::string tz;
    friend bool operator==(const ZoneName&, const ZoneName&) = default;
};

ZoneName CurrentZoneName()
{
    const char* tz = std::getenv("TZ");
    return tz ? ZoneName { true, tz } : ZoneName {};
}

// The last conversion: a stamping run sets the same words on every file.
struct LastConversion {
    ZoneName zone;
    DosDateTime words;
    std::optional<time_t> moment;
};

std::optional<LastConversion>& Last()
{
    static std::optional<LastConversion> last;
    return last;
}

}

int64_t SecondsAsUtc(int year, int month, int day, int hour, int minute, int second)
{
    auto date = std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month))
        / std::chrono::day(static_cast<unsigned>(day)));
    return date.time_since_epoch().count() * int64_t { 86400 } + hour * 3600 + minute * 60 + second;
}

int64_t LocalOffsetAt(time_t moment)
{
    return OffsetAt(moment);
}

int DaysInMonth(int year, int month)
{
    auto last = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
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

DosResult<time_t> LocalMomentOf(const CivilTime& local)
{
    const Fields fields { local.year, local.month, local.day, local.hour, local.minute, local.second };
    if (fields.month < 1 || fields.month > 12 || fields.day < 1 || fields.day > DaysInMonth(fields.year, fields.month)
        || fields.hour < 0 || fields.hour > 23 || fields.minute < 0 || fields.minute > 59 || fields.second < 0
        || fields.second > 59)
        return DosError::InvalidData;
    ZoneName zone = CurrentZoneName();
    auto& last = Last();
    if (!last || !(last->zone == zone)) {
        tzset();
        // Words no conversion asks for (month 15) mark the zone as loaded.
        last = LastConversion { std::move(zone), DosDateTime { 0xFFFF, 0xFFFF }, std::nullopt };
    }
    const std::optional<time_t> earliest = EarliestLocalMoment(fields);
    if (!earliest)
        return DosError::InvalidData;
    return *earliest;
}

DosResult<time_t> HostTimeFromDosDateTime(DosDateTime words)
{
    Fields fields = Unpack(words);
    if (!NamesCalendarMoment(fields))
        return DosError::InvalidData;
    ZoneName zone = CurrentZoneName();
    auto& last = Last();
    bool zoneChanged = !last || !(last->zone == zone);
    if (zoneChanged)
        tzset();
    if (zoneChanged || !(last->words == words))
        last = LastConversion { std::move(zone), words, EarliestLocalMoment(fields) };
    const std::optional<time_t>& earliest = last->moment;
    if (!earliest)
        return DosError::InvalidData;
    return *earliest;
}

}
