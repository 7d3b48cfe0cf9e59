#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "stamping/StampRun.h"
#include <gtest/gtest.h>
#include <optional>

namespace zarvo::test {
namespace {

struct Refusal {
    std::string message; // "<id>:<value>"
    StampField field;
};

struct ValidationCase {
    const char* name;
    int16_t month, day, year, hour, minute, second, pm;
    std::optional<Refusal> refusal; // when the check fails
    DosDateTime packed {}; // when it passes
};

void PrintTo(const ValidationCase& c, std::ostream* os)
{
    *os << c.name;
}

DosDateTime Packed(int year, int month, int day, int hour24, int minute, int second)
{
    return Words(year, month, day, hour24, minute, second);
}

const ValidationCase Cases[] = {
    { "Month0", 0, 1, 1996, 1, 0, 0, 0, Refusal { "16:0", StampField::Month } },
    { "Month13", 13, 1, 1996, 1, 0, 0, 0, Refusal { "16:13", StampField::Month } },
    { "MonthNegative", -1, 1, 1996, 1, 0, 0, 0, Refusal { "16:-1", StampField::Month } },
    { "Day0", 1, 0, 1996, 1, 0, 0, 0, Refusal { "17:0", StampField::Day } },
    { "Day32", 1, 32, 1996, 1, 0, 0, 0, Refusal { "17:32", StampField::Day } },
    { "Year1979", 1, 1, 1979, 1, 0, 0, 0, Refusal { "18:1979", StampField::Year } },
    { "Year1980", 1, 1, 1980, 1, 0, 0, 0, std::nullopt, Packed(1980, 1, 1, 1, 0, 0) },
    { "Year2099", 12, 31, 2099, 11, 59, 58, 1, std::nullopt, Packed(2099, 12, 31, 23, 59, 58) },
    { "Year2100", 1, 1, 2100, 1, 0, 0, 0, Refusal { "18:2100", StampField::Year } },
    { "Hour0", 1, 1, 1996, 0, 0, 0, 0, Refusal { "19:0", StampField::Hour } },
    { "Hour13", 1, 1, 1996, 13, 0, 0, 0, Refusal { "19:13", StampField::Hour } },
    { "Minute60", 1, 1, 1996, 1, 60, 0, 0, Refusal { "20:60", StampField::Minute } },
    { "MinuteNegative", 1, 1, 1996, 1, -1, 0, 0, Refusal { "20:-1", StampField::Minute } },
    { "Second60", 1, 1, 1996, 1, 0, 60, 0, Refusal { "21:60", StampField::Second } },
    { "SecondNegative", 1, 1, 1996, 1, 0, -2, 0, Refusal { "21:-2", StampField::Second } },
    { "Hour12AmIsMidnight", 3, 15, 1996, 12, 5, 0, 0, std::nullopt, Packed(1996, 3, 15, 0, 5, 0) },
    { "Hour12PmIsNoon", 3, 15, 1996, 12, 5, 0, 1, std::nullopt, Packed(1996, 3, 15, 12, 5, 0) },
    { "Hour1Pm", 3, 15, 1996, 1, 0, 0, 1, std::nullopt, Packed(1996, 3, 15, 13, 0, 0) },
    { "Hour11Pm", 3, 15, 1996, 11, 0, 0, 1, std::nullopt, Packed(1996, 3, 15, 23, 0, 0) },
    { "Hour11Am", 3, 15, 1996, 11, 0, 0, 0, std::nullopt, Packed(1996, 3, 15, 11, 0, 0) },
    { "PmFlagOtherThanOneIsPm", 3, 15, 1996, 2, 30, 0, 2, std::nullopt, Packed(1996, 3, 15, 14, 30, 0) },
    { "Second59IsStoredAs29Units", 3, 15, 1996, 2, 30, 59, 1, std::nullopt,
        DosDateTime { (14 << 11) | (30 << 5) | 29, PackDosDate(1996, 3, 15) } },
    { "Feb29InLeapYear", 2, 29, 1996, 9, 0, 0, 0, std::nullopt, Packed(1996, 2, 29, 9, 0, 0) },
    { "Feb29In2000", 2, 29, 2000, 9, 0, 0, 0, std::nullopt, Packed(2000, 2, 29, 9, 0, 0) },
    { "Feb29InCommonYear", 2, 29, 1997, 9, 0, 0, 0, Refusal { "17:29", StampField::Day } },
    { "Feb31", 2, 31, 1996, 9, 0, 0, 0, Refusal { "17:31", StampField::Day } },
    { "Apr31", 4, 31, 1996, 9, 0, 0, 0, Refusal { "17:31", StampField::Day } },
    { "Dec31", 12, 31, 1996, 9, 0, 0, 0, std::nullopt, Packed(1996, 12, 31, 9, 0, 0) },
    // The first failing check in field order is the one reported.
    { "MonthBeforeDay", 13, 32, 1996, 1, 0, 0, 0, Refusal { "16:13", StampField::Month } },
    { "YearBeforeCalendar", 2, 31, 2100, 1, 0, 0, 0, Refusal { "18:2100", StampField::Year } },
    { "CalendarBeforeHour", 2, 30, 1996, 13, 0, 0, 0, Refusal { "17:30", StampField::Day } },
    { "HourBeforeSecond", 1, 1, 1996, 0, 0, 60, 0, Refusal { "19:0", StampField::Hour } },
};

class ValidateAndPackTest : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidateAndPackTest, ChecksInOrderAndPacks)
{
    const ValidationCase& c = GetParam();
    FakeMainWindow window;
    StampTime stamp;
    stamp.StampMonth = c.month;
    stamp.StampDay = c.day;
    stamp.StampYear = c.year;
    stamp.StampHour = c.hour;
    stamp.StampMinute = c.minute;
    stamp.StampSecond = c.second;
    stamp.StampPM = c.pm;
    const DosDateTime before { 0x1234, 0x5678 };
    stamp.StampDateTime = before;

    StampCheck check = ValidateAndPack(stamp, window.controls, window.messages);

    if (c.refusal) {
        EXPECT_EQ(check, StampCheck::Refused);
        EXPECT_EQ(window.Shown(), std::vector<std::string> { c.refusal->message });
        EXPECT_EQ(window.controls.undone, std::vector<StampField> { c.refusal->field });
        EXPECT_EQ(stamp.StampDateTime, before);
    } else {
        EXPECT_EQ(check, StampCheck::Valid);
        EXPECT_TRUE(window.Shown().empty());
        EXPECT_TRUE(window.controls.undone.empty());
        EXPECT_EQ(stamp.StampDateTime.date, c.packed.date);
        EXPECT_EQ(stamp.StampDateTime.time, c.packed.time);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ValidateAndPackTest, ::testing::ValuesIn(Cases),
    [](const auto& info) { return std::string(info.param.name); });

}
}
