#pragma once
// One directory as a command sees it: read once, every name resolved through it, and kept up to
// date by the command's own writes, so that what is shown is what is acted on.
#include "DosDateTime.h"
#include "platform/host/DosResult.h"
#include "platform/host/HeldEntry.h"
#include "platform/host/HostAttributes.h"
#include "HostDirectory.h"
#include "HostFileInfo.h"
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Which reading of a typed name wins where a shown name and another entry's host name agree
// (README.TXT shown for README.TXT, beside a file named readme.txt): a name the list showed
// means the shown one; a name typed on the host means the host's file.
enum class NameFirst { Shown, Host };

// Gone: the command itself removed the entry's name (deleted it, or renamed it away).
enum class Presence { Listed, Gone };

struct SnapshotEntry {
    std::string_view hostName; // held by the snapshot
    ShortName shown;
    EntryKind kind { EntryKind::File };
    Reached reached { Reached::Directly };
    uint8_t attributes { 0 }; // the DOS attribute byte
    StoreRead store { StoreRead::Read }; // Closed: `attributes` may lack what is stored
    int64_t size { 0 }; // 0 for a directory
    time_t modified { 0 };
    long modifiedNanoseconds { 0 }; // the part of a second past `modified`
    timespec accessed {}; // the last-access time, exact
    FileIdentity identity; // of what the entry reaches, links followed
    Presence presence { Presence::Listed };

    std::string_view ShownName() const { return shown.View(); }
    DosDateTime Words() const { return DosDateTimeFromHostTime(modified); }
    timespec Modified() const { return { modified, modifiedNanoseconds }; }
};

// The times to give a file, each exactly; one left empty is left as the file has it.
struct ExactTimes {
    std::optional<timespec> modified;
    std::optional<timespec> accessed;
};

class DirectorySnapshot {
public:
    // Nothing read yet: no entries.
    DirectorySnapshot() = default;
    // Reads the directory and the status of every entry once. A failed read, or an entry whose
    // status cannot be read (one that vanished since the read aside), fails the whole snapshot:
    // a directory read in part would pass for a smaller one. So does a directory removed
    // meanwhile (PathNotFound), which would pass for an empty one. A link is followed only where
    // it belongs to the user running the program or to the directory's owner; any other is left
    // out of the entries and named in RefusedLinks.
    static DosResult<DirectorySnapshot> Read(const std::string& hostDirectory);

    ~DirectorySnapshot();
    DirectorySnapshot(DirectorySnapshot&& other) noexcept;
    DirectorySnapshot& operator=(DirectorySnapshot&& other) noexcept;
    DirectorySnapshot(const DirectorySnapshot&) = delete;
    DirectorySnapshot& operator=(const DirectorySnapshot&) = delete;

    // The entries read, in the byte order of the host names, then those the command's own
    // renames gave, in the order given. An entry whose name the command removed stays, Gone.
    const std::vector<SnapshotEntry>& Entries() const { return m_entries; }
    // The host names of the links left alone, in byte order.
    const std::vector<std::string>& RefusedLinks() const { return m_refusedLinks; }

    // The lookups below find no Gone entry, and cost the same whatever the directory's size.

    // The one entry shown under this name (without regard to case); nullptr when none is, or
    // when more than one is, so that a shown name never reaches a file it does not show.
    const SnapshotEntry* FindShownName(std::string_view shown) const;
    // The entry of exactly this host name; nullptr when there is none.
    const SnapshotEntry* FindHostName(std::string_view hostName) const;
    // The entry a typed name stands for: its shown name (as FindShownName) and the host name
    // exactly, in the order `first` gives, else the host name without regard to ASCII case (the
    // first in byte order).
    const SnapshotEntry* ResolveTypedName(std::string_view typed, NameFirst first) const;

    // What is done to an entry below reaches it by its name in the directory, as it was listed:
    // a file is never reached through a link put in its place since the read (NotAsListed), a
    // link only while it may still be followed (ForeignLink), and only a regular file is acted
    // on (AccessDenied for anything else now there).

    // Sets the entry's last-written time (only): ownership is all it needs. The entry reads the
    // new time afterwards.
    DosStatus SetLastWritten(const SnapshotEntry& entry, DosDateTime words);
    // The same for several entries (nullptr: FileNotFound), the status of each in their order.
    std::vector<DosStatus> SetLastWritten(std::span<const SnapshotEntry* const> entries, DosDateTime words);

    // The same, to the nanosecond: a time recorded from the file itself, never a local one.
    DosStatus SetModifiedExactly(const SnapshotEntry& entry, timespec moment);
    struct TimedEntry {
        const SnapshotEntry* entry; // nullptr: FileNotFound
        timespec moment;
    };
    // The same for several entries, the status of each in their order. They are set on several
    // threads: an entry given twice with two times may end with either.
    std::vector<DosStatus> SetModifiedExactly(std::span<const TimedEntry> timed);

