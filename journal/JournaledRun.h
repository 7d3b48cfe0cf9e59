#pragma once
// A run that changes dates or attributes, kept in the change journal: before the first change
// each file's values now and those the run will give it, after the last which files it changed.
// Where that cannot be recorded the user is told and the run changes nothing.
#include "ChangeJournal.h"
#include "messages/Messages.h"
#include "platform/dos/DirectorySnapshot.h"
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zarvo {

// What a run will give one file; unset: left as it is.
struct PlannedChange {
    const SnapshotEntry* entry; // nullptr: no file, nothing recorded
    std::optional<timespec> modified;
    std::optional<timespec> accessed;
    std::optional<uint8_t> attributes;
};

class JournaledRun {
public:
    // Records the run of `command` over the snapshot's directory. nullopt when the journal could not record it, which
    // has been said: nothing may be changed. A file whose values cannot be read is left out of the record (Recorded
    // says why).
    static std::optional<JournaledRun> Begin(std::string_view command, const DirectorySnapshot& snapshot,
        std::span<const PlannedChange> planned, Messages& messages);

    // Whether the run may change the entry: its values are in the record; else why they are not
    // (FileNotFound for no entry), which is why the run leaves the file as it is.
    DosStatus Recorded(const SnapshotEntry* entry) const;

    // After the run: the entries it wrote to (whether or not each write took), with what the
    // snapshot reads of them now. A run that changed nothing leaves no record. A failure is said;
    // an undo then looks at every file of the run.
    void Finish(std::span<const SnapshotEntry* const> written, Messages& messages);

private:
    JournaledRun(ChangeJournal journal, JournalRun run, std::vector<const SnapshotEntry*> entries,
        std::unordered_map<const SnapshotEntry*, DosError> unread);

    ChangeJournal m_journal;
    JournalRun m_run;
    std::vector<const SnapshotEntry*> m_entries; // of m_run.files, in order
    std::unordered_set<const SnapshotEntry*> m_recorded;
    std::unordered_map<const SnapshotEntry*, DosError> m_unread; // why an entry is not recorded
};

}
