#include "stamping/TwelveHour.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(TwelveHour, BothWaysAroundMidnightAndNoon)
{
    struct Case {
        int hour24;
        int hour12;
        HalfDay half;
    };
    const Case cases[] = {
        { 0, 12, HalfDay::Am },
        { 1, 1, HalfDay::Am },
        { 11, 11, HalfDay::Am },
        { 12, 12, HalfDay::Pm },
        { 13, 1, HalfDay::Pm },
        { 23, 11, HalfDay::Pm },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour24);
        const TwelveHour twelve = Hour12(c.hour24);
        EXPECT_EQ(twelve.hour, c.hour12);
        EXPECT_EQ(twelve.half, c.half);
        EXPECT_EQ(Hour24(c.hour12, c.half), c.hour24);
    }
}

}
}
