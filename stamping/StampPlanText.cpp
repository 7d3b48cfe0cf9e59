#include "StampPlanText.h"
#include "platform/dos/ExactTimeText.h"

namespace zarvo {

namespace {

std::string Joined(StampedTimes set, const std::string& modified, const std::string& accessed)
{
    switch (set) {
    case StampedTimes::Modified:
        return modified;
    case StampedTimes::Accessed:
        return "accessed " + accessed;
    case StampedTimes::Both:
        return modified + ", accessed " + accessed;
    }
    return modified;
}

}

std::string SetTimesText(StampedTimes set, const FileTimes& times)
{
    return Joined(set, ExactLocalTimeText(times.modified), ExactLocalTimeText(times.accessed));
}

std::string ChangeText(StampedTimes set, const FileTimes& old, const FileTimes& planned)
{
    const auto change
        = [](timespec from, timespec to) { return ExactLocalTimeText(from) + " -> " + ExactLocalTimeText(to); };
    return Joined(set, change(old.modified, planned.modified), change(old.accessed, planned.accessed));
}

}
