#pragma once
// The stamp that sets times exactly: the plan worked out whole from the request's date source,
// then printed (a dry run) or applied file by file.
#include "ConsoleStampControls.h"
#include "ListedFiles.h"
#include "StampRequest.h"
#include "stamping/StampPlanTypes.h"
#include "stamping/StampTime.h"
#include <optional>

namespace zarvo {

// The directory is entered and the settings and typed time applied; `reference` holds the
// reference file's times where the request names one. The exit status: 0 when every file was
// (or would be) stamped and every operand reached what it named, else 1.
int RunPlannedStamp(const ParsedCommand& parsed, const StampRequest& request, const std::optional<FileTimes>& reference,
    ListedFiles& listed, StampTime& stamp, ConsoleStampControls& controls);

}
