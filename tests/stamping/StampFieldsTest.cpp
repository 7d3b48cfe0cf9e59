#include "stamping/StampFields.h"
#include "tests/support/Fakes.h"
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

TEST(ReadStampFields, EachFieldGoesToItsValue)
{
    FakeStampControls controls;
    controls.text = { { StampField::Month, "3" }, { StampField::Day, "15" }, { StampField::Year, "1996" },
        { StampField::Hour, "2" }, { StampField::Minute, "30" }, { StampField::Second, "7" } };
    StampTime stamp;
    ReadStampFields(stamp, controls);
    EXPECT_EQ(stamp.StampMonth, 3);
    EXPECT_EQ(stamp.StampDay, 15);
    EXPECT_EQ(stamp.StampYear, 1996);
    EXPECT_EQ(stamp.StampHour, 2);
    EXPECT_EQ(stamp.StampMinute, 30);
    EXPECT_EQ(stamp.StampSecond, 7);
}

TEST(ReadStampFields, TextThatIsNoUnsignedNumberReadsAsZero)
{
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {
        { "12", 12 },
        { "07", 7 },
        { " 5 ", 5 },
        { "", 0 },
        { "ab", 0 },
        { "1x", 0 },
        { "-3", 0 },
        { "+3", 0 },
        { "1 2", 0 },
        { "32767", 32767 },
        { "40000", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        FakeStampControls controls;
        controls.text[StampField::Minute] = c.text;
        StampTime stamp;
        stamp.StampMinute = 99;
        ReadStampFields(stamp, controls);
        EXPECT_EQ(stamp.StampMinute, c.value);
    }
}

TEST(TakeSystemTime, TwelveHourClockFromTheSystemHour)
{
    const struct {
        int hour;
        int16_t stampHour;
        int16_t pm;
    } cases[] = { { 0, 12, 0 }, { 1, 1, 0 }, { 11, 11, 0 }, { 12, 12, 1 }, { 13, 1, 1 }, { 23, 11, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE("hour " + std::to_string(c.hour));
        FakeClock clock;
        clock.now = { 1996, 7, 4, c.hour, 45, 31, 99 };
        StampTime stamp;
        stamp.UseSettings = 1;
        stamp.UseSystemTime = 0;
        TakeSystemTime(stamp, clock);
        EXPECT_EQ(stamp.StampHour, c.stampHour);
        EXPECT_EQ(stamp.StampPM, c.pm);
        EXPECT_EQ(stamp.StampMonth, 7);
        EXPECT_EQ(stamp.StampDay, 4);
        EXPECT_EQ(stamp.StampYear, 1996);
        EXPECT_EQ(stamp.StampMinute, 45);
        EXPECT_EQ(stamp.StampSecond, 31);
        EXPECT_EQ(stamp.UseSettings, 0);
        EXPECT_EQ(stamp.UseSystemTime, 1);
    }
}

}
}
