#include "PlannedStampRun.h"
#include "NameList.h"
#include "CommandHelp.h"
#include "catalogue/FailedScanReport.h"
#include "frontface/SystemClock.h"
#include "messages/MessageIds.h"
#include "stamping/DateSources.h"
#include "stamping/PictureDate.h"
#include "stamping/PictureDateSource.h"
#include "stamping/StampPlan.h"
#include "stamping/StampPlanText.h"
#include "stamping/StampRun.h"
#include <cstdio>
#include <memory>

namespace zarvo {

namespace {

// The moment the stamp time names. Only a dry run of the plain stamp comes here without
// --times or --sequence: it shows the moment the plain stamp sets, the packed words' (whole
// seconds halved); the others set the time to the second.
std::optional<timespec> StampMoment(const StampRequest& request, const StampTime& stamp, const CivilTime& local)
{
    const bool asWords = !request.times && !request.sequence;
    const DosResult<time_t> moment = asWords ? HostTimeFromDosDateTime(stamp.StampDateTime) : LocalMomentOf(local);
    if (!moment.ok())
        return std::nullopt; // checked already: the time exists
    return timespec { moment.value(), 0 };
}

// The source of the request; nullptr where the stamp time was refused (its message shown).
std::unique_ptr<DateSource> SourceOf(const StampRequest& request, const std::optional<FileTimes>& reference,
    const DirectorySnapshot& snapshot, StampTime& stamp, ConsoleStampControls& controls, const SystemClock& clock,
    Messages& messages)
{
    switch (request.source) {
    case StampSource::Shift:
        return std::make_unique<ShiftSource>(*request.shift);
    case StampSource::Reference:
        return std::make_unique<ReferenceSource>(*reference);
    case StampSource::FromName:
        return request.namePattern ? std::make_unique<NameDateSource>(*request.namePattern)
                                   : std::make_unique<NameDateSource>();
    case StampSource::FromExif:
        // Without the reader no file could be read: said once, not once a file.
        if (!LoadPictureReader().ok()) {
            messages.ShowMessage(msg::PictureReaderMissing, PictureReaderPath());
            return nullptr;
        }
        return std::make_unique<PictureDateSource>(snapshot);
    case StampSource::StampTime:
        break;
    }
    const auto checked = CheckedStampTime(stamp, controls, clock, messages);
    if (!checked.ok())
        return nullptr;
    const auto moment = StampMoment(request, stamp, checked.value());
    if (!moment)
        return nullptr;
    if (request.sequence)
        return std::make_unique<SequenceSource>(*moment, *request.sequence);
    return std::make_unique<FixedMomentSource>(*moment);
}

// One line a file on standard output, in list order; a file the run would leave alone gets the
// message the run would show. True when every file would be stamped and every line was written.
bool PrintDryRun(const StampPlan& plan, ListedFiles& listed)
{
    const DirectorySnapshot& snapshot = listed.Context().snapshot;
    Messages& messages = listed.MessageTexts();
    bool all = true;
    for (const AppliedStamp& would : CheckStampPlan(plan, snapshot)) {
        if (const auto skip = LeftAlone(would)) {
            ShowSkip(messages, *skip);
            all = false;
            continue;
        }
        const PlannedStamp& planned = *would.planned;
        const std::string line = "would stamp " + planned.file.hostName + ": "
            + ChangeText(plan.times, planned.file.old, planned.planned.value()) + "\n";
        if (const auto written = listed.Print(line, "the dry run"); !written.ok()) {
            std::fprintf(stderr, "zarvo stamp: %s\n", written.error().c_str());
            return false;
        }
    }
    return all;
}

// Under --verbose, each file the plan stamped, in list order.
void SayStamped(const StampPlan& plan, const std::vector<AppliedStamp>& applied, ListedFiles& listed)
{
    if (ConsoleDone* done = listed.Done())
        for (const AppliedStamp& file : applied)
            if (!LeftAlone(file)) {
                const PlannedStamp& planned = *file.planned;
                done->Stamped(planned.file.hostName, ChangeText(plan.times, planned.file.old, planned.planned.value()));
            }
}

}

int RunPlannedStamp(const ListOptions& options, const StampRequest& request, const std::optional<FileTimes>& reference,
    ListedFiles& listed, StampTime& stamp, ConsoleStampControls& controls, const SystemClock& clock)
{
    Messages& messages = listed.MessageTexts();
    CommandContext& context = listed.Context();
    const bool scanned = listed.Scan(options).ok();
    // The stamp time is checked before the failed listing is reported, as the plain stamp does.
    const std::unique_ptr<DateSource> source
        = SourceOf(request, reference, context.snapshot, stamp, controls, clock, messages);
    if (!source)
        return 1;
    if (!scanned) {
        ReportFailedScan(context.scan, messages);
        return 1;
    }
    const Selection selection = listed.SelectOnly(FilesToSelect(options, request.files));
    const StampPlan plan
        = PlanStamp(SelectedCandidates(context), *source, request.times.value_or(StampedTimes::Modified));
    bool stamped = false;
    if (request.mode == RunMode::DryRun)
        stamped = PrintDryRun(plan, listed);
    else if (const auto applied = ApplyStampPlan(plan, context.snapshot, messages)) {
        SayStamped(plan, *applied, listed);
        stamped = ReportApplied(*applied, messages);
    } else
        return 1; // not recorded, so nothing stamped: said why
    const bool selected = listed.ReportMissed(selection, msg::CannotStamp);
    return stamped && selected ? 0 : 1;
}

}
