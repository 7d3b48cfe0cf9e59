#pragma once
// The delete pass of a move: the source of each completed copy deleted, and only while it is
// still the file that was copied. One that changed meanwhile is kept and named; one that cannot
// be deleted is named, and the pass ends by saying where they stayed.
#include "CopyEngine.h"
#include "catalogue/CommandContext.h"
#include <vector>

namespace zarvo {

enum class MovedSourcesOutcome {
    AllDeleted,
    SomeKept, // each kept source was reported
};

// With `dryRun`, what each delete would meet before it removes a name, and nothing deleted.
MovedSourcesOutcome DeleteMovedSources(
    const std::vector<CopiedSource>& copied, CommandContext& context, DryRunReport* dryRun = nullptr);

}
