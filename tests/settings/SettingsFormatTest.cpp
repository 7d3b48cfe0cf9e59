#include "tests/support/ExampleSettings.h"
#include "settings/SettingsFormat.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using namespace std::string_literals;

StoredSettings Example()
{
    return test::ExampleSettings();
}

// Other values everywhere, to tell what a read changed.
StoredSettings Before()
{
    StoredSettings s;
    s.sort = { 0, 1, 1, 1 };
    s.ViewAllFiles = 1;
    s.stamp.StampMonth = 7;
    s.stamp.StampDay = 4;
    s.stamp.StampYear = 2001;
    s.stamp.StampHour = 9;
    s.stamp.StampMinute = 9;
    s.stamp.StampSecond = 9;
    s.stamp.StampPM = 0;
    s.stamp.UseSettings = 0;
    s.stamp.UseSystemTime = 1;
    s.PatternList = "*.old";
    return s;
}

std::array<int, 14> Numbers(const StoredSettings& s)
{
    const auto& t = s.stamp;
    return { s.sort.SortByName, s.sort.SortByType, s.sort.SortBySize, s.sort.SortByDate, s.ViewAllFiles, t.StampMonth,
        t.StampDay, t.StampYear, t.StampHour, t.StampMinute, t.StampSecond, t.StampPM, t.UseSettings, t.UseSystemTime };
}

const std::string Header = "ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                           "Zarvo\0"
                           "2.02\r\n"s;

std::string WithLfLineEnds(std::string text)
{
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

TEST(SettingsFormat, ExampleFileByteForByte)
{
    const std::string expected = Header
        + "1\0"
          "0\0"
          "0\0"
          "0\0"
          "0\r\n"
          "3-15-1996\0"
          "2:30:0\r\n"
          "1\0"
          "1\0"
          "0\0"
          "*.exe;*.com\r\n"
          "/home/user/work.zvs\r\n"s;
    EXPECT_EQ(FormatSettingsFile(Example(), "/home/user/work.zvs"), expected);
    EXPECT_EQ(Header.size(), 20u + 5 + 1 + 4 + 2);
}

TEST(SettingsFormat, DefaultsFileEndsWithItsWarning)
{
    auto text = FormatSettingsFile(Example(), "Do Not Change These Settings!");
    EXPECT_TRUE(text.ends_with("*.exe;*.com\r\nDo Not Change These Settings!\r\n"));
}

TEST(SettingsFormat, NumbersAreSignedDecimalWithoutFill)
{
    auto s = Example();
    s.stamp.StampMonth = -1;
    s.stamp.StampYear = 32767;
    s.stamp.StampSecond = -32768;
    s.stamp.StampPM = 2;
    auto text = FormatSettingsFile(s, "x");
    EXPECT_NE(text.find("\r\n-1-15-32767\0"
                        "2:30:-32768\r\n"
                        "2\0"s),
        std::string::npos);
}

TEST(SettingsFormat, ReadsBackWhatItWroteWithEitherLineEnd)
{
    auto written = Example();
    written.sort = { 1, 0, 1, 1 };
    written.ViewAllFiles = 1;
    written.stamp.StampPM = 2; // kept as read; the stamping counts it as PM
    written.stamp.StampDay = -7;
    auto text = FormatSettingsFile(written, "/some/path.zvs");
    for (const auto& [name, bytes] : { std::pair { "CR LF", text }, std::pair { "LF", WithLfLineEnds(text) } }) {
        SCOPED_TRACE(name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(bytes, read), SettingsParse::Complete);
        EXPECT_EQ(Numbers(read), Numbers(written));
        EXPECT_EQ(read.PatternList, "*.exe;*.com");
    }
}

TEST(SettingsFormat, ReadsZeroFilledNumbers)
{
    auto read = Before();
    auto bytes = Header
        + "1\0"
          "0\0"
          "0\0"
          "0\0"
          "0\r\n"
          "03-15-1996\0"
          "02:30:00\r\n"
          "1\0"
          "1\0"
          "0\0"
          "*.exe\r\n"
          "x\r\n"s;
    ASSERT_EQ(ParseSettingsFile(bytes, read), SettingsParse::Complete);
    EXPECT_EQ(read.stamp.StampMonth, 3);
    EXPECT_EQ(read.stamp.StampHour, 2);
    EXPECT_EQ(read.stamp.StampSecond, 0);
}

TEST(SettingsFormat, TextBeforeTheFirstNulMustBeTheTag)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string body = "1\0"
                             "0\0"
                             "0\0"
                             "0\0"
                             "0\r\n"
                             "3-15-1996\0"
                             "2:30:0\r\n"
                             "1\0"
                             "1\0"
                             "0\0"
                             "*.exe\r\n"s;
    const Case cases[] = {
        { "empty file", "" },
        { "lower-case tag",
            "zvs\0\0\0"
            "Zarvo\0"
            "2.02\r\n"s
                + body },
        { "longer tag",
            "ZVSX\0"
            "Zarvo\0"
            "2.02\r\n"s
                + body },
        { "no NUL in the first 30 characters", "ZVS\r\n" + body },
        { "leading blank",
            " ZVS\0"
            "Zarvo\r\n"s
                + body },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(c.bytes, read), SettingsParse::NotSettingsFile);
        EXPECT_EQ(Numbers(read), Numbers(Before()));
        EXPECT_EQ(read.PatternList, "*.old");
    }
}

