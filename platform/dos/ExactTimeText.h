#pragma once
// A moment as the lines that name an exact time show it: local date and time to the nanosecond,
// with the zone's offset at that moment, so that two lines never read alike for two moments.
#include <ctime>
#include <string>

namespace zarvo {

// "2024-03-15 10:15:00.123456789 +01:00"
std::string ExactLocalTimeText(timespec moment);
// The same moment in ISO 8601: "2024-03-15T10:15:00.123456789+01:00"
std::string Iso8601LocalTimeText(timespec moment);

}
