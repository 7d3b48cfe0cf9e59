#include "BackupTrailer.h"
#include "base/EscapedBytes.h"
#include <charconv>

namespace zarvo {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr long NanosecondsPerSecond = 1000000000;

bool IsEntryName(std::string_view name)
{
    return !name.empty() && name.size() <= MaxHostNameBytes && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Digits only (after one minus sign where allowed), the whole field, within the type's range.
template <typename Number> std::optional<Number> WholeDecimal(std::string_view field, bool signAllowed)
{
    std::string_view digits = signAllowed && field.starts_with('-') ? field.substr(1) : field;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    Number value {};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

}

std::string FormatBackupTrailer(std::span<const ExactTime> records)
{
    std::string text(TrailerMarker);
    text += CrLf;
    for (const ExactTime& record : records) {
        AppendEscaped(text, record.hostName);
        text += ' ';
        text += std::to_string(record.seconds);
        text += ' ';
        text += std::to_string(record.nanoseconds);
        text += CrLf;
    }
    return text;
}

std::optional<ExactTime> ParseTrailerLine(std::string_view line)
{
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return std::nullopt;
    auto name = Unescaped(line.substr(0, first));
    auto seconds = WholeDecimal<int64_t>(line.substr(first + 1, second - first - 1), true);
    auto nanoseconds = WholeDecimal<long>(line.substr(second + 1), false);
    if (!name || !IsEntryName(*name) || !seconds || !nanoseconds || *nanoseconds >= NanosecondsPerSecond)
        return std::nullopt;
    return ExactTime { std::move(*name), *seconds, *nanoseconds };
}

}
