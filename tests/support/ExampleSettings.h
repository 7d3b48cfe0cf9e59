#pragma once
#include "settings/SettingsFormat.h"

namespace zarvo::test {

// 15 March 1996, 2:30:00 in the afternoon, "Use settings" chosen, *.exe;*.com, sorted by name.
inline StoredSettings ExampleSettings()
{
    StoredSettings s;
    s.sort = { 1, 0, 0, 0 };
    s.ViewAllFiles = 0;
    s.stamp.StampMonth = 3;
    s.stamp.StampDay = 15;
    s.stamp.StampYear = 1996;
    s.stamp.StampHour = 2;
    s.stamp.StampMinute = 30;
    s.stamp.StampSecond = 0;
    s.stamp.StampPM = 1;
    s.stamp.UseSettings = 1;
    s.stamp.UseSystemTime = 0;
    s.PatternList = "*.exe;*.com";
    return s;
}

}
