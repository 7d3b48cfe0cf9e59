/*
 * Puts back the values a journaled run changed, for files that still have what the run gave them.
 * A run is chosen from the journal, its directory is read anew, and each file concerned is
 * compared with the record to settle its fate. Writing begins only after all files have been
 * looked at and the preview, if there is one, has been confirmed. The record is marked undone
 * last, also when some files were left as they are.
 */
#include "UndoRun.h"
#include "ChangeJournal.h"
#include "catalogue/EntryRefusal.h"
#include "catalogue/Formatting.h"
#include "messages/MessageIds.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/dos/ExactTimeText.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/ConfigDirectory.h"
#include "platform/host/DosAttributes.h"
#include <algorithm>
#include <string>
#include <vector>

namespace zarvo {

namespace {

enum class FileFate {
    Revert, // has what the run gave it
    AsBefore, // has what it had before the run: nothing to do
    ChangedSince, // has something else now: keeps it
    OtherFile, // another file stands under the name
    Gone,
};

// `file` points into the run's file list and `entry` into the snapshot, so both must stay in place
// while steps are in use.
struct UndoStep {
    const JournalFile* file;
    const SnapshotEntry* entry;
    FileValues now;
    FileFate fate;
};

// What the run changed of the file; only that is compared and put back, so that a later change
// of something else (attributes after a stamp) is no reason to keep the file, and is kept.
struct Touched {
    bool modified;
    bool accessed;
    bool attributes;
};

// Derived from the record alone. A run that took the attributes from 0x20 to 0x21 and kept both
// times gives only `attributes`; for a run still Recorded, `after` is what was planned.
Touched TouchedBy(const JournalFile& file)
{
    return { !SameTime(file.before.modified, file.after.modified), !SameTime(file.before.accessed, file.after.accessed),
        file.before.attributes != file.after.attributes };
}

bool SameValues(const FileValues& a, const FileValues& b, const JournalFile& file)
{
    const Touched touched = TouchedBy(file);
    // A value the run did not touch counts as equal, so a file dated by the run and made read-only
    // since still matches.
    return (!touched.modified || SameTime(a.modified, b.modified))
        && (!touched.accessed || SameTime(a.accessed, b.accessed))
        && (!touched.attributes || a.attributes == b.attributes);
}

UndoStep Look(const JournalFile& file, const DirectorySnapshot& snapshot)
{
    // The fate starts as Gone and moves on as each check passes. `now` is filled only once the
    // identity matches, so it means nothing for Gone and OtherFile.
    UndoStep step { &file, snapshot.FindHostName(file.hostName), {}, FileFate::Gone };
    if (!step.entry || step.entry->kind != EntryKind::File)
        return step;
    step.fate = FileFate::OtherFile;
    // Device and inode are compared, not just the name: a new file put in place of the old one
    // under its name is left alone.
    if (step.entry->identity != file.identity)
        return step;
    step.now = { step.entry->Modified(), step.entry->accessed, step.entry->attributes };
    // With a date moved from 10:00 to 12:00 by the run, 12:00 now means Revert, 10:00 AsBefore and
    // 11:00 ChangedSince. Where the run touched several values, all of them must match the same
    // side.
    step.fate = SameValues(step.now, file.after, file) ? FileFate::Revert
        : SameValues(step.now, file.before, file)      ? FileFate::AsBefore
                                                       : FileFate::ChangedSince;
    return step;
}

std::optional<MessageId> FateMessage(FileFate fate)
{
    switch (fate) {
    case FileFate::ChangedSince:
        return msg::UndoKeepsLaterChange;
    case FileFate::OtherFile:
        return msg::UndoOtherFile;
    case FileFate::Gone:
        return msg::UndoFileGone;
    case FileFate::Revert:
    case FileFate::AsBefore:
        break;
    }
    // No message means nothing was left undone: UndoRun sets InPart for each fate that has one.
    return std::nullopt;
}

// The values the run touched, as a preview shows them.
std::string ValuesText(const FileValues& values, const JournalFile& file)
{
    const Touched touched = TouchedBy(file);
    std::string text;
    if (touched.modified)
        text = ExactLocalTimeText(values.modified);
    if (touched.accessed)
        text += (text.empty() ? "accessed " : ", accessed ") + ExactLocalTimeText(values.accessed);
    if (touched.attributes)
        text += (text.empty() ? "" : " ") + AttributeLetters(values.attributes);
    return text;
}

std::vector<PreviewRow> PreviewRows(const std::vector<UndoStep>& steps, const Messages& messages)
{
    std::vector<PreviewRow> rows;
    for (const UndoStep& step : steps) {
        if (step.fate == FileFate::AsBefore)
            continue;
        const JournalFile& file = *step.file;
        // For the other fates `now` was never filled, and showing it would give the zero time.
        const bool known = step.fate == FileFate::Revert || step.fate == FileFate::ChangedSince;
        auto message = FateMessage(step.fate);
        rows.push_back({ file.hostName, known ? ValuesText(step.now, file) : "",
            step.fate == FileFate::Revert ? ValuesText(file.before, file) : "",
            message ? messages.ShowText(*message, file.hostName) : "" });
    }
    return rows;
}

DosStatus Revert(DirectorySnapshot& snapshot, const UndoStep& step)
{
    const FileValues& before = step.file->before;
    const Touched touched = TouchedBy(*step.file);
    // A failure here returns before the times are written.
    if (touched.attributes)
        TRY(snapshot.SetAttributes(*step.entry, before.attributes & StoredAttributeBits));
    if (!touched.modified && !touched.accessed)
        return {};
    // An untouched time is passed as unset; passing its recorded value could overwrite a later
    // change.
    return snapshot.SetTimesExactly(*step.entry,
        { touched.modified ? std::optional(before.modified) : std::nullopt,
            touched.accessed ? std::optional(before.accessed) : std::nullopt });
}

Result<JournalRun, UndoOutcome> ReadChosen(const ChangeJournal& journal, uint32_t number, Messages& messages)
{
    auto run = journal.Read(number);
    // Both read faults end the same way. The message is shown here, so the caller only passes the
    // outcome on.
    if (!run.ok()) {
        messages.ShowMessage(msg::JournalRunDamaged, std::to_string(number));
        return Failure { UndoOutcome::Refused };
    }
    if (run.value().state == RunState::Undone) {
        messages.ShowMessage(msg::NothingToUndo, "run " + std::to_string(number) + " was undone already");
        return Failure { UndoOutcome::NothingToUndo };
    }
    return std::move(run.value());
}

// The run asked for, or the last not undone; a damaged record on the way stops the look, so
// that no run is undone before a later one.
Result<JournalRun, UndoOutcome> ChooseRun(
    const ChangeJournal& journal, std::optional<uint32_t> number, Messages& messages)
{
    const auto& numbers = journal.Numbers();
    if (number) {
        if (std::find(numbers.begin(), numbers.end(), *number) == numbers.end()) {
            messages.ShowMessage(msg::NothingToUndo, "run " + std::to_string(*number) + " is not in the journal");
            return Failure { UndoOutcome::NothingToUndo };
        }
        // A run asked for by number is read alone: later runs that still stand do not hinder its
        // undo.
        return ReadChosen(journal, *number, messages);
    }
    // The numbers ascend, so this goes from the newest back. Of runs 1, 2 and 3 with 3 undone, 2
    // is chosen; with 3 damaged, none is.
    for (auto at = numbers.rbegin(); at != numbers.rend(); ++at) {
        auto run = journal.Read(*at);
        if (!run.ok()) {
            messages.ShowMessage(msg::JournalRunDamaged, std::to_string(*at));
            return Failure { UndoOutcome::Refused };
        }
        if (run.value().state != RunState::Undone)
            return std::move(run.value());
    }
    messages.ShowMessage(msg::NothingToUndo, "every run in the journal was undone already");
    return Failure { UndoOutcome::NothingToUndo };
}

}

UndoOutcome UndoRun(std::optional<uint32_t> number, Messages& messages, ChangePreview* preview, DoneReport* done)
{
    auto journal = ChangeJournal::Open();
    if (!journal.ok()) {
        messages.ShowMessage(msg::JournalUnusable, JournalFaultText(ZarvoStateDirectory(), journal.error()));
        return UndoOutcome::Refused;
    }
    auto chosen = ChooseRun(journal.value(), number, messages);
    if (!chosen.ok())
        return chosen.error();
    JournalRun& run = chosen.value();
    auto snapshot = DirectorySnapshot::Read(run.directory);
    if (!snapshot.ok()) {
        messages.ShowMessage(msg::DirectoryUnreadable, run.directory);
        return UndoOutcome::Refused;
    }
    std::vector<UndoStep> steps;
    // While the run is only Recorded its changed flags are not yet known to be true, so every file
    // is looked at.
    for (const JournalFile& file : run.files)
        if (run.state == RunState::Recorded || file.changed == FileChanged::Yes)
            steps.push_back(Look(file, snapshot.value()));
    // Cancelling here leaves both the files and the record as they were.
    if (preview && preview->Confirm("Undo Last Change", PreviewRows(steps, messages)) != PreviewAnswer::Apply)
        return UndoOutcome::Cancelled;
    UndoOutcome outcome = UndoOutcome::Undone;
    for (const UndoStep& step : steps) {
        if (step.fate == FileFate::Revert) {
            if (DosStatus reverted = Revert(snapshot.value(), step); !reverted.ok()) {
                // One failed file does not stop the others; it only lowers the outcome to InPart.
                ShowFailure(messages, reverted.error(), msg::CannotUndoFile, step.file->hostName);
                outcome = UndoOutcome::InPart;
            } else if (done)
                done->Undid(step.file->hostName);
            continue;
        }
        if (auto message = FateMessage(step.fate)) {
            // With a preview, its rows have already given this message.
            if (!preview)
                messages.ShowMessage(*message, step.file->hostName);
            outcome = UndoOutcome::InPart;
        }
    }
    // Set after an undo in part as well, so the next undo without a number goes on to an earlier
    // run.
    run.state = RunState::Undone;
    // The files have been put back by now, so a failure to mark the record is told but does not
    // change the outcome.
    if (DosStatus marked = journal.value().Write(run.number, FormatJournalRun(run)); !marked.ok())
        messages.ShowMessage(msg::JournalUnusable, JournalFaultText(journal.value().Directory(), marked.error()));
    return outcome;
}

}
