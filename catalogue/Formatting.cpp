/*
 * Builds the display texts from plain values and keeps no state between calls. Both size forms
 * start from the decimal digits of ToDecimal and pick characters out of them, so nothing is
 * rounded. Dates and attributes are unpacked from their DOS bit fields. AbbreviatePath and
 * LowerCaseAscii change the text they are given, so callers must expect their own string to differ
 * afterwards.
 */
#include "Formatting.h"
#include <utility>
#include "base/AsciiCase.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/host/DosAttributes.h"
#include <cstring>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace zarvo {

namespace {

struct Decimal {
    char digits[24];
    int length;
    std::string_view View() const { return { digits, static_cast<size_t>(length) }; }
};

// The longest int64_t takes 20 characters with its sign, so 24 always suffice. to_chars writes no
// terminating zero, which is why the length is kept and View is used.
Decimal ToDecimal(int64_t value)
{
    Decimal text {};
    auto result = std::to_chars(text.digits, text.digits + sizeof text.digits, value);
    text.length = static_cast<int>(result.ptr - text.digits);
    return text;
}

}

std::string FormatThousands(int64_t value)
{
    auto text = ToDecimal(value);
    if (text.length < 4 || text.length > 8)
        return std::string(text.View());
    // A ',' before every third character counted from the right: 1,234 ... 12,345,678.
    std::string out;
    for (int i = 0; i < text.length; ++i) {
        // The test of i keeps a number such as 123456 from beginning with a comma, as 6 - 0 is
        // also a multiple of three.
        if (i > 0 && (text.length - i) % 3 == 0)
            out += ',';
        out += text.digits[i];
    }
    return out;
}

std::string FormatSizeUnits(int64_t value)
{
    auto text = ToDecimal(value);
    int length = text.length;
    if (length < 4 || length > 15)
        return std::string(text.View()) + " Bytes";
    static constexpr char Units[] = { 'K', 'M', 'G', 'T' };
    // Lengths 4 to 6 give K, 7 to 9 M, 10 to 12 G and 13 to 15 T. The limit of 15 above keeps the
    // index inside the table. The units are thus powers of 1000, not of 1024.
    char unit = Units[(length - 4) / 3];
    const char* c = text.digits;
    char out[16];
    // The remainder tells how many digits stand before the point: 1234567 has 7, remainder 1, and
    // becomes "1.23 MB"; 12345 has 5, remainder 2, and becomes "12.3 KB"; 999999 becomes "999 KB".
    switch (length % 3) {
    case 1:
        std::snprintf(out, sizeof out, "%c.%c%c %cB", c[0], c[1], c[2], unit);
        break;
    case 2:
        std::snprintf(out, sizeof out, "%c%c.%c %cB", c[0], c[1], c[2], unit);
        break;
    default:
        std::snprintf(out, sizeof out, "%c%c%c %cB", c[0], c[1], c[2], unit);
        break;
    }
    return out;
}

std::string FormatDosDateTime(uint16_t date, uint16_t time)
{
    int month = (date >> 5) & 0x0F;
    int day = date & 0x1F;
    int yearOffset = (date >> 9) & 0x7F;
    int hour = (time >> 11) & 0x1F;
    int minute = (time >> 5) & 0x3F;
    // DOS stores seconds in steps of two, so an odd second never appears.
    int second = (time & 0x1F) * 2;
    // The stored year counts from 1980: 16 gives 96 and 20 gives 0, for 2000. From 120 on the
    // result has three digits, up to 107 for 2107.
    int year = yearOffset < 20 ? yearOffset + 80 : yearOffset - 20;
    const char* suffix = hour >= 12 ? "pm" : "am";
    // Midnight and noon both show as 12, told apart by the suffix; 23 becomes 11.
    int hour12 = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    // "%02d/%02d/%02d    %02d:%02d:%02d %s", written by hand: it runs for every listed entry.
    std::string out;
    out.reserve(24);
    const auto twoOrMore = [&out](int value) {
        // A third digit is written only when needed, as "%02d" would do; the years from 2100 on
        // reach it.
        if (value >= 100)
            out += static_cast<char>('0' + value / 100 % 10);
        out += static_cast<char>('0' + value / 10 % 10);
        out += static_cast<char>('0' + value % 10);
    };
    twoOrMore(month);
    out += '/';
    twoOrMore(day);
    out += '/';
    twoOrMore(year);
    out += "    ";
    twoOrMore(hour12);
    out += ':';
    twoOrMore(minute);
    out += ':';
    twoOrMore(second);
    out += ' ';
    out += suffix;
    return out;
}

std::string AttributeLetters(uint8_t attributes)
{
    std::string letters;
    for (auto [bit, letter] :
        { std::pair { AttrReadOnly, 'r' }, { AttrHidden, 'h' }, { AttrSystem, 's' }, { AttrArchive, 'a' } })
        letters += attributes & bit ? letter : '-';
    return letters;
}

std::string FormatAttributes(int attributes)
{
    std::string text = " ";
    if (attributes & AttrReadOnly)
        text += 'r';
    if (attributes & AttrHidden)
        text += 'h';
    if (attributes & AttrSystem)
        text += 's';
    if (attributes & AttrArchive)
        text += 'a';
    return text;
}

std::string AbbreviatePath(int maxLength, int keep, std::string& path)
{
    const int length = static_cast<int>(path.size()); // counts a final backslash removed below
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    // Only a path that begins with its drive can be shortened to that drive: a relative text
    // (a destination typed as "..\temp\...") is shown whole.
    if (length <= maxLength + 1 || path.size() < 2 || path[1] != ':')
        return path;
    // Walk back over `keep` components; a typed text with too few backslashes stays whole.
    int position = static_cast<int>(path.size()) - 1;
    for (int step = 0; step < keep; ++step) {
        while (position >= 0 && path[static_cast<size_t>(position)] != '\\')
            --position;
        // No backslash was left to find, so there are fewer components than asked for.
        if (position <= 0)
            return path;
        --position;
    }
    // Takes back the last step, so the kept part begins with its backslash.
    ++position;
    return std::string(1, path[0]) + ":\\... " + path.substr(static_cast<size_t>(position));
}

void LowerCaseAscii(char* text)
{
    for (; *text; ++text)
        *text = LowerAsciiChar(*text);
}

void LowerCaseAscii(std::string& text)
{
    for (char& c : text)
        c = LowerAsciiChar(c);
}

std::string NameToShow(const FileEntry& entry, const DirectorySnapshot& listing, NameForm form)
{
    // The bounded length keeps the read inside the array even if no terminating zero stands in it.
    const std::string_view shortName(entry.Name, strnlen(entry.Name, sizeof entry.Name));
    if (form == NameForm::Host)
        if (const SnapshotEntry* listed = listing.FindShownName(shortName))
            return std::string(listed->hostName);
    // Works on a copy, so the entry's own name keeps its case.
    std::string name(shortName);
    LowerCaseAscii(name);
    return name;
}

}
