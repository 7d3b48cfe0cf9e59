#include "BackupFile.h"
#include "BackupFormat.h"
#include "catalogue/FailedScanReport.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/host/HostFiles.h"
#include "messages/MessageIds.h"
#include <cstring>
#include <string>
#include <vector>

namespace zarvo {

namespace {

constexpr size_t MaxBareName = 12; // an 8.3 name

DosStatus WriteBackup(std::string_view bytes)
{
    auto host = HostPathOf(BackupFileName);
    if (!host.ok())
        return host.error();
    return ReplaceFileAtomically(host.value(), bytes);
}

DosResult<std::string> ReadBackup()
{
    auto host = HostPathOf(BackupFileName);
    if (!host.ok())
        return host.error();
    // A link is never read: what it leads to is no backup made here.
    return ReadWholeFile(host.value(), MaxBackupFileBytes, LinkAtName::Refused);
}

// The host name and exact time of each listed entry, from the directory it was listed from;
// nothing when an entry is not found there, as no trailer at all is better than a wrong one.
std::optional<std::vector<ExactTime>> ExactTimesOf(const EntryTable& table, int count, const DirectorySnapshot& snapshot)
{
    std::vector<ExactTime> records;
    for (int i = 0; i < count && i < MaxEntries; ++i) {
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

enum class FileRestore { Done, Failed };

FileRestore RestoreOneFile(const BackupEntry& entry, DirectorySnapshot& snapshot)
{
    if (!IsBareName(entry.name))
        return FileRestore::Failed;
    const SnapshotEntry* file = snapshot.ResolveTypedName(entry.name, NameFirst::Shown);
    if (!file || file->kind != EntryKind::File)
        return FileRestore::Failed;
    // A file that still reads as its recorded words keeps its exact time, sub-seconds and all.
    if (file->Words() == entry.words)
        return FileRestore::Done;
    return snapshot.SetLastWritten(*file, entry.words).ok() ? FileRestore::Done : FileRestore::Failed;
}

// By host name, to the nanosecond.
FileRestore RestoreExactly(const ExactTime& record, DirectorySnapshot& snapshot)
{
    const SnapshotEntry* file = snapshot.FindHostName(record.hostName);
    if (!file || file->kind != EntryKind::File)
        return FileRestore::Failed;
    if (file->modified == record.seconds && file->modifiedNanoseconds == record.nanoseconds)
        return FileRestore::Done;
    const timespec moment { static_cast<time_t>(record.seconds), record.nanoseconds };
    return snapshot.SetModifiedExactly(*file, moment).ok() ? FileRestore::Done : FileRestore::Failed;
}

// Each file named by the trailer where it is complete, else by the entries; each one that fails
// is named as the backup names it.
RestoreOutcome RestoreFiles(const BackupContents& contents, DirectorySnapshot& snapshot, Messages& messages)
{
    RestoreOutcome outcome = RestoreOutcome::Restored;
    auto failed = [&](std::string_view name) {
        messages.ShowMessage(msg::CannotRestore, name);
        outcome = RestoreOutcome::FilesFailed;
    };
    if (contents.trailerState == TrailerRead::Complete) {
        for (const ExactTime& record : contents.exactTimes)
            if (RestoreExactly(record, snapshot) == FileRestore::Failed)
                failed(record.hostName);
        return outcome;
    }
    if (contents.trailerState == TrailerRead::Damaged) {
        messages.ShowMessage(msg::TrailerDamaged, BackupFileName);
        outcome = RestoreOutcome::TrailerDamaged;
    }
    for (const BackupEntry& entry : contents.entries)
        if (RestoreOneFile(entry, snapshot) == FileRestore::Failed)
            failed(entry.name);
    return outcome;
}

RestoreOutcome ApplyBackup(const BackupContents& contents, std::string_view curDir, Messages& messages)
{
    if (!contents.directory) {
        messages.ShowMessage(msg::BackupDamaged, BackupFileName);
        return RestoreOutcome::Damaged;
    }
    if (*contents.directory != curDir) {
        messages.ShowMessage(msg::BackupOtherDirectory, BackupFileName);
        return RestoreOutcome::OtherDirectory;
    }
    auto snapshot = DirectorySnapshot::Read(".");
    if (!snapshot.ok()) {
        messages.ShowMessage(msg::DirectoryUnreadable, std::string(curDir));
        return RestoreOutcome::FilesFailed;
    }
    RestoreOutcome outcome = RestoreFiles(contents, snapshot.value(), messages);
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
    // A link or a read-only zarvo.log is refused before anyone is asked to replace it.
    const auto host = HostPathOf(BackupFileName);
    const DosStatus replaceable = host.ok() ? CheckReplaceable(host.value()) : DosStatus {};
    if (!replaceable.ok() && replaceable.error() == DosError::NotPlainFile) {
        context.messages.ShowMessage(msg::NotPlainFile, BackupFileName);
        return BackupOutcome::NotWritten;
    }
    // Not knowing whether there is one to ask about is as good as a backup not written.
    const auto earlier = CheckFileExists(BackupFileName);
    if (!earlier.ok()) {
        context.messages.ShowMessage(msg::BackupNotWritten, BackupFileName);
        return BackupOutcome::NotWritten;
    }
    const bool replacesEarlier = earlier.value();
    if (replacesEarlier) {
        MessageStyle style { MessageButtons::YesNo, MessageIcon::Exclamation, DefaultButton::Second };
        if (context.messages.AskMessage(msg::AskFirst, msg::ReplaceBackupTail, style, BackupFileName)
            != MessageAnswer::Yes)
            return BackupOutcome::Declined;
    }
    int count = context.list.LineCount();
    context.cursor.ShowWaitCursor();
    DosStatus written = WriteBackup(BackupText(curDir, context, count));
    context.refresh.RequestRefresh();
    if (!written.ok()) {
        // A link, a device or a read-only file in its place is left as it is, and said so; only
        // where there was an earlier backup can one be left as it was.
        MessageId message = written.error() == DosError::NotPlainFile ? msg::NotPlainFile
            : replacesEarlier                                       ? msg::BackupNotWritten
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

RestoreOutcome RestoreEntries(std::string_view curDir, CommandContext& context)
{
    // One that cannot be looked for is still read: a failed read reads as damaged.
    if (auto found = CheckFileExists(BackupFileName); found.ok() && !found.value()) {
        context.messages.ShowMessage(msg::NoBackup, BackupFileName);
        return RestoreOutcome::NoBackup;
    }
    context.cursor.ShowWaitCursor();
    auto bytes = ReadBackup();
    if (!bytes.ok() && bytes.error() == DosError::NotPlainFile) {
        context.messages.ShowMessage(msg::NotPlainFile, BackupFileName);
        context.refresh.RequestRefresh();
        return RestoreOutcome::NotPlainFile;
    }
    // A backup that cannot be read counts as damaged: nothing of it can be trusted.
    RestoreOutcome outcome = bytes.ok() ? ApplyBackup(ParseBackupFile(bytes.value()), curDir, context.messages)
                                        : ApplyBackup(BackupContents {}, curDir, context.messages);
    context.refresh.RequestRefresh();
    return outcome;
}

}
