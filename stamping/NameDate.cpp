#include "NameDate.h"

namespace zarvo {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

size_t FieldWidth(char field)
{
    switch (field) {
    case 'Y':
        return 4;
    case 'L':
        return 3;
    default:
        return 2;
    }
}

constexpr std::string_view Fields = "YmdHMSL";

// The digits of a field at `at`, exactly its width, as a number; nullopt where they are not there.
std::optional<int> ReadField(std::string_view name, size_t at, size_t width)
{
    if (at + width > name.size())
        return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (!IsDigit(name[i]))
            return std::nullopt;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

bool NamesRealDate(const CivilTime& t)
{
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour <= 23
        && t.minute <= 59 && t.second <= 59;
}

}

Result<NamePattern, std::string> NamePattern::Parse(std::string_view text)
{
    NamePattern pattern;
    std::string seen;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (++i == text.size())
                return std::string("a pattern cannot end in '%'");
            c = text[i];
            if (c != '%') {
                if (Fields.find(c) == std::string_view::npos)
                    return "the pattern field %" + std::string(1, c) + " is unknown (use %Y %m %d %H %M %S)";
                if (seen.find(c) != std::string::npos)
                    return "the pattern field %" + std::string(1, c) + " is given twice";
                seen.push_back(c);
                pattern.m_pieces.push_back({ c, {} });
                continue;
            }
        }
        if (pattern.m_pieces.empty() || pattern.m_pieces.back().field != 0)
            pattern.m_pieces.push_back({ 0, {} });
        pattern.m_pieces.back().literal.push_back(FoldAscii(c));
    }
    for (char needed : { 'Y', 'm', 'd' })
        if (seen.find(needed) == std::string::npos)
            return std::string("a pattern needs %Y, %m and %d");
    return pattern;
}

std::optional<NameDate> NamePattern::MatchAt(std::string_view name, size_t at) const
{
    if (m_pieces.front().field != 0 && at > 0 && IsDigit(name[at - 1]))
        return std::nullopt;
    NameDate date;
    bool timeGiven = false;
    size_t pos = at;
    for (const Piece& piece : m_pieces) {
        if (piece.field == 0) {
            if (pos + piece.literal.size() > name.size())
                return std::nullopt;
            for (char c : piece.literal)
                if (FoldAscii(name[pos++]) != c)
                    return std::nullopt;
            continue;
        }
        const size_t width = FieldWidth(piece.field);
        const auto value = ReadField(name, pos, width);
        if (!value)
            return std::nullopt;
        pos += width;
        CivilTime& t = date.local;
        switch (piece.field) {
        case 'Y':
            t.year = *value;
            break;
        case 'm':
            t.month = *value;
            break;
        case 'd':
            t.day = *value;
            break;
        case 'H':
            t.hour = *value;
            break;
        case 'M':
            t.minute = *value;
            break;
        case 'S':
            t.second = *value;
            break;
        case 'L':
            date.nanoseconds = *value * 1'000'000L;
            break;
        }
        timeGiven = timeGiven || piece.field == 'H' || piece.field == 'M' || piece.field == 'S';
    }
    if (m_pieces.back().field != 0 && pos < name.size() && IsDigit(name[pos]))
        return std::nullopt;
    if (!timeGiven)
        date.local.hour = 12;
    if (!NamesRealDate(date.local))
        return std::nullopt;
    return date;
}

std::optional<NameDate> NamePattern::Find(std::string_view name) const
{
    for (size_t at = 0; at < name.size(); ++at)
        if (auto date = MatchAt(name, at))
            return date;
    return std::nullopt;
}

const std::vector<NamePattern>& CommonNameForms()
{
    static const std::vector<NamePattern> forms = [] {
        std::vector<NamePattern> parsed;
        for (const char* form : { "%Y%m%d_%H%M%S%L", "%Y%m%d_%H%M%S", "%Y-%m-%d %H.%M.%S", "%Y-%m-%d_%H-%M-%S",
                 "%Y-%m-%d at %H.%M.%S", "%Y%m%d-WA" })
            parsed.push_back(NamePattern::Parse(form).release_value());
        return parsed;
    }();
    return forms;
}

NameDateSource::NameDateSource()
    : m_patterns(CommonNameForms())
{
}

NameDateSource::NameDateSource(NamePattern pattern)
    : m_patterns { std::move(pattern) }
{
}

Result<timespec, StampSkip> NameDateSource::MomentFor(const StampCandidate& file)
{
    for (const NamePattern& pattern : m_patterns) {
        const auto date = pattern.Find(file.hostName);
        if (!date)
            continue;
        const auto moment = LocalMomentOf(date->local);
        if (!moment.ok())
            return StampSkip { msg::NameTimeSkipped, file.hostName };
        return timespec { moment.value(), date->nanoseconds };
    }
    return StampSkip { msg::NameHoldsNoDate, file.hostName };
}

}
