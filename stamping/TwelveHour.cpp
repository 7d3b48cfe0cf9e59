/*
 * Converts between the clocks by treating 12 as the zero of its half: 0 and 12 both leave
 * remainder 0.
 */
#include "TwelveHour.h"

namespace zarvo {

TwelveHour Hour12(int hour24)
{
    const HalfDay half = hour24 >= 12 ? HalfDay::Pm : HalfDay::Am;
    const int hour = hour24 % 12;
    return { hour == 0 ? 12 : hour, half };
}

int Hour24(int hour12, HalfDay half)
{
    const int hour = hour12 == 12 ? 0 : hour12;
    return half == HalfDay::Pm ? hour + 12 : hour;
}

}
