/*
 * Checks the length DaysInMonth gives for a month against a table of ordinary months and of
 * Februaries under each leap year rule.
 */
#include "platform/dos/DosDateTime.h"
#include <gtest/gtest.h>
#include <string>

namespace zarvo {
namespace {

struct MonthCase {
    const char* label;
    int year, month, days;
};

class DaysInMonths : public testing::TestWithParam<MonthCase> {};

TEST_P(DaysInMonths, FollowTheCivilCalendar)
{
    EXPECT_EQ(DaysInMonth(GetParam().year, GetParam().month), GetParam().days);
}

// 2100 divides by 100 but not by 400, so its February has 28 days; 2000 divides by 400 and has 29.
INSTANTIATE_TEST_SUITE_P(Table, DaysInMonths,
    testing::Values(MonthCase { "January", 1980, 1, 31 }, MonthCase { "April", 1996, 4, 30 },
        MonthCase { "December", 2107, 12, 31 }, MonthCase { "FebruaryCommonYear", 1997, 2, 28 },
        MonthCase { "FebruaryLeapYear", 1996, 2, 29 }, MonthCase { "FebruaryCenturyNotLeap", 2100, 2, 28 },
        MonthCase { "FebruaryFourCenturiesLeap", 2000, 2, 29 }),
    [](const auto& info) { return std::string(info.param.label); });

}
}
