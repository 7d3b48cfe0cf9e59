/*
 * Reads the realtime clock, split into local calendar fields or as the raw timespec.
 */
#include "HostClock.h"
#include <ctime>

namespace zarvo {

SystemDateTime ReadHostClock()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    SystemDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    // Cut down, not rounded: 999,999,999 ns gives 99, so the field never reaches 100.
    result.hundredths = static_cast<int>(now.tv_nsec / 10'000'000);
    return result;
}

timespec ReadHostMoment()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

}
