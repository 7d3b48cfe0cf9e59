#include "DateSources.h"

namespace zarvo {

namespace {

StampSkip OutOfRange(const StampCandidate& file)
{
    return StampSkip { msg::NewTimeOutOfRange, file.hostName };
}

}

Result<timespec, StampSkip> FixedMomentSource::MomentFor(const StampCandidate&)
{
    return m_moment;
}

Result<timespec, StampSkip> SequenceSource::MomentFor(const StampCandidate& file)
{
    const auto offset = m_step.Times(static_cast<int64_t>(file.order));
    const auto moment = offset ? Shifted(m_base, *offset) : std::nullopt;
    if (!moment)
        return OutOfRange(file);
    return *moment;
}

SourceAnswer ReferenceSource::NewTimes(const StampCandidate&, StampedTimes)
{
    return m_reference;
}

SourceAnswer ShiftSource::NewTimes(const StampCandidate& file, StampedTimes times)
{
    // Only a time that is set can be out of range.
    FileTimes moved = file.old;
    for (auto [sets, time] :
        { std::pair { SetsModified(times), &moved.modified }, std::pair { SetsAccessed(times), &moved.accessed } }) {
        if (!sets)
            continue;
        const auto shifted = Shifted(*time, m_offset);
        if (!shifted)
            return OutOfRange(file);
        *time = *shifted;
    }
    return moved;
}

}
