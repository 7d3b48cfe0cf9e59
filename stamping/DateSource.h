#pragma once
// Where a stamp takes each file's new times from: a shift of its own, another file's, the date
// in its name, a step of a sequence, one fixed moment, the picture's own record. The plan asks
// its source once for every file, in list order, before anything is touched.
#include "StampPlanTypes.h"
#include "base/Result.h"
#include <ctime>

namespace zarvo {

// The new times of one file, or why it is skipped. Only the times the run sets are read.
using SourceAnswer = Result<FileTimes, StampSkip>;

class DateSource {
public:
    virtual ~DateSource() = default;
    // The file's new times; `times` says which of them the run sets (a source may refuse only
    // over a time that is set).
    virtual SourceAnswer NewTimes(const StampCandidate& file, StampedTimes times) = 0;
};

// A source that gives each file one moment, whichever of its times are set.
class MomentSource : public DateSource {
public:
    SourceAnswer NewTimes(const StampCandidate& file, StampedTimes times) final;
    virtual Result<timespec, StampSkip> MomentFor(const StampCandidate& file) = 0;
};

}
