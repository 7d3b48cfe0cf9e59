#pragma once
// The trailer of zarvo.log: after the entry lines, whose readers stop at the count, one marker
// line, then one line per entry, in entry order: its host name and its exact modification time,
//
//     NAME SECONDS NANOSECONDS
//
// each ended by CR LF. SECONDS are UTC seconds since 1970 (a minus sign before), NANOSECONDS
// 0 to 999999999, both in plain decimal. In NAME every byte up to and including the blank, DEL
// and the backslash is written as \xHH (two hex digits), so that a host name of any bytes (blanks,
// tabs, CR and LF among them) stays on its line and no blank but the two separators is left.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarvo {

inline constexpr std::string_view TrailerMarker = "Zarvo Exact Times";
// A host name's bytes at most (NAME_MAX), and one record line at most, its line end included.
inline constexpr size_t MaxHostNameBytes = 255;
inline constexpr size_t MaxTrailerLineBytes = MaxHostNameBytes * 4 + 1 + 20 + 1 + 9 + 2;

struct ExactTime {
    std::string hostName;
    int64_t seconds { 0 };
    long nanoseconds { 0 };

    friend bool operator==(const ExactTime&, const ExactTime&) = default;
};

// The marker line and one line per record.
std::string FormatBackupTrailer(std::span<const ExactTime> records);

// One record line without its line end; nothing when it is not one: a name that no directory
// entry can have (empty, ".", "..", a '/' or NUL in it, longer than NAME_MAX, a broken escape)
// or a number out of its range.
std::optional<ExactTime> ParseTrailerLine(std::string_view line);

}
