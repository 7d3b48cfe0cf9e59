#pragma once
// One directory as a command sees it: read once, every name resolved through it, and kept up to
// date by the command's own writes, so that what is shown is what is acted on.
#include "DosDateTime.h"
#include "DosResult.h"
#include "HostDirectory.h"
#include "HostFileInfo.h"
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Which reading of a typed name wins where a shown name and another entry's host name agree
// (README.TXT shown for README.TXT, beside a file named readme.txt): a name the list showed
// means the shown one; a name typed on the host means the host's file.
enum class NameFirst { Shown, Host };

// How the entry reaches what it stands for.
enum class Reached { Directly, ThroughLink };

struct SnapshotEntry {
    std::string_view hostName; // held by the snapshot
    ShortName shown;
    EntryKind kind { EntryKind::File };
    Reached reached { Reached::Directly };
    uint8_t attributes { 0 }; // the DOS attribute byte
    int64_t size { 0 };        // 0 for a directory
    time_t modified { 0 };
    long modifiedNanoseconds { 0 }; // the part of a second past `modified`
    FileIdentity identity; // of what the entry reaches, links followed

    std::string_view ShownName() const { return shown.View(); }
    DosDateTime Words() const { return DosDateTimeFromHostTime(modified); }
};

class DirectorySnapshot {
public:
    // Nothing read yet: no entries.
    DirectorySnapshot() = default;
    // Reads the directory and the status of every entry once. A failed read, or an entry whose
    // status cannot be read (one that vanished since the read aside), fails the whole snapshot:
    // a directory read in part would pass for a smaller one. So does a directory removed
    // meanwhile (PathNotFound), which would pass for an empty one.
    static DosResult<DirectorySnapshot> Read(const std::string& hostDirectory);

    ~DirectorySnapshot();
    DirectorySnapshot(DirectorySnapshot&& other) noexcept;
    DirectorySnapshot& operator=(DirectorySnapshot&& other) noexcept;
    DirectorySnapshot(const DirectorySnapshot&) = delete;
    DirectorySnapshot& operator=(const DirectorySnapshot&) = delete;

    // In the byte order of the host names.
    const std::vector<SnapshotEntry>& Entries() const { return m_entries; }

    // The one entry shown under this name (without regard to case); nullptr when none is, or
    // when more than one is, so that a shown name never reaches a file it does not show.
    const SnapshotEntry* FindShownName(std::string_view shown) const;
    // The entry of exactly this host name; nullptr when there is none.
    const SnapshotEntry* FindHostName(std::string_view hostName) const;
    // The entry a typed name stands for: its shown name (as FindShownName) and the host name
    // exactly, in the order `first` gives, else the host name without regard to ASCII case (the
    // first in byte order).
    const SnapshotEntry* ResolveTypedName(std::string_view typed, NameFirst first) const;

    // Sets the entry's last-written time (only) by its name in the directory: ownership is all
    // it needs. Only a regular file is set (anything else in its place since the read fails with
    // AccessDenied); a link is followed after checking that it still leads to one. The entry
    // reads the new time afterwards.
    DosStatus SetLastWritten(const SnapshotEntry& entry, DosDateTime words);
    // The same for several entries (nullptr: FileNotFound), the status of each in their order.
    std::vector<DosStatus> SetLastWritten(std::span<const SnapshotEntry* const> entries, DosDateTime words);

    // The same, to the nanosecond: a time recorded from the file itself, never a local one.
    DosStatus SetModifiedExactly(const SnapshotEntry& entry, timespec moment);

    // The entry's file opened for reading by its name in the directory (links followed where the
    // entry was one, never a link put in a file's place since the read), without blocking on
    // what might have become a pipe; only a regular file is kept. The caller owns the descriptor.
    DosResult<int> OpenForReading(const SnapshotEntry& entry) const;

    // The absolute host path of the entry in the directory read, where that directory stands
    // now (the working directory may have moved on since the read).
    DosResult<std::string> HostPathOf(const SnapshotEntry& entry) const;

    // The directory read, open: what acts on an entry by its name goes through it.
    int Descriptor() const { return m_fd; }

private:
    void IndexShownNames();
    bool Holds(const SnapshotEntry* entry) const;
    DosStatus SetOne(const SnapshotEntry& entry, timespec moment) const;

    int m_fd { -1 };
    std::shared_ptr<const HostListing> m_listing; // holds the host names
    std::vector<SnapshotEntry> m_entries;
    std::vector<uint32_t> m_byShown; // positions ordered by shown name
};

}
