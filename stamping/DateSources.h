#pragma once
// The date sources that need nothing of the file but its place and its own times: one moment
// for every file, a sequence of moments in list order, another file's times, a shift.
#include "DateSource.h"
#include "TimeOffset.h"

namespace zarvo {

// Every file gets the same moment (--date/--time or --now, set exactly).
class FixedMomentSource final : public MomentSource {
public:
    explicit FixedMomentSource(timespec moment)
        : m_moment(moment)
    {
    }
    Result<timespec, StampSkip> MomentFor(const StampCandidate& file) override;

private:
    timespec m_moment;
};

// The files in list order get base, base + step, base + 2 step, ...; a step past what a time
// can hold skips its file (NewTimeOutOfRange).
class SequenceSource final : public MomentSource {
public:
    SequenceSource(timespec base, TimeOffset step)
        : m_base(base)
        , m_step(step)
    {
    }
    Result<timespec, StampSkip> MomentFor(const StampCandidate& file) override;

private:
    timespec m_base;
    TimeOffset m_step;
};

// Every file gets another file's times: its modification time, its access time.
class ReferenceSource final : public DateSource {
public:
    explicit ReferenceSource(FileTimes reference)
        : m_reference(reference)
    {
    }
    SourceAnswer NewTimes(const StampCandidate& file, StampedTimes times) override;

private:
    FileTimes m_reference;
};

// Each time set is the file's own, moved by the offset; a file whose moved time is past what a
// time can hold is skipped (NewTimeOutOfRange).
class ShiftSource final : public DateSource {
public:
    explicit ShiftSource(TimeOffset offset)
        : m_offset(offset)
    {
    }
    SourceAnswer NewTimes(const StampCandidate& file, StampedTimes times) override;

private:
    TimeOffset m_offset;
};

}
