#include "SettledTimes.h"
#include <algorithm>
#include <cstdint>

namespace zarvo {

namespace {

int64_t Nanoseconds(const timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The grain of the file system's times as far as these two show it: a power of ten of
// nanoseconds, or two seconds where they hold whole seconds (FAT keeps even seconds).
int64_t TimeGrain(const struct stat& st)
{
    int64_t grain = 1;
    while (grain < 1'000'000'000 && st.st_mtim.tv_nsec % (grain * 10) == 0 && st.st_ctim.tv_nsec % (grain * 10) == 0)
        grain *= 10;
    return grain == 1'000'000'000 ? 2'000'000'000 : grain;
}

int64_t ClockTick()
{
    static const int64_t tick = [] {
        timespec resolution {};
        return clock_getres(CLOCK_REALTIME_COARSE, &resolution) == 0 ? Nanoseconds(resolution) : 10'000'000;
    }();
    return tick;
}

}

// The kernel stamps a change with a clock that ticks coarsely, cut to the file system's grain, so
// a change made just after the look may carry the very times the look saw. Times that lie
// further back than that when the look began prove that any later change shows.
bool TimesSettledBefore(const struct stat& st, const timespec& looked)
{
    int64_t latest = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
    return latest + ClockTick() + TimeGrain(st) < Nanoseconds(looked);
}

}
