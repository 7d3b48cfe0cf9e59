#include "PictureDateText.h"
#include "platform/dos/DosDateTime.h"
#include <optional>
#include <string_view>

namespace zarvo {

namespace {

struct Civil {
    int year { 0 }, month { 1 }, day { 1 }, hour { 12 }, minute { 0 }, second { 0 };
};

struct Stamp {
    Civil civil;
    std::optional<long> nanoseconds;
    std::optional<int> offsetSeconds; // east of UTC
};

// Reads the text from the front, a part at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_rest(text)
    {
    }
    bool Take(char c)
    {
        if (m_rest.empty() || m_rest.front() != c)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }
    bool TakeAny(std::string_view choices)
    {
        return !m_rest.empty() && choices.find(m_rest.front()) != std::string_view::npos && Take(m_rest.front());
    }
    // Exactly `count` digits.
    std::optional<int> Number(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_rest.empty() || m_rest.front() < '0' || m_rest.front() > '9')
                return std::nullopt;
            value = value * 10 + (m_rest.front() - '0');
            m_rest.remove_prefix(1);
        }
        return value;
    }
    // One digit or more, as the nanoseconds of a fraction (digits past the ninth dropped).
    std::optional<long> Fraction()
    {
        long nanoseconds = 0;
        int digits = 0;
        while (!m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9') {
            if (digits < 9)
                nanoseconds = nanoseconds * 10 + (m_rest.front() - '0');
            ++digits;
            m_rest.remove_prefix(1);
        }
        if (digits == 0)
            return std::nullopt;
        for (int i = digits; i < 9; ++i)
            nanoseconds *= 10;
        return nanoseconds;
    }
    // What is left but blanks: fields are padded with spaces to their length.
    bool AtEnd() const { return m_rest.find_first_not_of(' ') == std::string_view::npos; }

private:
    std::string_view m_rest;
};

std::optional<int> Offset(Cursor& cursor)
{
    if (cursor.Take('Z'))
        return 0;
    const int sign = cursor.Take('-') ? -1 : cursor.Take('+') ? 1 : 0;
    if (sign == 0)
        return std::nullopt;
    const auto hours = cursor.Number(2);
    if (!hours || !cursor.Take(':'))
        return std::nullopt;
    const auto minutes = cursor.Number(2);
    if (!minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    return sign * (*hours * 3600 + *minutes * 60);
}

bool Assign(std::optional<int> value, int& field)
{
    if (value)
        field = *value;
    return value.has_value();
}

bool ReadTime(Cursor& cursor, Stamp& stamp)
{
    Civil& c = stamp.civil;
    if (!Assign(cursor.Number(2), c.hour) || !cursor.Take(':') || !Assign(cursor.Number(2), c.minute))
        return false;
    // A fraction only after the seconds.
    if (cursor.Take(':')) {
        if (!Assign(cursor.Number(2), c.second))
            return false;
        if (cursor.Take('.') && !(stamp.nanoseconds = cursor.Fraction()))
            return false;
    }
    if (cursor.AtEnd())
        return true;
    return (stamp.offsetSeconds = Offset(cursor)).has_value() && cursor.AtEnd();
}

// "YYYY:MM:DD HH:MM:SS" or "YYYY-MM-DDTHH:MM...", the time left out or not.
std::optional<Stamp> ReadStamp(std::string_view text)
{
    Cursor cursor(text);
    Stamp stamp;
    Civil& c = stamp.civil;
    if (!Assign(cursor.Number(4), c.year) || !cursor.TakeAny(":-") || !Assign(cursor.Number(2), c.month)
        || !cursor.TakeAny(":-") || !Assign(cursor.Number(2), c.day))
        return std::nullopt;
    if (cursor.AtEnd())
        return stamp;
    if (!cursor.TakeAny("T ") || !ReadTime(cursor, stamp))
        return std::nullopt;
    return stamp;
}

bool NamesCalendarMoment(const Civil& c)
{
    return c.year >= 1 && c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= DaysInMonth(c.year, c.month)
        && c.hour <= 23 && c.minute <= 59 && c.second <= 59;
}

// EXIF keeps the fraction and the offset in fields of their own.
void TakeExifParts(const ZarvoPictureRecord& record, Stamp& stamp)
{
    Cursor fraction(record.subSeconds);
    if (!stamp.nanoseconds)
        if (auto read = fraction.Fraction(); read && fraction.AtEnd())
            stamp.nanoseconds = read;
    Cursor offset(record.offset);
    if (!stamp.offsetSeconds)
        if (auto read = Offset(offset); read && offset.AtEnd())
            stamp.offsetSeconds = read;
}

time_t LocalMoment(const Civil& c)
{
    if (auto moment = LocalMomentOf(CivilTime { c.year, c.month, c.day, c.hour, c.minute, c.second }); moment.ok())
        return moment.value();
    const int64_t asUtc = SecondsAsUtc(c.year, c.month, c.day, c.hour, c.minute, c.second);
    return static_cast<time_t>(asUtc - LocalOffsetAt(static_cast<time_t>(asUtc - 86400)));
}

PictureDateTag TagOf(int32_t source)
{
    switch (source) {
    case ZARVO_PICTURE_DIGITIZED:
        return PictureDateTag::Digitized;
    case ZARVO_PICTURE_XMP_CREATE:
        return PictureDateTag::XmpCreate;
    default:
        return PictureDateTag::Original;
    }
}

}

Result<PictureDate, PictureDateFault> PictureDateFromRecord(const ZarvoPictureRecord& record)
{
    if (record.outcome == ZARVO_PICTURE_UNDATED)
        return PictureDateFault::NoDate;
    if (record.outcome != ZARVO_PICTURE_DATED)
        return PictureDateFault::Damaged;
    auto stamp = ReadStamp(record.date);
    if (!stamp || !NamesCalendarMoment(stamp->civil))
        return PictureDateFault::Damaged;
    if (record.source != ZARVO_PICTURE_XMP_CREATE)
        TakeExifParts(record, *stamp);
    const Civil& c = stamp->civil;
    PictureDate date;
    date.tag = TagOf(record.source);
    date.moment.tv_nsec = stamp->nanoseconds.value_or(0);
    if (stamp->offsetSeconds) {
        date.offset = PictureDateOffset::Recorded;
        date.moment.tv_sec = static_cast<time_t>(
            SecondsAsUtc(c.year, c.month, c.day, c.hour, c.minute, c.second) - *stamp->offsetSeconds);
    } else {
        date.offset = PictureDateOffset::ReadAsLocalTime;
        date.moment.tv_sec = LocalMoment(c);
    }
    return date;
}

}
