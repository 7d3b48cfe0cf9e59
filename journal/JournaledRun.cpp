/*
 * Records a run before it changes files and completes the record afterwards. Begin reads the
 * present values of each planned file and returns an object only once the record is on disk; the
 * caller then asks Recorded before changing an entry and hands Finish the entries it wrote to. The
 * object keeps pointers to the snapshot's entries, so the snapshot must outlive it. The files of
 * the record and m_entries share their indexes, which Finish depends on.
 */
#include "JournaledRun.h"
#include "messages/MessageIds.h"
#include "platform/dos/EntryTimes.h"
#include "platform/host/ConfigDirectory.h"
#include "platform/host/HostClock.h"
#include "platform/host/HostPaths.h"

namespace zarvo {

namespace {

DosResult<std::string> DirectoryOf(const DirectorySnapshot& snapshot)
{
    // "x" only stands in for a name, as the snapshot gives paths by name; the parent of that path
    // is what counts.
    return ParentHostPath(TRY(snapshot.HostPathOfName("x")));
}

FileValues ValuesOf(const SnapshotEntry& entry, const EntryTimes& times)
{
    return { times.modified, times.accessed, entry.attributes };
}

}

// m_recorded is filled from the member m_entries, not from a parameter, so m_entries must stay
// declared before it in the class.
JournaledRun::JournaledRun(ChangeJournal journal, JournalRun run, std::vector<const SnapshotEntry*> entries,
    std::unordered_map<const SnapshotEntry*, DosError> unread)
    : m_journal(std::move(journal))
    , m_run(std::move(run))
    , m_entries(std::move(entries))
    , m_recorded(m_entries.begin(), m_entries.end())
    , m_unread(std::move(unread))
{
}

DosStatus JournaledRun::Recorded(const SnapshotEntry* entry) const
{
    // Begin puts no null entry into m_unread, so nullptr falls through to FileNotFound, as does an
    // entry that was never planned.
    if (entry && m_recorded.contains(entry))
        return {};
    auto unread = m_unread.find(entry);
    return unread != m_unread.end() ? unread->second : DosError::FileNotFound;
}

std::optional<JournaledRun> JournaledRun::Begin(std::string_view command, const DirectorySnapshot& snapshot,
    std::span<const PlannedChange> planned, Messages& messages)
{
    auto journal = ChangeJournal::Open();
    if (!journal.ok()) {
        messages.ShowMessage(msg::JournalNotWritten, JournalFaultText(ZarvoStateDirectory(), journal.error()));
        return std::nullopt;
    }
    auto directory = DirectoryOf(snapshot);
    if (!directory.ok()) {
        messages.ShowMessage(msg::JournalNotWritten, JournalFaultText(journal.value().Directory(), directory.error()));
        return std::nullopt;
    }
    JournalRun run { journal.value().NextNumber(), ReadHostMoment(), std::string(command), directory.value(),
        RunState::Recorded, {} };
    std::vector<const SnapshotEntry*> entries;
    std::unordered_set<const SnapshotEntry*> seen;
    std::unordered_map<const SnapshotEntry*, DosError> unread;
    for (const PlannedChange& change : planned) {
        // Only the first change planned for an entry is recorded; a repeat would list the file
        // twice.
        if (!change.entry || !seen.insert(change.entry).second)
            continue;
        auto times = ReadEntryTimes(snapshot, *change.entry);
        if (!times.ok()) {
            // One unreadable file does not stop the run; its error is kept for Recorded to return.
            unread.emplace(change.entry, times.error());
            continue;
        }
        const FileValues before = ValuesOf(*change.entry, times.value());
        // A value the run is not to change is recorded as equal before and after. Finish and the
        // undo tell by that equality what the run touched: a plan with only `modified` set leaves
        // the access time and attributes the same on both sides.
        const FileValues after { change.modified.value_or(before.modified), change.accessed.value_or(before.accessed),
            change.attributes.value_or(before.attributes) };
        run.files.push_back(
            { std::string(change.entry->hostName), times.value().identity, before, after, FileChanged::Yes });
        entries.push_back(change.entry);
    }
    const std::string record = FormatJournalRun(run);
    // ChangeJournal::Read takes no more than MaxRunBytes, so a longer record could not be read
    // back for an undo. Nothing has been changed yet, so the run can still be refused.
    if (record.size() > MaxRunBytes) {
        messages.ShowMessage(msg::RunTooLargeToRecord, std::to_string(run.files.size()));
        return std::nullopt;
    }
    if (DosStatus written = journal.value().Write(run.number, record); !written.ok()) {
        messages.ShowMessage(msg::JournalNotWritten, JournalFaultText(journal.value().Directory(), written.error()));
        return std::nullopt;
    }
    return JournaledRun(std::move(journal.value()), std::move(run), std::move(entries), std::move(unread));
}

namespace {

// What the run gave the file: the snapshot reads what its own writes gave the entry. What the run
// was not to change is as the record read it just before (the listing may be older).
FileValues ValuesGiven(const SnapshotEntry& entry, const JournalFile& file)
{
    const FileValues& before = file.before;
    const FileValues& planned = file.after;
    // Taking the entry's present value for a field the run left alone could make `after` differ
    // from `before`, and an undo would then take the difference for the run's work.
    return { SameTime(planned.modified, before.modified) ? before.modified : entry.Modified(),
        SameTime(planned.accessed, before.accessed) ? before.accessed : entry.accessed,
        planned.attributes == before.attributes ? before.attributes : entry.attributes };
}

bool Differ(const FileValues& a, const FileValues& b)
{
    return !SameTime(a.modified, b.modified) || !SameTime(a.accessed, b.accessed) || a.attributes != b.attributes;
}

}

void JournaledRun::Finish(std::span<const SnapshotEntry* const> done, Messages& messages)
{
    const std::unordered_set<const SnapshotEntry*> doneSet(done.begin(), done.end());
    size_t count = 0;
    for (size_t i = 0; i < m_run.files.size(); ++i) {
        JournalFile& file = m_run.files[i];
        const SnapshotEntry* entry = m_entries[i];
        if (doneSet.contains(entry))
            file.after = ValuesGiven(*entry, file);
        // This comes after the update of file.after, so a write that left the old values counts as
        // no change. An entry not written to keeps its planned values but is marked No.
        file.changed = doneSet.contains(entry) && Differ(file.after, file.before) ? FileChanged::Yes : FileChanged::No;
        count += file.changed == FileChanged::Yes;
    }
    // The state must be set before the record is formatted below, or it would be written as
    // Recorded again.
    m_run.state = RunState::Done;
    const DosStatus kept
        = count == 0 ? m_journal.Remove(m_run.number) : m_journal.Write(m_run.number, FormatJournalRun(m_run));
    if (!kept.ok())
        messages.ShowMessage(msg::JournalNotFinished, JournalFaultText(m_journal.Directory(), kept.error()));
}

}
