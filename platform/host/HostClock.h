#pragma once
// The host's local date and time, to the hundredth of a second, as the DOS clock gave it.

#include <ctime>

namespace zarvo {

struct SystemDateTime {
    int year { 1980 };
    int month { 1 };
    int day { 1 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    int hundredths { 0 };
};

SystemDateTime ReadHostClock();
// The moment itself, exact.
timespec ReadHostMoment();

}
