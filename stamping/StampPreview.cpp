#include "StampPreview.h"
#include "StampPlanText.h"
#include "catalogue/FailedScanReport.h"

namespace zarvo {

namespace {

std::string RowName(const StampCandidate& file, NameForm names)
{
    if (names == NameForm::Host && !file.hostName.empty())
        return file.hostName;
    std::string shown = file.shownName;
    LowerCaseAscii(shown);
    return shown;
}

}

std::vector<PreviewRow> PreviewRowsOf(const StampPlan& plan, NameForm names, const Messages& messages)
{
    std::vector<PreviewRow> rows;
    rows.reserve(plan.files.size());
    for (const PlannedStamp& planned : plan.files) {
        PreviewRow row { RowName(planned.file, names), SetTimesText(plan.times, planned.file.old), {}, {} };
        if (planned.Skipped()) {
            const StampSkip& skip = planned.planned.error();
            row.note = messages.ShowText(skip.message, skip.argument);
        } else {
            row.after = SetTimesText(plan.times, planned.planned.value());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

PreviewedStamp PreviewAndStamp(
    std::string_view title, DateSource& source, CommandContext& context, ChangePreview& preview)
{
    if (context.scan.state == ScanState::Failed) {
        ReportFailedScan(context.scan, context.messages);
        return PreviewedStamp::ScanFailed;
    }
    context.cursor.ShowWaitCursor();
    const StampPlan plan = PlanStamp(SelectedCandidates(context), source, StampedTimes::Modified);
    context.cursor.ShowArrowCursor();
    if (plan.files.empty())
        return PreviewedStamp::NothingSelected;
    if (preview.Confirm(std::string(title), PreviewRowsOf(plan, context.names, context.messages))
        != PreviewAnswer::Apply)
        return PreviewedStamp::Cancelled;
    context.cursor.ShowWaitCursor();
    std::optional<std::vector<AppliedStamp>> applied = ApplyStampPlan(plan, context.snapshot, context.messages);
    context.cursor.ShowArrowCursor();
    if (!applied)
        return PreviewedStamp::NotRecorded; // nothing stamped: the journal said why
    std::vector<AppliedStamp>& tried = *applied;
    // The files the plan left were named in the preview; only what failed now is said again.
    std::erase_if(tried, [](const AppliedStamp& one) { return !one.status.has_value(); });
    const bool all = ReportApplied(tried, context.messages);
    context.refresh.RequestRefresh();
    return all ? PreviewedStamp::Stamped : PreviewedStamp::SomeFailed;
}

}