    // The modification time, the access time or both, to the nanosecond. A time the file system
    // cannot hold (it would keep one more than its grain away) is not left on the file: the times it had are put back
    // and the entry is refused (TimeNotHeld). The entry reads what it was given.
    DosStatus SetTimesExactly(const SnapshotEntry& entry, const ExactTimes& times);
    // Whether SetTimesExactly could set the entry's times now, as far as can be told without
    // setting them: the file is there as listed, and the user may set its times (AccessDenied).
    DosStatus CheckTimesSettable(const SnapshotEntry& entry) const;

    // The entry's file opened for reading, without blocking on what might have become a pipe.
    // The caller owns the descriptor.
    DosResult<int> OpenForReading(const SnapshotEntry& entry) const;

    // Gives the entry's file the attributes (read-only, hidden, system, archive) as
    // ApplyDosAttributes does; a link is refused (NotPlainFile): attributes are never set through
    // one. The bits in `keep` stay as the file has them now. The entry reads what it was given.
    DosStatus SetAttributes(const SnapshotEntry& entry, uint8_t attributes, uint8_t keep = 0);
    // What SetAttributes looks at before it writes: the fault it would meet there, or none.
    DosStatus MaySetAttributes(const SnapshotEntry& entry) const;

    // Removes the entry's name from the directory, whatever its attributes, which are left as they
    // are; a link is removed, what it leads to untouched. A file whose stored attributes could
    // not be read when it was listed is kept (AttributesUnknown): they might have kept it from
    // the list. The entry is Gone afterwards.
    DosStatus Delete(const SnapshotEntry& entry);
    // What Delete looks at before it removes the name, and whether the directory lets it: the
    // fault it would meet, or none.
    DosStatus MayDelete(const SnapshotEntry& entry) const;
    // Removes the entry's name, whatever it holds now: for a caller that has just looked at it.
    // The entry is Gone afterwards.
    DosStatus Unlink(const SnapshotEntry& entry);

    // Gives the entry (a file or a directory) the host name `newName` in the same directory,
    // never over another entry: FileExists where an entry is found under that name (as a typed
    // name finds one) or the host has one by it. The old entry is Gone afterwards, and an entry
    // of the new name, shown as that name alone shows, stands at the end of Entries(). May move
    // the entries: a pointer to one is not kept across it.
    DosStatus Rename(const SnapshotEntry& entry, const std::string& newName);
    // What Rename looks at before it renames, and whether the directory lets it: the fault it
    // would meet, or none (the host may still refuse a name it took meanwhile).
    DosStatus MayRename(const SnapshotEntry& entry, const std::string& newName) const;

    // The absolute host path of the entry in the directory read, where that directory stands
    // now (the working directory may have moved on since the read).
    DosResult<std::string> HostPathOf(const SnapshotEntry& entry) const;
    // The same for any name there, listed or not.
    DosResult<std::string> HostPathOfName(std::string_view hostName) const;

    // The directory read, open: what acts on an entry by its name goes through it.
    int Descriptor() const { return m_fd; }

private:
    void IndexShownNames();
    bool Holds(const SnapshotEntry* entry) const;
    SnapshotEntry& Own(const SnapshotEntry& entry) { return m_entries[static_cast<size_t>(&entry - m_entries.data())]; }
    // The entries past those read, which no index orders.
    std::span<const SnapshotEntry> Renamed() const { return std::span(m_entries).subspan(m_read); }
    const SnapshotEntry* ReadHostName(std::string_view hostName) const;
    const SnapshotEntry* FindFoldedHostName(std::string_view typed) const;
    // Trust: the time set is taken as kept; Check: read back, and refused where it was not.
    enum class ReadBack { Trust, Check };
    DosStatus SetOne(const SnapshotEntry& entry, const ExactTimes& times, ReadBack readBack) const;
    void Record(const SnapshotEntry& entry, const ExactTimes& times);
    // The entry's regular file, held as listed.
    DosResult<HeldEntry> HoldFile(const SnapshotEntry& entry) const;
    // The looks Delete and Rename take at the entry before they act.
    DosStatus CheckDeletable(const SnapshotEntry& entry) const;
    DosStatus CheckRenamable(const SnapshotEntry& entry, const std::string& newName) const;
    // The same where attributes are to be set: never through a link.
    DosResult<HeldEntry> HoldForAttributes(const SnapshotEntry& entry) const;

    int m_fd { -1 };
    uid_t m_owner { 0 }; // of the directory
    std::vector<std::string> m_refusedLinks;
    std::shared_ptr<const HostListing> m_listing; // holds the host names
    std::vector<SnapshotEntry> m_entries;
    std::vector<uint32_t> m_byShown; // positions ordered by shown name, of the entries read
    size_t m_read { 0 }; // the entries read; the rest the command's renames gave
    std::deque<std::string> m_newNames; // the host names those hold
    mutable std::vector<uint32_t> m_byFoldedHost; // the entries read, by host name ignoring ASCII case
};

}
