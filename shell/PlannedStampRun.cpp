#include "PlannedStampRun.h"
#include "CommandHelp.h"
#include "catalogue/FailedScanReport.h"
#include "frontface/SystemClock.h"
#include "messages/MessageIds.h"
#include "stamping/DateSources.h"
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
    StampTime& stamp, ConsoleStampControls& controls, Messages& messages)
{
    switch (request.source) {
    case StampSource::Shift: return std::make_unique<ShiftSource>(*request.shift);
    case StampSource::Reference: return std::make_unique<ReferenceSource>(*reference);
    case StampSource::FromName:
        return request.namePattern ? std::make_unique<NameDateSource>(*request.namePattern)
                                   : std::make_unique<NameDateSource>();
    case StampSource::StampTime: break;
    }
    HostClock clock;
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

// One line a file on standard output, in list order; a skipped file's message as the real run
// shows it. True when every file would be stamped and every line was written.
bool PrintDryRun(const StampPlan& plan, Messages& messages)
{
    bool all = true;
    for (const PlannedStamp& planned : plan.files) {
        if (planned.Skipped()) {
            ShowSkip(messages, planned.planned.error());
            all = false;
            continue;
        }
        const std::string line = "would stamp " + planned.file.hostName + ": "
            + ChangeText(plan.times, planned.file.old, planned.planned.value()) + "\n";
        if (const auto written = WriteStandardOutput(line, "the dry run"); !written.ok()) {
            std::fprintf(stderr, "zarvo stamp: %s\n", written.error().c_str());
            return false;
        }
    }
    return all;
}

}

int RunPlannedStamp(const ParsedCommand& parsed, const StampRequest& request, const std::optional<FileTimes>& reference,
    ListedFiles& listed, StampTime& stamp, ConsoleStampControls& controls)
{
    Messages& messages = listed.MessageTexts();
    CommandContext& context = listed.Context();
    const bool scanned = listed.Scan(parsed.list).ok();
    // The stamp time is checked before the failed listing is reported, as the plain stamp does.
    const std::unique_ptr<DateSource> source = SourceOf(request, reference, stamp, controls, messages);
    if (!source)
        return 1;
    if (!scanned) {
        ReportFailedScan(context.scan, messages);
        return 1;
    }
    const Selection selection = listed.SelectOnly(request.files);
    const StampPlan plan
        = PlanStamp(SelectedCandidates(context), *source, request.times.value_or(StampedTimes::Modified));
    bool stamped = false;
    if (request.mode == RunMode::DryRun)
        stamped = PrintDryRun(plan, messages);
    else if (const auto applied = ApplyStampPlan(plan, context.snapshot, messages))
        stamped = ReportApplied(*applied, messages);
    else
        return 1; // not recorded, so nothing stamped: said why
    const bool selected = listed.ReportMissed(selection, msg::CannotStamp);
    return stamped && selected ? 0 : 1;
}

}
