#pragma once
// The stamp's 12-hour clock beside the host's 24-hour one.
namespace zarvo {

enum class HalfDay { Am, Pm };

struct TwelveHour {
    int hour { 12 }; // 1 to 12
    HalfDay half { HalfDay::Am };
};

// 0 -> 12 AM, 11 -> 11 AM, 12 -> 12 PM, 23 -> 11 PM.
TwelveHour Hour12(int hour24);
// 12 AM -> 0, 12 PM -> 12, 1 PM -> 13.
int Hour24(int hour12, HalfDay half);

}
