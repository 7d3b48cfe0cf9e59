/*
 * Pins down the exact texts of the formatting functions: numbers, sizes, DOS dates, attribute
 * letters and shortened paths. The tests are tables of input and expected text, run row by row
 * with the input or a name as the trace, so a failure tells its row. The functions are called
 * directly and need no set-up. AbbreviatePath also changes the path it is given, so its rows hold
 * two results.
 */
#include "catalogue/Formatting.h"
#include "platform/dos/DosDateTime.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Shared by three tests. The value is 64 bits wide for the sizes; the attribute test casts it back
// to int.
struct NumberCase {
    int64_t value;
    const char* expected;
};

TEST(FormatThousands, SeparatesFourToEightDigitsOnly)
{
    // The limits are tested from both sides: 999 and 1000 for three and four digits, 99999999 and
    // 100000000 for eight and nine.
    const NumberCase cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1,000" },
        { 1234, "1,234" },
        { 12345, "12,345" },
        { 123456, "123,456" },
        { 1234567, "1,234,567" },
        { 99999999, "99,999,999" },
        { 100000000, "100000000" },
        { 2147483647, "2147483647" },
        // Past 32 bits the rule stays: no separators.
        { 5000000000LL, "5000000000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatThousands(c.value), c.expected);
    }
}

TEST(FormatSizeUnits, TruncatesToThreeDigitsAndStepsByThousands)
{
    // Digits are cut, never rounded: 1999 gives 1.99 KB, not 2.00, and 999999 stays 999 KB. The
    // step is 1000 and not 1024, so 1048576 is 1.04 MB. Three digits are shown from KB up, which
    // moves the point: 1.23, 12.3, 123. With 16 digits the ladder ends and the plain count of
    // bytes returns.
    const NumberCase cases[] = {
        { 0, "0 Bytes" },
        { 12, "12 Bytes" },
        { 999, "999 Bytes" },
        { 1000, "1.00 KB" },
        { 1234, "1.23 KB" },
        { 1999, "1.99 KB" },
        { 3500, "3.50 KB" },
        { 10240, "10.2 KB" },
        { 12345, "12.3 KB" },
        { 123456, "123 KB" },
        { 999999, "999 KB" },
        { 1000000, "1.00 MB" },
        { 1048576, "1.04 MB" },
        { 2147483647, "2.14 GB" },
        { 999999999999LL, "999 GB" },
        // Sizes are 64-bit here: the ladder goes on to T for 13 to 15 digits.
        { 4294967296LL, "4.29 GB" },
        { 1000000000000LL, "1.00 TB" },
        { 12345678901234LL, "12.3 TB" },
        { 999999999999999LL, "999 TB" },
        { 1000000000000000LL, "1000000000000000 Bytes" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatSizeUnits(c.value), c.expected);
    }
}

TEST(FormatDosDateTime, MonthFirstWithTwelveHourClock)
{
    struct Case {
        const char* name;
        uint16_t date;
        uint16_t time;
        const char* expected;
    };
    // Hour 0 and hour 12 both print as 12 and differ only in am and pm. The seconds are even
    // because a DOS time word stores them in steps of two. The year is normally two digits, but
    // 2107, the last that a DOS date can hold, prints as 107, so the text has no fixed width. Zero
    // words are no valid date, yet they print as month 0, day 0 of 1980.
    const Case cases[] = {
        { "example", PackDosDate(1996, 7, 4), PackDosTime(23, 45, 30), "07/04/96    11:45:30 pm" },
        { "midnight", PackDosDate(1996, 7, 4), PackDosTime(0, 0, 0), "07/04/96    12:00:00 am" },
        { "noon", PackDosDate(1996, 7, 4), PackDosTime(12, 0, 0), "07/04/96    12:00:00 pm" },
        { "afternoon", PackDosDate(1996, 7, 4), PackDosTime(13, 5, 58), "07/04/96    01:05:58 pm" },
        { "morning", PackDosDate(1996, 7, 4), PackDosTime(11, 59, 58), "07/04/96    11:59:58 am" },
        { "first year", PackDosDate(1980, 1, 1), PackDosTime(0, 0, 0), "01/01/80    12:00:00 am" },
        { "year 2000", PackDosDate(2000, 1, 1), PackDosTime(0, 0, 0), "01/01/00    12:00:00 am" },
        { "year 2043", PackDosDate(2043, 6, 15), PackDosTime(8, 30, 0), "06/15/43    08:30:00 am" },
        { "last day", PackDosDate(2107, 12, 31), PackDosTime(23, 59, 58), "12/31/107    11:59:58 pm" },
        { "zero words", 0, 0, "00/00/80    12:00:00 am" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatDosDateTime(c.date, c.time), c.expected);
    }
}

