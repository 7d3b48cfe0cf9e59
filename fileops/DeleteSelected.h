#pragma once
// The delete pass: the files of the given entries deleted, read-only, hidden and system ones
// included. The Delete command runs it after its question (a Move has its own pass, MovedSources).
#include "catalogue/CommandContext.h"
#include "frontface/DryRunReport.h"
#include <vector>

namespace zarvo {

enum class DeleteOutcome {
    Deleted, // every file is gone
    SomeFailed, // each file that stayed was reported, its attributes as they were
};

// With `dryRun`, each file that would be deleted is said there, and none is.
DeleteOutcome DeleteSelected(
    const std::vector<int>& positions, CommandContext& context, DryRunReport* dryRun = nullptr);

}
