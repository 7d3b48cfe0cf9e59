#include "TimeOffset.h"
#include <array>
#include <charconv>

namespace zarvo {

namespace {

constexpr long NanosPerSecond = 1'000'000'000;

// A span of whole seconds and nanoseconds, both not negative, built up as it is read.
struct Span {
    int64_t seconds { 0 };
    long nanoseconds { 0 };

    bool Add(int64_t count, int64_t unitSeconds)
    {
        int64_t added = 0;
        return !__builtin_mul_overflow(count, unitSeconds, &added) && !__builtin_add_overflow(seconds, added, &seconds);
    }
};

// Leading digits of `text` as a number, consumed; nullopt where there are none or too many.
std::optional<int64_t> TakeNumber(std::string_view& text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

// ".25": the nanoseconds it stands for, consumed; 0 where no '.' starts the text.
std::optional<long> TakeFraction(std::string_view& text)
{
    if (text.empty() || text.front() != '.')
        return 0;
    text.remove_prefix(1);
    long nanoseconds = 0;
    long scale = NanosPerSecond;
    size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        if (digits >= 9)
            return std::nullopt; // finer than a nanosecond
        scale /= 10;
        nanoseconds += (text[digits] - '0') * scale;
    }
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(digits);
    return nanoseconds;
}

struct Unit {
    char letter;
    int64_t seconds;
};
constexpr std::array<Unit, 4> Units { { { 'd', 86400 }, { 'h', 3600 }, { 'm', 60 }, { 's', 1 } } };

// "2d3h", "1.5s": units in falling order, each once; only seconds take a fraction.
std::optional<Span> ReadUnits(std::string_view text)
{
    Span span;
    size_t next = 0; // the first unit still allowed
    while (!text.empty()) {
        const auto count = TakeNumber(text);
        const auto fraction = TakeFraction(text);
        if (!count || !fraction || text.empty())
            return std::nullopt;
        size_t unit = next;
        while (unit < Units.size() && Units[unit].letter != text.front())
            ++unit;
        if (unit == Units.size() || (*fraction != 0 && Units[unit].letter != 's')
            || !span.Add(*count, Units[unit].seconds))
            return std::nullopt;
        span.nanoseconds = *fraction;
        text.remove_prefix(1);
        next = unit + 1;
    }
    return span;
}

// "H:M:S[.fraction]" or "H:M"; minutes and seconds below 60.
std::optional<Span> ReadClock(std::string_view text)
{
    Span span;
    const int64_t unitSeconds[] = { 3600, 60, 1 };
    for (size_t part = 0; part < 3; ++part) {
        const auto count = TakeNumber(text);
        if (!count || (part > 0 && *count > 59) || !span.Add(*count, unitSeconds[part]))
            return std::nullopt;
        if (part == 2) {
            const auto fraction = TakeFraction(text);
            if (!fraction)
                return std::nullopt;
            span.nanoseconds = *fraction;
        }
        if (text.empty())
            return part > 0 ? std::optional(span) : std::nullopt;
        if (text.front() != ':' || part == 2)
            return std::nullopt;
        text.remove_prefix(1);
    }
    return std::nullopt;
}

}

std::optional<TimeOffset> ParseTimeOffset(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    const auto span = text.find(':') != std::string_view::npos ? ReadClock(text) : ReadUnits(text);
    if (!span)
        return std::nullopt;
    if (!negative)
        return TimeOffset { span->seconds, span->nanoseconds };
    if (span->nanoseconds == 0)
        return TimeOffset { -span->seconds, 0 };
    return TimeOffset { -span->seconds - 1, NanosPerSecond - span->nanoseconds };
}

std::optional<TimeOffset> TimeOffset::Times(int64_t count) const
{
    if (count < 0)
        return std::nullopt;
    // Neither product can leave 128 bits; the nanoseconds, counted over, give whole seconds and a rest.
    const __int128 nanos = static_cast<__int128>(nanoseconds) * count;
    const __int128 wholeSeconds = static_cast<__int128>(seconds) * count + nanos / NanosPerSecond;
    if (wholeSeconds > INT64_MAX || wholeSeconds < INT64_MIN)
        return std::nullopt;
    return TimeOffset { static_cast<int64_t>(wholeSeconds), static_cast<long>(nanos % NanosPerSecond) };
}

std::optional<timespec> Shifted(timespec moment, TimeOffset offset)
{
    time_t seconds = 0;
    long nanoseconds = moment.tv_nsec + offset.nanoseconds;
    const time_t carry = nanoseconds >= NanosPerSecond ? 1 : 0;
    nanoseconds -= carry * NanosPerSecond;
    if (__builtin_add_overflow(moment.tv_sec, offset.seconds, &seconds)
        || __builtin_add_overflow(seconds, carry, &seconds))
        return std::nullopt;
    return timespec { seconds, nanoseconds };
}

}