TEST(FormatAttributes, LettersInFixedOrderAfterABlank)
{
    // The bits add up: 0x27 is 0x01, 0x02, 0x04 and 0x20, hence r, h, s and a. 0x3F adds only the
    // two bits without a letter and gives the same text. The blank is there even when no letter
    // follows.
    const NumberCase cases[] = {
        { 0x00, " " },
        { 0x01, " r" },
        { 0x20, " a" },
        { 0x21, " ra" },
        { 0x27, " rhsa" },
        { 0x06, " hs" },
        // The directory and volume bits have no letter.
        { 0x18, " " },
        { 0x3F, " rhsa" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatAttributes(static_cast<int>(c.value)), c.expected);
    }
}

TEST(AbbreviatePath, KeepsWholeComponentsOfLongPaths)
{
    struct Case {
        const char* path;
        // Decides only whether to shorten and does not bound the result: the 23 characters of
        // "c:\abcdefgh\abcdefghij\" become 27, as both kept components stay whole behind "c:\...
        // ".
        int maxLength;
        // Number of components kept from the end: 3 leaves five, six and seven of the path on d:.
        int keep;
        const char* expected;
        // The caller's path after the call: a final backslash is gone, and otherwise it is
        // unchanged even when the returned text is shortened.
        const char* pathAfter;
    };
    const Case cases[] = {
        { "c:\\windows\\system\\viewers", 21, 2, "c:\\... \\system\\viewers", "c:\\windows\\system\\viewers" },
        { "c:\\windows\\system", 21, 2, "c:\\windows\\system", "c:\\windows\\system" },
        { "c:\\", 21, 2, "c:", "c:" },
        // 22 characters stay whole, 23 are shortened; a removed final backslash still counts.
        { "c:\\abcdefgh\\abcdefghij", 21, 2, "c:\\abcdefgh\\abcdefghij", "c:\\abcdefgh\\abcdefghij" },
        { "c:\\abcdefgh\\ab\\abcdefgh", 21, 2, "c:\\... \\ab\\abcdefgh", "c:\\abcdefgh\\ab\\abcdefgh" },
        { "c:\\abcdefgh\\abcdefghi\\", 21, 2, "c:\\abcdefgh\\abcdefghi", "c:\\abcdefgh\\abcdefghi" },
        { "c:\\abcdefgh\\abcdefghij\\", 21, 2, "c:\\... \\abcdefgh\\abcdefghij", "c:\\abcdefgh\\abcdefghij" },
        { "d:\\one\\two\\three\\four\\five\\six\\seven", 30, 3, "d:\\... \\five\\six\\seven",
            "d:\\one\\two\\three\\four\\five\\six\\seven" },
        // Typed text with fewer backslashes than `keep`: shown whole.
        { "backup\\archive-of-this-year", 21, 2, "backup\\archive-of-this-year", "backup\\archive-of-this-year" },
        { "a-very-long-destination-name", 21, 2, "a-very-long-destination-name", "a-very-long-destination-name" },
        { "\\first\\second-long-component", 21, 2, "\\first\\second-long-component", "\\first\\second-long-component" },
        // Without a drive in front there is no drive to shorten it to: shown whole.
        { "..\\archive\\this-year\\monthly", 21, 2, "..\\archive\\this-year\\monthly",
            "..\\archive\\this-year\\monthly" },
        { "ab\\cd\\efghijkl\\mnopqrst\\uvwx", 21, 2, "ab\\cd\\efghijkl\\mnopqrst\\uvwx",
            "ab\\cd\\efghijkl\\mnopqrst\\uvwx" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh string for each row, because the function writes to its argument and the table
        // must stay as it is.
        std::string path = c.path;
        EXPECT_EQ(AbbreviatePath(c.maxLength, c.keep, path), c.expected);
        EXPECT_EQ(path, c.pathAfter);
    }
}

}
}
