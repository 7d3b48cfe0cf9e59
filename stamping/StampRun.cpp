#include "StampRun.h"
#include "StampFields.h"
#include "TwelveHour.h"
#include "catalogue/FailedScanReport.h"
#include "platform/dos/DosDateTime.h"
#include "catalogue/EntryRefusal.h"
#include "journal/JournaledRun.h"
#include "messages/MessageIds.h"
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

namespace {

struct FieldFailure {
    MessageId message;
    int16_t value;
    StampField field;
};

struct RangeCheck {
    int16_t StampTime::*member;
    int16_t min;
    int16_t max;
    MessageId message;
    StampField field;
};

constexpr RangeCheck MonthCheck { &StampTime::StampMonth, 1, 12, msg::MonthOutOfRange, StampField::Month };
constexpr RangeCheck DayCheck { &StampTime::StampDay, 1, 31, msg::DayOutOfRange, StampField::Day };
constexpr RangeCheck YearCheck { &StampTime::StampYear, 1980, 2099, msg::YearOutOfRange, StampField::Year };
constexpr std::array<RangeCheck, 3> TimeChecks { {
    { &StampTime::StampHour, 1, 12, msg::HourOutOfRange, StampField::Hour },
    // A negative minute or second (only a hand-edited settings file holds one) would pack as
    // another valid value, so it is refused like one above 59.
    { &StampTime::StampMinute, 0, 59, msg::MinuteOutOfRange, StampField::Minute },
    { &StampTime::StampSecond, 0, 59, msg::SecondOutOfRange, StampField::Second },
} };

std::optional<FieldFailure> Check(const StampTime& stamp, const RangeCheck& check)
{
    int16_t value = stamp.*check.member;
    if (value < check.min || value > check.max)
        return FieldFailure { check.message, value, check.field };
    return std::nullopt;
}

std::optional<FieldFailure> FirstFailure(const StampTime& stamp)
{
    for (const auto& check : { MonthCheck, DayCheck, YearCheck }) {
        if (auto failure = Check(stamp, check))
            return failure;
    }
    // 31 April would otherwise become 1 May on the host: the day is refused instead.
    if (stamp.StampDay > DaysInMonth(stamp.StampYear, stamp.StampMonth))
        return FieldFailure { msg::DayOutOfRange, stamp.StampDay, StampField::Day };
    for (const auto& check : TimeChecks) {
        if (auto failure = Check(stamp, check))
            return failure;
    }
    return std::nullopt;
}

int Hour24(const StampTime& stamp)
{
    // Anything but 0 counts as PM.
    return zarvo::Hour24(stamp.StampHour, stamp.StampPM != 0 ? HalfDay::Pm : HalfDay::Am);
}

// The date and time as the fields give them: "3-29-2026 2:30:00 AM".
std::string EnteredDateTime(const StampTime& stamp)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d:%02d %s", stamp.StampMonth, stamp.StampDay, stamp.StampYear,
        stamp.StampHour, stamp.StampMinute, stamp.StampSecond, stamp.StampPM ? "PM" : "AM");
    return text;
}

// Words valid in every field may still name a local time that the clocks skip: refused once,
// before any file is touched.
StampCheck CheckTimeExists(const StampTime& stamp, Messages& messages)
{
    if (HostTimeFromDosDateTime(stamp.StampDateTime).ok())
        return StampCheck::Valid;
    messages.ShowMessage(msg::SkippedLocalTime, EnteredDateTime(stamp));
    return StampCheck::Refused;
}

std::optional<JournaledRun> RecordStampRun(
    std::span<const SnapshotEntry* const> files, DosDateTime words, CommandContext& context)
{
    const auto moment = HostTimeFromDosDateTime(words);
    std::vector<PlannedChange> planned;
    for (const SnapshotEntry* file : files)
        planned.push_back({ file, moment.ok() ? std::optional(timespec { moment.value(), 0 }) : std::nullopt, {}, {} });
    return JournaledRun::Begin("stamp", context.snapshot, planned, context.messages);
}

}

