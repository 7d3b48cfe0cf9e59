#include "DosDateTime.h"
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/stat.h>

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

// Try standard and daylight time alike: a repeated local time has two moments and takes the
// earlier, a skipped one has none.
std::optional<time_t> EarliestLocalMoment(const Fields& fields)
{
    std::optional<time_t> earliest;
    for (int isDst : { -1, 0, 1 }) {
        auto moment = LocalMoment(fields, isDst);
        if (moment && (!earliest || *moment < *earliest))
            earliest = moment;
    }
    return earliest;
}

// What the local zone is read from: TZ as it is set, and the zone file the C library reads for
// it, by identity, size and times. While it stays the same so does every conversion.
struct ZoneSource {
    bool tzSet { false };
    std::string tz;
    bool fileSeen { false };
    dev_t device {};
    ino_t inode {};
    off_t size {};
    timespec modified {};
    timespec changed {};

    friend bool operator==(const ZoneSource& a, const ZoneSource& b)
    {
        auto same = [](const timespec& x, const timespec& y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
        return a.tzSet == b.tzSet && a.tz == b.tz && a.fileSeen == b.fileSeen && a.device == b.device
            && a.inode == b.inode && a.size == b.size && same(a.modified, b.modified) && same(a.changed, b.changed);
    }
};

// The file the C library takes the zone from: /etc/localtime without TZ, else TZ's file name
// (':' first or not) absolute or under TZDIR; empty TZ means UTC, no file.
std::string ZoneFile(const char* tz)
{
    if (!tz)
        return "/etc/localtime";
    if (*tz == ':')
        ++tz;
    if (*tz == '\0' || *tz == '/')
        return tz;
    const char* directory = std::getenv("TZDIR");
    return std::string(directory && *directory ? directory : "/usr/share/zoneinfo") + "/" + tz;
}

ZoneSource CurrentZoneSource()
{
    ZoneSource source;
    const char* tz = std::getenv("TZ");
    source.tzSet = tz != nullptr;
    if (tz)
        source.tz = tz;
    std::string file = ZoneFile(tz);
    struct stat st {};
    if (!file.empty() && stat(file.c_str(), &st) == 0) {
        source.fileSeen = true;
        source.device = st.st_dev;
        source.inode = st.st_ino;
        source.size = st.st_size;
        source.modified = st.st_mtim;
        source.changed = st.st_ctim;
    }
    return source;
}

// The last conversion: a stamping run sets the same words on every file, and finding a local
// moment costs the C library dozens of zone look-ups.
struct LastConversion {
    ZoneSource zone;
    DosDateTime words;
    std::optional<time_t> moment;
};

std::optional<LastConversion>& Last()
{
    static std::optional<LastConversion> last;
    return last;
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
    ZoneSource zone = CurrentZoneSource();
    auto& last = Last();
    if (!last || !(last->zone == zone) || !(last->words == words))
        last = LastConversion { std::move(zone), words, EarliestLocalMoment(fields) };
    const std::optional<time_t>& earliest = last->moment;
    if (!earliest)
        return DosError::InvalidData;
    return *earliest;
}

}
