#include "base/TextReader.h"
#include "PlatformTestSupport.h"
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace zarvo {
namespace {

// A number read, or why none was.
using NumberOrFault = std::variant<long, NumberFault>;

struct NumberCase {
    const char* label;
    std::string text;
    NumberOrFault read;
    std::string rest; // what ReadUntil('\n') gives afterwards
};

template <typename T> NumberOrFault Seen(const Result<T, NumberFault>& read)
{
    return read.ok() ? NumberOrFault(long { read.value() }) : NumberOrFault(read.error());
}

constexpr NumberFault NoDigit = NumberFault::NoDigit;
constexpr NumberFault OutOfRange = NumberFault::OutOfRange;

class ReadInt16Cases : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadInt16Cases, ReadsASignedDecimal)
{
    TextReader reader(GetParam().text);
    EXPECT_EQ(Seen(reader.ReadInt16()), GetParam().read);
    EXPECT_EQ(reader.ReadUntil('\n', 80), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadInt16Cases,
    testing::Values(NumberCase { "Plain", "12", 12L, "" }, NumberCase { "LeadingBlanksAndTabs", " \t 12 x", 12L, " x" },
        NumberCase { "Negative", "-32768", -32768L, "" }, NumberCase { "PlusSign", "+5;", 5L, ";" },
        NumberCase { "TooLarge", "32768", OutOfRange, "" }, NumberCase { "TooSmall", "-32769", OutOfRange, "" },
        NumberCase { "TenTimesTheSmallest", "-327680", OutOfRange, "" },
        NumberCase { "TenTimesTheLargest", "327670", OutOfRange, "" },
        NumberCase { "FarTooSmall", "-99999999999999999999", OutOfRange, "" },
        NumberCase { "FarTooLarge", "99999999999999999999", OutOfRange, "" },
        NumberCase { "NoDigitKeepsTheText", "abc", NoDigit, "abc" },
        NumberCase { "LoneSignKeepsTheSign", "-x", NoDigit, "-x" }, NumberCase { "Empty", "", NoDigit, "" },
        NumberCase { "StopsAtTheLineEnd", "7\r\n8", 7L, "" }),
    [](const auto& info) { return std::string(info.param.label); });

class ReadUInt16Cases : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadUInt16Cases, ReadsAnUnsignedDecimal)
{
    TextReader reader(GetParam().text);
    EXPECT_EQ(Seen(reader.ReadUInt16()), GetParam().read);
    EXPECT_EQ(reader.ReadUntil('\n', 80), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadUInt16Cases,
    testing::Values(NumberCase { "Largest", "65535", 65535L, "" }, NumberCase { "TooLarge", "65536", OutOfRange, "" },
        NumberCase { "TenTimesTheLargest", "655350", OutOfRange, "" },
        NumberCase { "SignNotTaken", "-1", NoDigit, "-1" }, NumberCase { "LeadingZeros", "007,", 7L, "," }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextReader, CrLfAndLfBothEndALineButALoneCrStays)
{
    TextReader reader("one\r\ntwo\nthree\rfour");
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        lines.push_back(reader.ReadUntil('\n', 80));
        reader.SkipChar();
    }
    EXPECT_EQ(lines, (std::vector<std::string> { "one", "two", "three\rfour" }));
    EXPECT_FALSE(reader.SkipChar());
}

TEST(TextReader, ReadUntilStopsAtTheLimitAndLeavesTheRest)
{
    TextReader reader("abcdef;g");
    EXPECT_EQ(reader.ReadUntil(';', 4), "abcd");
    EXPECT_EQ(reader.ReadUntil(';', 4), "ef");
    EXPECT_TRUE(reader.SkipChar());
    EXPECT_EQ(reader.ReadUntil(';', 4), "g");
    EXPECT_TRUE(reader.AtEnd());
}

}
}