Result<CivilTime, StampOutcome> CheckedStampTime(
    StampTime& stamp, StampControls& controls, const SystemClock& clock, Messages& messages)
{
    const int16_t rememberedPM = stamp.StampPM;
    if (controls.IsChecked(StampRadio::UseSettings))
        ReadStampFields(stamp, controls);
    else
        TakeSystemTime(stamp, clock);
    Result<CivilTime, StampOutcome> checked = StampOutcome::FieldRefused;
    if (ValidateAndPack(stamp, controls, messages) == StampCheck::Valid) {
        if (CheckTimeExists(stamp, messages) == StampCheck::Valid)
            checked = CivilTime { stamp.StampYear, stamp.StampMonth, stamp.StampDay, Hour24(stamp), stamp.StampMinute,
                stamp.StampSecond };
        else
            checked = StampOutcome::TimeRefused;
    }
    stamp.StampPM = rememberedPM;
    return checked;
}

StampOutcome StampCommand(StampTime& stamp, StampControls& controls, const SystemClock& clock, CommandContext& context)
{
    const auto checked = CheckedStampTime(stamp, controls, clock, context.messages);
    if (!checked.ok())
        return checked.error();
    return StampSelected(stamp, context);
}

StampCheck ValidateAndPack(StampTime& stamp, StampControls& controls, Messages& messages)
{
    if (auto failure = FirstFailure(stamp)) {
        messages.ShowMessage(failure->message, RefusedValueText(controls, failure->field, failure->value));
        RevertField(controls, failure->field);
        return StampCheck::Refused;
    }
    stamp.StampDateTime.date = PackDosDate(stamp.StampYear, stamp.StampMonth, stamp.StampDay);
    stamp.StampDateTime.time = PackDosTime(Hour24(stamp), stamp.StampMinute, stamp.StampSecond);
    return StampCheck::Valid;
}

void RevertField(StampControls& controls, StampField field)
{
    controls.UndoAndFocus(field);
}

namespace {

// The file as stamped: its time was `was`, it is now the moment the packed words name.
void SayStamped(const SnapshotEntry& file, timespec was, const StampTime& stamp, CommandContext& context)
{
    if (!context.done)
        return;
    if (const DosResult<time_t> now = HostTimeFromDosDateTime(stamp.StampDateTime); now.ok())
        context.done->Dated(DatedBy::Stamp, file.hostName, was, { now.value(), 0 });
}

}

StampOutcome StampSelected(const StampTime& stamp, CommandContext& context)
{
    if (context.scan.state == ScanState::Failed) {
        ReportFailedScan(context.scan, context.messages);
        return StampOutcome::ScanFailed;
    }
    std::vector<int> positions = context.list.SelectedPositions();
    if (positions.empty())
        return StampOutcome::Stamped;
    context.cursor.ShowWaitCursor();
    context.status.SetFieldText(StatusField::Totals, "Stamping...");
    int caret = context.list.CaretIndex();
    // Each file as the list shows it: by its shown name in the directory it was listed from.
    std::vector<std::string> names;
    std::vector<const SnapshotEntry*> files;
    for (int position : positions) {
        if (position < 0 || position >= context.table.Count())
            continue;
        const FileEntry& entry = context.table[static_cast<size_t>(position)];
        names.emplace_back(entry.Name, strnlen(entry.Name, sizeof entry.Name));
        files.push_back(context.snapshot.FindShownName(names.back()));
    }
    auto run = RecordStampRun(files, stamp.StampDateTime, context);
    if (!run) {
        context.list.SetCaretIndex(caret);
        return StampOutcome::NotRecorded;
    }
    // A file the journal could not record is not changed, for the reason it could not be read.
    std::vector<DosStatus> unrecorded;
    for (const SnapshotEntry*& file : files) {
        unrecorded.push_back(run->Recorded(file));
        file = unrecorded.back().ok() ? file : nullptr;
    }
    std::vector<timespec> was;
    for (const SnapshotEntry* file : files)
        was.push_back(file ? timespec { file->modified, file->modifiedNanoseconds } : timespec {});
    std::vector<DosStatus> stamped = context.snapshot.SetLastWritten(files, stamp.StampDateTime);
    for (size_t i = 0; i < stamped.size(); ++i)
        if (!unrecorded[i].ok())
            stamped[i] = unrecorded[i];
    StampOutcome outcome = StampOutcome::Stamped;
    std::vector<const SnapshotEntry*> written;
    for (size_t i = 0; i < names.size(); ++i) {
        if (stamped[i].ok()) {
            written.push_back(files[i]);
            SayStamped(*files[i], was[i], stamp, context);
        } else {
            ShowFailure(context.messages, stamped[i].error(), msg::CannotStamp, names[i]);
            outcome = StampOutcome::FilesFailed;
        }
    }
    run->Finish(written, context.messages);
    context.refresh.RequestRefresh();
    context.list.SetCaretIndex(caret);
    return outcome;
}

}
