#pragma once
// The stamp time: six fields of a 12-hour time, the AM/PM flag, the radio choice, and the packed
// words the last check built.
#include "platform/dos/DosDateTime.h"
#include <cstdint>

namespace zarvo {

struct StampTime {
    int16_t StampMonth { 1 };
    int16_t StampDay { 1 };
    int16_t StampYear { 1980 };
    int16_t StampHour { 12 };
    int16_t StampMinute { 0 };
    int16_t StampSecond { 0 };
    int16_t StampPM { 0 }; // 0 AM; anything else counts as PM
    int16_t UseSettings { 0 };
    int16_t UseSystemTime { 1 };
    DosDateTime StampDateTime;
};

}
