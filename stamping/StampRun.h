#pragma once
// The stamp button: check the stamp time, pack it, and stamp every selected entry with it.
#include "StampTime.h"
#include "base/Result.h"
#include "platform/dos/DosDateTime.h"
#include "catalogue/CommandContext.h"
#include "stamping/StampControls.h"
#include "frontface/SystemClock.h"

namespace zarvo {

enum class StampOutcome {
    Stamped, // every selected entry stamped (none selected included)
    FieldRefused, // a field failed its check: its message shown, nothing stamped
    FilesFailed, // some entries could not be stamped: each reported with message 22
    TimeRefused, // the time does not exist here (message 25): nothing stamped
    ScanFailed, // the list is not the whole directory (message 26): nothing stamped
    NotRecorded, // the change journal could not record the run (said): nothing stamped
};

enum class StampCheck { Valid, Refused };

// Stamp time from the fields when "Use settings" is checked, else from the clock; StampPM is
// as it was afterwards, whatever happened.
StampOutcome StampCommand(StampTime& stamp, StampControls& controls, const SystemClock& clock, CommandContext& context);

// The stamp time as StampCommand takes it (the fields or the clock) and checks it: its local date
// and time, to the second, with StampDateTime packed; else why it was refused (FieldRefused,
// TimeRefused), its message shown. StampPM is as it was afterwards.
Result<CivilTime, StampOutcome> CheckedStampTime(
    StampTime& stamp, StampControls& controls, const SystemClock& clock, Messages& messages);

// Checks the six fields in order; the first failure shows its message with the value and reverts
// its field. Valid: StampDateTime holds the packed words. Refused: StampDateTime unchanged.
StampCheck ValidateAndPack(StampTime& stamp, StampControls& controls, Messages& messages);

void RevertField(StampControls& controls, StampField field);

// Sets StampDateTime on the file of every selected entry, in list order, each reached through
// the snapshot by its shown name; one run of the change journal.
StampOutcome StampSelected(const StampTime& stamp, CommandContext& context);

}
