#include "BackupFile.h"
#include "BackupFormat.h"
#include "catalogue/FailedScanReport.h"
#include "journal/JournaledRun.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/host/HostFiles.h"
#include "messages/MessageIds.h"
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvo {

namespace {

constexpr size_t MaxBareName = 12; // an 8.3 name

// zarvo.log in the directory read: the entry the snapshot resolves the name to (as a lookup of
// the name would), else a new file of that name. The directory is not read again to find it.
const SnapshotEntry* BackupEntryIn(const DirectorySnapshot& snapshot)
{
    return snapshot.ResolveTypedName(BackupFileName, NameFirst::Host);
}

bool IsListedFile(const SnapshotEntry* entry)
{
    return entry && entry->kind == EntryKind::File;
}

DosResult<std::string> BackupPathIn(const DirectorySnapshot& snapshot)
{
    // No directory read yet: the name is looked up afresh.
    if (snapshot.Descriptor() < 0)
        return HostPathOf(BackupFileName);
    const SnapshotEntry* entry = BackupEntryIn(snapshot);
    return snapshot.HostPathOfName(entry ? entry->hostName : BackupFileName);
}

DosResult<std::string> ReadBackup(const DosResult<std::string>& host)
{
    if (!host.ok())
        return host.error();
    // A link is never read: what it leads to is no backup made here.
    return ReadWholeFile(host.value(), MaxBackupFileBytes, LinkAtName::Refused);
}

// The host name and exact time of each listed entry, from the directory it was listed from;
// nothing when an entry is not found there, as no trailer at all is better than a wrong one.
std::optional<std::vector<ExactTime>> ExactTimesOf(
    const EntryTable& table, int count, const DirectorySnapshot& snapshot)
{
    std::vector<ExactTime> records;
    for (int i = 0; i < count && i < table.Count(); ++i) {
        const FileEntry& entry = table[static_cast<size_t>(i)];
        const SnapshotEntry* file = snapshot.FindShownName({ entry.Name, strnlen(entry.Name, sizeof entry.Name) });
        if (!file)
            return std::nullopt;
        records.push_back({ std::string(file->hostName), file->modified, file->modifiedNanoseconds });
    }
    return records;
}

std::string BackupText(std::string_view curDir, const CommandContext& context, int count)
{
    std::string text = FormatBackupFile(curDir, context.table, count);
    if (auto records = ExactTimesOf(context.table, count, context.snapshot))
        text += FormatBackupTrailer(*records);
    return text;
}

// A name the scan could have listed: no drive, no directory, no way out of the current directory.
bool IsBareName(std::string_view name)
{
    return name.size() <= MaxBareName && name.find_first_of("\\/:") == std::string_view::npos
        && name.find("..") == std::string_view::npos;
}

enum class RunRecord { Recorded, Refused };

// Whether a file was listed with the time a backup records for it.
enum class Listed { AsRecorded, Otherwise };

// The times to set, and the names that cannot be restored, in the backup's order. A file named
// twice reads, the second time, the time planned for it the first, and is set once, to the last.
class RestorePlan {
public:
    RestorePlan(DirectorySnapshot& snapshot, DoneReport* done)
        : m_snapshot(snapshot)
        , m_done(done)
    {
    }

    // What the file will have when the times planned so far are set.
    timespec TimeOf(const SnapshotEntry& file) const
    {
        auto planned = m_planned.find(&file);
        return planned != m_planned.end() ? m_timed[planned->second].moment
                                          : timespec { file.modified, file.modifiedNanoseconds };
    }

    // A name the backup records that no file here answers to, or a time no file can have.
    void Fails(std::string_view name) { m_steps.push_back({ std::string(name), std::nullopt, Found::No }); }
    // A file that reads as recorded keeps its exact time, sub-seconds and all. Where it reads so
    // only by a time planned before, it fails where that time does.
    void Keep(std::string_view name, const SnapshotEntry& file, Listed listed)
    {
        auto planned = m_planned.find(&file);
        m_steps.push_back({ std::string(name),
            planned != m_planned.end() && listed == Listed::Otherwise ? std::optional(planned->second) : std::nullopt,
            Found::Yes });
    }
    void Set(std::string_view name, const SnapshotEntry& file, timespec moment)
    {
        auto [planned, added] = m_planned.try_emplace(&file, m_timed.size());
        if (added)
            m_timed.push_back({ &file, moment });
        else
            m_timed[planned->second].moment = moment;
        m_steps.push_back({ std::string(name), planned->second, Found::Yes });
    }

    // Sets every time at once, as one run of the change journal, then names each file that
    // failed as the backup names it. Not recorded: nothing is set, nothing named. Run dry, it
    // says each time it would set, and names each name that would fail.
    template <typename Failed> RunRecord Apply(const Failed& failed, Messages& messages, DryRunReport* dryRun)
    {
        const std::optional<std::vector<DosStatus>> statuses
            = dryRun ? std::optional(Say(*dryRun)) : SetRecorded(messages);
        if (!statuses)
            return RunRecord::Refused;
        for (const Step& step : m_steps)
            if (step.found == Found::No || (step.timed && !(*statuses)[*step.timed].ok()))
                failed(step.name);
        return RunRecord::Recorded;
    }

private:
    // The times set, recorded first; nullopt where the journal could not record the run.
    std::optional<std::vector<DosStatus>> SetRecorded(Messages& messages)
    {
        std::vector<PlannedChange> planned;
        for (const DirectorySnapshot::TimedEntry& timed : m_timed)
            planned.push_back({ timed.entry, timed.moment, {}, {} });
        std::optional<JournaledRun> run;
        if (!m_timed.empty() && !(run = JournaledRun::Begin("restore", m_snapshot, planned, messages)))
            return std::nullopt;
        for (DirectorySnapshot::TimedEntry& timed : m_timed)
            timed.entry = run->Recorded(timed.entry).ok() ? timed.entry : nullptr; // not recorded, so never changed
        std::vector<timespec> was;
        for (const DirectorySnapshot::TimedEntry& timed : m_timed)
            was.push_back(
                timed.entry ? timespec { timed.entry->modified, timed.entry->modifiedNanoseconds } : timespec {});
        std::vector<DosStatus> statuses = m_snapshot.SetModifiedExactly(m_timed);
        std::vector<const SnapshotEntry*> written;
        for (size_t i = 0; i < m_timed.size(); ++i)
            if (statuses[i].ok()) {
                written.push_back(m_timed[i].entry);
                if (m_done && m_timed[i].entry)
                    m_done->Dated(DatedBy::Restore, m_timed[i].entry->hostName, was[i], m_timed[i].moment);
            }
        if (run)
            run->Finish(written, messages);
        return statuses;
    }

    std::vector<DosStatus> Say(DryRunReport& dryRun) const
    {
        for (const auto& [file, moment] : m_timed)
            dryRun.WouldRestore(file->hostName, { file->modified, file->modifiedNanoseconds }, moment);
        return std::vector<DosStatus>(m_timed.size());
    }

    enum class Found { No, Yes };
    struct Step {
        std::string name;
        std::optional<size_t> timed; // the time it waits for, if any
        Found found;
    };
    DirectorySnapshot& m_snapshot;
    DoneReport* m_done;
    std::vector<Step> m_steps;
    std::vector<DirectorySnapshot::TimedEntry> m_timed;
    std::unordered_map<const SnapshotEntry*, size_t> m_planned; // position in m_timed
};

void PlanOneFile(const BackupEntry& entry, const DirectorySnapshot& snapshot, RestorePlan& plan)
{
    const SnapshotEntry* file
        = IsBareName(entry.name) ? snapshot.ResolveTypedName(entry.name, NameFirst::Shown) : nullptr;
    if (!file || file->kind != EntryKind::File)
        return plan.Fails(entry.name);
    const timespec now = plan.TimeOf(*file);
    if (DosDateTimeFromHostTime(now.tv_sec) == entry.words)
        return plan.Keep(entry.name, *file, file->Words() == entry.words ? Listed::AsRecorded : Listed::Otherwise);
    auto moment = HostTimeFromDosDateTime(entry.words);
    if (!moment.ok())
        return plan.Fails(entry.name);
    plan.Set(entry.name, *file, { moment.value(), 0 });
}

// By host name, to the nanosecond.
void PlanExactly(const ExactTime& record, const DirectorySnapshot& snapshot, RestorePlan& plan)
{
    const SnapshotEntry* file = snapshot.FindHostName(record.hostName);
    if (!file || file->kind != EntryKind::File)
        return plan.Fails(record.hostName);
    const timespec now = plan.TimeOf(*file);
    if (now.tv_sec == record.seconds && now.tv_nsec == record.nanoseconds)
        return plan.Keep(record.hostName, *file,
            file->modified == record.seconds && file->modifiedNanoseconds == record.nanoseconds ? Listed::AsRecorded
                                                                                                : Listed::Otherwise);
    plan.Set(record.hostName, *file, { static_cast<time_t>(record.seconds), record.nanoseconds });
}

// Each file named by the trailer where it is complete, else by the entries; each one that fails
// is named as the backup names it.
RestoreOutcome RestoreFiles(const BackupContents& contents, DirectorySnapshot& snapshot, Messages& messages,
    DryRunReport* dryRun, DoneReport* done)
{
    RestoreOutcome outcome = RestoreOutcome::Restored;
    auto failed = [&](std::string_view name) {
        messages.ShowMessage(msg::CannotRestore, name);
        outcome = RestoreOutcome::FilesFailed;
    };
    RestorePlan plan(snapshot, done);
    if (contents.trailerState == TrailerRead::Complete) {
        for (const ExactTime& record : contents.exactTimes)
            PlanExactly(record, snapshot, plan);
        return plan.Apply(failed, messages, dryRun) == RunRecord::Recorded ? outcome : RestoreOutcome::NotRecorded;
    }
    if (contents.trailerState == TrailerRead::Damaged) {
        messages.ShowMessage(msg::TrailerDamaged, BackupFileName);
        outcome = RestoreOutcome::TrailerDamaged;
    }
    for (const BackupEntry& entry : contents.entries)
        PlanOneFile(entry, snapshot, plan);
    return plan.Apply(failed, messages, dryRun) == RunRecord::Recorded ? outcome : RestoreOutcome::NotRecorded;
}

RestoreOutcome ApplyBackup(const BackupContents& contents, std::string_view curDir,
    DosResult<DirectorySnapshot>& snapshot, Messages& messages, DryRunReport* dryRun, DoneReport* done)
{
    if (!contents.directory) {
        messages.ShowMessage(msg::BackupDamaged, BackupFileName);
        return RestoreOutcome::Damaged;
    }
    if (*contents.directory != curDir) {
        messages.ShowMessage(msg::BackupOtherDirectory, BackupFileName);
        return RestoreOutcome::OtherDirectory;
    }
    // The look for the backup did without the list where it could not be read: it is read again.
    if (!snapshot.ok())
        snapshot = DirectorySnapshot::Read(".");
    if (!snapshot.ok()) {
        messages.ShowMessage(msg::DirectoryUnreadable, std::string(curDir));
        return RestoreOutcome::FilesFailed;
    }
    RestoreOutcome outcome = RestoreFiles(contents, snapshot.value(), messages, dryRun, done);
    if (outcome == RestoreOutcome::NotRecorded)
        return outcome;
    if (contents.state == BackupRead::Damaged) {
        messages.ShowMessage(msg::BackupDamaged, BackupFileName);
        return RestoreOutcome::Damaged;
    }
    return outcome;
}

}

BackupOutcome BackUpEntries(std::string_view curDir, CommandContext& context)
{
    // A backup of part of the directory must never replace one of the whole.
    if (context.scan.state == ScanState::Failed) {
        ReportFailedScan(context.scan, context.messages);
        return BackupOutcome::ScanFailed;
    }
    // The count would not fit the file's count line: no backup of part of the list either.
    const int count = context.list.LineCount();
    if (count > MaxBackupEntries) {
        context.messages.ShowMessage(msg::TooManyToBackUp, std::to_string(count));
        return BackupOutcome::TooManyEntries;
    }
    // A link or a read-only zarvo.log is refused before anyone is asked to replace it.
    const auto host = BackupPathIn(context.snapshot);
    const auto replaceable = host.ok() ? CheckReplaceable(host.value()) : DosResult<bool>(host.error());
    if (!replaceable.ok() && replaceable.error() == DosError::NotPlainFile) {
        context.messages.ShowMessage(msg::NotPlainFile, BackupFileName);
        return BackupOutcome::NotWritten;
    }
    // Not knowing whether there is one to ask about is as good as a backup not written.
    if (!host.ok()) {
        context.messages.ShowMessage(msg::BackupNotWritten, BackupFileName);
        return BackupOutcome::NotWritten;
    }
    // Where its place cannot be looked at, the list says whether there is one.
    const bool replacesEarlier = replaceable.ok() ? replaceable.value() : IsListedFile(BackupEntryIn(context.snapshot));
    if (replacesEarlier) {
        MessageStyle style { MessageButtons::YesNo, MessageIcon::Exclamation, DefaultButton::Second };
        if (context.messages.AskMessage(msg::AskFirst, msg::ReplaceBackupTail, style, BackupFileName)
            != MessageAnswer::Yes)
            return BackupOutcome::Declined;
    }
    context.cursor.ShowWaitCursor();
    DosStatus written = ReplaceFileAtomically(host.value(), BackupText(curDir, context, count));
    context.refresh.RequestRefresh();
    if (!written.ok()) {
        // A link, a device or a read-only file in its place is left as it is, and said so; only
        // where there was an earlier backup can one be left as it was.
        MessageId message = written.error() == DosError::NotPlainFile ? msg::NotPlainFile
            : replacesEarlier                                         ? msg::BackupNotWritten
                                                                      : msg::FirstBackupNotWritten;
        context.messages.ShowMessage(message, BackupFileName);
        return BackupOutcome::NotWritten;
    }
    context.messages.ShowMessage(msg::BackupWritten, BackupFileName);
    if (!context.scan.leftOut.empty()) {
        context.messages.ShowMessage(msg::FilesLeftOut, std::to_string(context.scan.leftOut.size()));
        return BackupOutcome::WrittenInPart;
    }
    return BackupOutcome::Written;
}

RestoreOutcome RestoreEntries(std::string_view curDir, CommandContext& context, DryRunReport* dryRun)
{
    // The one read of the directory: zarvo.log is found in it, and so is every file it names.
    auto snapshot = DirectorySnapshot::Read(".");
    // A directory that cannot be read is looked for by name; one that cannot be looked for is
    // still read: a failed read reads as damaged.
    const DosResult<std::string> host = snapshot.ok() ? BackupPathIn(snapshot.value()) : HostPathOf(BackupFileName);
    const auto found = snapshot.ok() ? DosResult<bool>(IsListedFile(BackupEntryIn(snapshot.value())))
                                     : CheckFileExists(BackupFileName);
    if (found.ok() && !found.value()) {
        context.messages.ShowMessage(msg::NoBackup, BackupFileName);
        return RestoreOutcome::NoBackup;
    }
    context.cursor.ShowWaitCursor();
    auto bytes = ReadBackup(host);
    if (!bytes.ok() && bytes.error() == DosError::NotPlainFile) {
        context.messages.ShowMessage(msg::NotPlainFile, BackupFileName);
        context.refresh.RequestRefresh();
        return RestoreOutcome::NotPlainFile;
    }
    // A backup that cannot be read counts as damaged: nothing of it can be trusted.
    RestoreOutcome outcome = ApplyBackup(bytes.ok() ? ParseBackupFile(bytes.value()) : BackupContents {}, curDir,
        snapshot, context.messages, dryRun, context.done);
    context.refresh.RequestRefresh();
    return outcome;
}

}
