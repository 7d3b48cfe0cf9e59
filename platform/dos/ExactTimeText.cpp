/*
 * Formats a moment as local time with nanoseconds and zone offset; both public forms share one
 * formatter and differ only in their separators.
 */
#include "ExactTimeText.h"
#include <cstdio>
#include <cstdlib>

namespace zarvo {

namespace {

// `dateTime` between the date and the time, `zone` before the offset.
std::string LocalTimeText(timespec moment, char dateTime, const char* zone)
{
    struct tm local {};
    // A moment that has no calendar form is shown as raw seconds and nanoseconds.
    if (!localtime_r(&moment.tv_sec, &local))
        return std::to_string(moment.tv_sec) + "." + std::to_string(moment.tv_nsec) + " s";
    const long offset = local.tm_gmtoff;
    // The sign is printed apart: -12600 seconds gives 210 minutes, shown as "-03:30".
    const long minutes = std::labs(offset) / 60;
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d.%09ld%s%c%02ld:%02ld", local.tm_year + 1900,
        local.tm_mon + 1, local.tm_mday, dateTime, local.tm_hour, local.tm_min, local.tm_sec, moment.tv_nsec, zone,
        offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

}

std::string ExactLocalTimeText(timespec moment)
{
    return LocalTimeText(moment, ' ', " ");
}

std::string Iso8601LocalTimeText(timespec moment)
{
    return LocalTimeText(moment, 'T', "");
}

}
