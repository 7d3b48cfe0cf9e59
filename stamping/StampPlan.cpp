#include "StampPlan.h"
#include "journal/JournaledRun.h"
#include "catalogue/EntryRefusal.h"
#include <cstring>

namespace zarvo {

bool SetsModified(StampedTimes times)
{
    return times != StampedTimes::Accessed;
}

bool SetsAccessed(StampedTimes times)
{
    return times != StampedTimes::Modified;
}

SourceAnswer MomentSource::NewTimes(const StampCandidate& file, StampedTimes)
{
    const Result<timespec, StampSkip> moment = MomentFor(file);
    if (!moment.ok())
        return moment.error();
    return FileTimes { moment.value(), moment.value() };
}

std::vector<StampCandidate> SelectedCandidates(const CommandContext& context)
{
    std::vector<StampCandidate> candidates;
    for (int position : context.list.SelectedPositions()) {
        if (position < 0 || position >= context.table.Count())
            continue;
        const FileEntry& listed = context.table[static_cast<size_t>(position)];
        StampCandidate candidate;
        candidate.order = candidates.size();
        candidate.shownName.assign(listed.Name, strnlen(listed.Name, sizeof listed.Name));
        candidate.entry = context.snapshot.FindShownName(candidate.shownName);
        if (candidate.entry) {
            candidate.hostName = candidate.entry->hostName;
            candidate.old = { candidate.entry->Modified(), candidate.entry->accessed };
        }
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

StampSkip SkipForFailure(DosError error, std::string_view name)
{
    return StampSkip { RefusalMessage(error).value_or(msg::CannotStamp), std::string(name) };
}

StampPlan PlanStamp(std::vector<StampCandidate> candidates, DateSource& source, StampedTimes times)
{
    StampPlan plan;
    plan.times = times;
    plan.files.reserve(candidates.size());
    for (StampCandidate& candidate : candidates) {
        PlannedStamp planned { std::move(candidate) };
        const StampCandidate& file = planned.file;
        if (!file.entry) {
            planned.planned = SkipForFailure(DosError::FileNotFound, file.shownName);
        } else if (SourceAnswer answer = source.NewTimes(file, times); !answer.ok()) {
            planned.planned = answer.error();
        } else {
            // The times the run does not set stay as they are.
            FileTimes next = file.old;
            if (SetsModified(times))
                next.modified = answer.value().modified;
            if (SetsAccessed(times))
                next.accessed = answer.value().accessed;
            planned.planned = next;
        }
        plan.files.push_back(std::move(planned));
    }
    return plan;
}

ExactTimes TimesToSet(StampedTimes times, const FileTimes& planned)
{
    ExactTimes set;
    if (SetsModified(times))
        set.modified = planned.modified;
    if (SetsAccessed(times))
        set.accessed = planned.accessed;
    return set;
}

namespace {

// Each file not skipped, given to `set`, in the plan's order.
template <typename Set> std::vector<AppliedStamp> ForEachPlanned(const StampPlan& plan, const Set& set)
{
    std::vector<AppliedStamp> applied;
    applied.reserve(plan.files.size());
    for (const PlannedStamp& planned : plan.files) {
        AppliedStamp result { &planned, std::nullopt };
        if (!planned.Skipped())
            result.status = set(planned);
        applied.push_back(std::move(result));
    }
    return applied;
}

}

std::optional<std::vector<AppliedStamp>> ApplyStampPlan(
    const StampPlan& plan, DirectorySnapshot& snapshot, Messages& messages)
{
    std::vector<PlannedChange> changes;
    for (const PlannedStamp& planned : plan.files) {
        if (planned.Skipped())
            continue;
        const ExactTimes set = TimesToSet(plan.times, planned.planned.value());
        changes.push_back({ planned.file.entry, set.modified, set.accessed, std::nullopt });
    }
    auto run = JournaledRun::Begin("stamp", snapshot, changes, messages);
    if (!run)
        return std::nullopt;
    std::vector<const SnapshotEntry*> written;
    auto applied = ForEachPlanned(plan, [&](const PlannedStamp& planned) {
        // A file the journal could not record is not changed, for the reason it could not be read.
        DosStatus status = run->Recorded(planned.file.entry);
        if (status.ok())
            status = snapshot.SetTimesExactly(*planned.file.entry, TimesToSet(plan.times, planned.planned.value()));
        if (status.ok())
            written.push_back(planned.file.entry);
        return status;
    });
    run->Finish(written, messages);
    return applied;
}

std::vector<AppliedStamp> CheckStampPlan(const StampPlan& plan, const DirectorySnapshot& snapshot)
{
    return ForEachPlanned(
        plan, [&](const PlannedStamp& planned) { return snapshot.CheckTimesSettable(*planned.file.entry); });
}

void ShowSkip(Messages& messages, const StampSkip& skip)
{
    messages.ShowMessage(skip.message, skip.argument);
}

std::optional<StampSkip> LeftAlone(const AppliedStamp& applied)
{
    const PlannedStamp& planned = *applied.planned;
    if (planned.Skipped())
        return planned.planned.error();
    if (!applied.status->ok())
        return SkipForFailure(applied.status->error(), planned.file.hostName);
    return std::nullopt;
}

bool ReportApplied(const std::vector<AppliedStamp>& applied, Messages& messages)
{
    bool all = true;
    for (const AppliedStamp& one : applied) {
        if (const auto skip = LeftAlone(one)) {
            ShowSkip(messages, *skip);
            all = false;
        }
    }
    return all;
}

}
