#pragma once
// DOS date and time words: from their parts, for expected values that read as a date, and as a
// file reads now.
#include "platform/dos/DosDateTime.h"
#include "tests/support/DosHandles.h"
#include <gtest/gtest.h>
#include <string>

namespace zarvo::test {

constexpr DosDateTime Words(int year, int month, int day, int hour, int minute, int second)
{
    return DosDateTime { PackDosTime(hour, minute, second), PackDosDate(year, month, day) };
}

// The words a file reads as now, through the DOS services (a DOS name or path).
inline DosDateTime WordsOf(const std::string& name)
{
    auto handle = OpenFile(name, OpenAccess::Read);
    EXPECT_TRUE(handle.ok()) << name;
    if (!handle.ok())
        return {};
    auto words = GetFileDateTime(handle.value());
    EXPECT_TRUE(words.ok()) << name;
    EXPECT_TRUE(CloseFile(handle.value()).ok());
    return words.ok() ? words.value() : DosDateTime {};
}

}
