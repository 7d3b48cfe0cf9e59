#pragma once
// What zarvo stamp's options ask for, worked out before anything is touched, and the stamp
// controls set from it as the user would set them.
#include "FileSelection.h"
#include "ListOptions.h"
#include "messages/MessageIds.h"
#include "base/Result.h"
#include "stamping/NameDate.h"
#include "stamping/StampControls.h"
#include "stamping/StampPlanTypes.h"
#include "stamping/TimeOffset.h"
#include "stamping/StampTime.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// A typed field that no stamp can take: the field's message, and its text as typed.
struct RefusedField {
    MessageId message;
    std::string typed;
};

// Where the new times come from: the stamp time (typed, the clock's, or a settings file's),
// or one of the sources that give each file its own.
enum class StampSource { StampTime, Shift, Reference, FromName, FromExif };

// A dry run prints what would change and changes nothing.
enum class RunMode { Change, DryRun };

// What the options ask for, worked out before anything is touched.
struct StampRequest {
    StampSource source { StampSource::StampTime };
    std::optional<TimeOffset> shift;
    std::optional<std::string> reference; // the file as typed
    std::optional<NamePattern> namePattern; // none: the common forms
    std::optional<TimeOffset> sequence; // the step
    std::optional<StampedTimes> times; // as --times named them
    RunMode mode { RunMode::Change };

    std::optional<std::string> settingsFile;
    std::optional<std::vector<std::string>> date; // month, day, year as typed
    std::optional<std::vector<std::string>> time; // hour, minute, second as typed
    std::optional<int16_t> pm;
    bool now { false };
    FileMasks files;
    // The first --time field that is not a whole number, or a 24-hour hour above 23: refused as
    // the fields refuse a value out of range (the fields read anything else as 0, a valid minute).
    std::optional<RefusedField> refused;
};

// Whether the run sets times exactly through a plan: a source but the stamp time, a sequence,
// --times, or a dry run. Otherwise the stamp time is set as the fields set it.
bool SetsExactly(const StampRequest& request);

// The request when the options make one stamp; else the fault, in one line.
Result<StampRequest, std::string> ReadRequest(const ParsedCommand& parsed);

// The options typed after (or instead of) a settings file, as the user would set the controls.
void ApplyTypedTime(const StampRequest& request, StampTime& stamp, StampControls& controls);

}
