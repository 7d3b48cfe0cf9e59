#pragma once
// A stamp worked out whole before any file is touched: every selected file in list order, with
// the times it has and the times it is to have, or why it is skipped. A dry run prints it, the
// window previews it, the journal records its old times; applying it sets each file's times
// exactly, through the directory read.
#include "DateSource.h"
#include "StampPlanTypes.h"
#include "catalogue/CommandContext.h"
#include "platform/host/DosResult.h"
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarvo {

struct PlannedStamp {
    StampCandidate file;
    // The times it is to have (the ones not set as they are), or why it is left alone.
    Result<FileTimes, StampSkip> planned { StampSkip {} };

    bool Skipped() const { return !planned.ok(); }
};

struct StampPlan {
    StampedTimes times { StampedTimes::Modified };
    std::vector<PlannedStamp> files; // in list order
};

// The selected entries of the listing, in list order, each found in the directory read by the
// name the list shows (FindShownName), with its exact times.
std::vector<StampCandidate> SelectedCandidates(const CommandContext& context);

// The whole plan: the source asked once for each candidate, in order. A candidate no longer in
// the directory read is skipped as a stamp of it fails (FileNotFound).
StampPlan PlanStamp(std::vector<StampCandidate> candidates, DateSource& source, StampedTimes times);

// The skip that stands for a host failure on the named file, as a stamp reports it.
StampSkip SkipForFailure(DosError error, std::string_view name);

// What applying the plan did to each file, in the plan's order.
struct AppliedStamp {
    const PlannedStamp* planned;
    // Skipped by the plan: not tried; else the file's status.
    std::optional<DosStatus> status;
};

// Sets the planned times of every file not skipped, one by one through the snapshot (only the
// times the plan sets); a failure is recorded and the rest go on. One run of the change journal:
// nullopt when it could not be recorded (said), and then nothing is set.
std::optional<std::vector<AppliedStamp>> ApplyStampPlan(
    const StampPlan& plan, DirectorySnapshot& snapshot, Messages& messages);

// What applying the plan would do, as far as can be told without changing anything: each file
// not skipped checked as it would be set (CheckTimesSettable).
std::vector<AppliedStamp> CheckStampPlan(const StampPlan& plan, const DirectorySnapshot& snapshot);

// The times of a planned file that the run sets, for the snapshot.
ExactTimes TimesToSet(StampedTimes times, const FileTimes& planned);

// Shows why a file is skipped.
void ShowSkip(Messages& messages, const StampSkip& skip);

// Why the file was (or would be) left alone, where it was: the plan skipped it, or setting its
// times failed.
std::optional<StampSkip> LeftAlone(const AppliedStamp& applied);

// Shows, in list order, why each file the plan skipped or applying it failed to stamp was left
// alone; true when every file was stamped.
bool ReportApplied(const std::vector<AppliedStamp>& applied, Messages& messages);

}
