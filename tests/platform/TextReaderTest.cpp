#include "platform/TextReader.h"
#include "PlatformTestSupport.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zarvo {
namespace {

struct NumberCase {
    const char* label;
    std::string text;
    std::optional<long> value;
    std::string rest; // what ReadUntil('\n') gives afterwards
};

class ReadInt16Cases : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadInt16Cases, ReadsASignedDecimal)
{
    TextReader reader(GetParam().text);
    auto value = reader.ReadInt16();
    EXPECT_EQ(value ? std::optional<long>(*value) : std::nullopt, GetParam().value);
    EXPECT_EQ(reader.ReadUntil('\n', 80), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadInt16Cases,
    testing::Values(
        NumberCase { "Plain", "12", 12, "" },
        NumberCase { "LeadingBlanksAndTabs", " \t 12 x", 12, " x" },
        NumberCase { "Negative", "-32768", -32768, "" },
        NumberCase { "PlusSign", "+5;", 5, ";" },
        NumberCase { "TooLarge", "32768", std::nullopt, "" },
        NumberCase { "TooSmall", "-32769", std::nullopt, "" },
        NumberCase { "TenTimesTheSmallest", "-327680", std::nullopt, "" },
        NumberCase { "TenTimesTheLargest", "327670", std::nullopt, "" },
        NumberCase { "FarTooSmall", "-99999999999999999999", std::nullopt, "" },
        NumberCase { "FarTooLarge", "99999999999999999999", std::nullopt, "" },
        NumberCase { "NoDigitKeepsTheText", "abc", std::nullopt, "abc" },
        NumberCase { "LoneSignKeepsTheSign", "-x", std::nullopt, "-x" },
        NumberCase { "Empty", "", std::nullopt, "" },
        NumberCase { "StopsAtTheLineEnd", "7\r\n8", 7, "" }),
    [](const auto& info) { return std::string(info.param.label); });

class ReadUInt16Cases : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadUInt16Cases, ReadsAnUnsignedDecimal)
{
    TextReader reader(GetParam().text);
    auto value = reader.ReadUInt16();
    EXPECT_EQ(value ? std::optional<long>(*value) : std::nullopt, GetParam().value);
    EXPECT_EQ(reader.ReadUntil('\n', 80), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadUInt16Cases,
    testing::Values(
        NumberCase { "Largest", "65535", 65535, "" },
        NumberCase { "TooLarge", "65536", std::nullopt, "" },
        NumberCase { "TenTimesTheLargest", "655350", std::nullopt, "" },
        NumberCase { "SignNotTaken", "-1", std::nullopt, "-1" },
        NumberCase { "LeadingZeros", "007,", 7, "," }),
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