// A file without all five lines is refused before any value is taken; the last line needs
// no line end, and the pattern list may be empty.
TEST(SettingsFormat, FileWithoutAllFiveLinesIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string line2 = "1\0"
                              "0\0"
                              "0\0"
                              "0\0"
                              "0\r\n"s;
    const std::string line3 = "3-15-1996\0"
                              "2:30:0\r\n"s;
    const std::string line4 = "1\0"
                              "1\0"
                              "0\0"
                              "*.exe;*.com\r\n"s;
    const Case cases[] = {
        { "only the header", Header },
        { "header without line end", Header.substr(0, Header.size() - 2) },
        { "ends inside line 2",
            Header
                + "1\0"
                  "0\0"s },
        { "ends after line 3", Header + line2 + line3 },
        { "ends inside line 4",
            Header + line2 + line3
                + "1\0"
                  "1\0"
                  "0"s },
        { "ends after line 4", Header + line2 + line3 + line4 },
        { "ends after line 4, LF line ends", WithLfLineEnds(Header + line2 + line3 + line4) },
        { "ends after an empty pattern list",
            Header + line2 + line3
                + "1\0"
                  "1\0"
                  "0\0"
                  "\r\n"s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(c.bytes, read), SettingsParse::LineMissing);
        EXPECT_EQ(Numbers(read), Numbers(Before()));
        EXPECT_EQ(read.PatternList, "*.old");
    }
}

TEST(SettingsFormat, FiveLinesAreWholeThoughTheLastLacksItsLineEndOrIsEmpty)
{
    const std::string upToLine4 = Header
        + "1\0"
          "0\0"
          "0\0"
          "0\0"
          "0\r\n"
          "3-15-1996\0"
          "2:30:0\r\n"
          "1\0"
          "1\0"
          "0\0"s;
    struct Case {
        const char* name;
        std::string rest;
        std::string pattern;
    };
    const Case cases[] = {
        { "last line without line end", "*.exe;*.com\r\n/home/user/work.zvs", "*.exe;*.com" },
        { "empty last line", "*.exe;*.com\r\n\r\n", "*.exe;*.com" },
        { "empty pattern list", "\r\nDo Not Change These Settings!\r\n", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(upToLine4 + c.rest, read), SettingsParse::Complete);
        EXPECT_EQ(Numbers(read), Numbers(Example()));
        EXPECT_EQ(read.PatternList, c.pattern);
    }
}

// In a file of five lines, the first value that cannot be read and every one after it keep
// their values, and the pattern list becomes empty.
TEST(SettingsFormat, UnreadableValueKeepsTheRestAndEmptiesThePatternList)
{
    struct Case {
        const char* name;
        std::string bytes;
        int valuesRead;
    };
    const std::string line2 = "1\0"
                              "0\0"
                              "0\0"
                              "0\0"
                              "0\r\n"s;
    const std::string line3 = "3-15-1996\0"
                              "2:30:0\r\n"s;
    const std::string line4And5 = "1\0"
                                  "1\0"
                                  "0\0"
                                  "*.exe;*.com\r\n"
                                  "/home/user/work.zvs\r\n"s;
    const Case cases[] = {
        { "letter in line 2",
            Header
                + "1\0"
                  "0\0"
                  "x\0"
                  "0\0"
                  "0\r\n"s
                + line3 + line4And5,
            2 },
        { "letter for the day",
            Header + line2
                + "3-x-1996\0"
                  "2:30:0\r\n"s
                + line4And5,
            6 },
        { "year beyond 16 bits",
            Header + line2
                + "3-15-70000\0"
                  "2:30:0\r\n"s
                + line4And5,
            7 },
        { "second ten times the smallest",
            Header + line2
                + "3-15-1996\0"
                  "2:30:-327680\r\n"s
                + line4And5,
            10 },
    };
    const auto expected = Numbers(Example());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(c.bytes, read), SettingsParse::EndedEarly);
        auto numbers = Numbers(read);
        const auto before = Numbers(Before());
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], static_cast<int>(i) < c.valuesRead ? expected[i] : before[i]) << "value " << i;
        EXPECT_EQ(read.PatternList, "");
    }
}

TEST(SettingsFormat, PatternListIsReadUpToItsLineEndAndAtMost79Characters)
{
    const std::string upToLine4 = Header
        + "1\0"
          "0\0"
          "0\0"
          "0\0"
          "0\r\n"
          "3-15-1996\0"
          "2:30:0\r\n"
          "1\0"
          "1\0"
          "0\0"s;
    const std::string long80(80, 'p');
    struct Case {
        const char* name;
        std::string rest;
        std::string pattern;
    };
    const Case cases[] = {
        { "empty", "\r\nline 5\r\n", "" },
        { "line 5 ends the file", "*.c;*.h\r\nline 5", "*.c;*.h" },
        { "80 characters", long80 + "\r\nline 5\r\n", long80.substr(0, 79) },
        { "blanks kept", " *.c ; *.h \r\nline 5\r\n", " *.c ; *.h " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = Before();
        EXPECT_EQ(ParseSettingsFile(upToLine4 + c.rest, read), SettingsParse::Complete);
        EXPECT_EQ(read.PatternList, c.pattern);
    }
}

}
}
