#pragma once
// DOS date and time words from their parts, for expected values that read as a date.
#include "platform/DosDateTime.h"

namespace zarvo::test {

constexpr DosDateTime Words(int year, int month, int day, int hour, int minute, int second)
{
    return DosDateTime { PackDosTime(hour, minute, second), PackDosDate(year, month, day) };
}

}
