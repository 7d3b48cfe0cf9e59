/*
 * Reads a directory into a fixed set of entries, then answers name look-ups and time changes from
 * that set. Read opens the directory, lists it through that same descriptor, takes the status of
 * each entry and builds an index by shown name. The look-ups return pointers into m_entries, and
 * SetLastWritten accepts only entries that live there. The descriptor stays open as long as the
 * object holds it, so later writes reach the directory that was read even if its path has been
 * renamed. The host names are views into the listing, which therefore has to stay with the entries
 * when a snapshot is moved.
 */
#include "DirectorySnapshot.h"
#include "FaultSeam.h"
#include "HostAttributes.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

unsigned char Folded(char c)
{
    // Only ASCII letters are folded, whatever the locale; the bytes of a UTF-8 sequence pass
    // unchanged.
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

bool EqualFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return Folded(x) == Folded(y);
    });
}

// Vanished is kept apart from the errors so that Read can skip such an entry, where an error fails
// the whole snapshot.
enum class Status { Read, Vanished };

// The entry's own status, links followed; `reached` says whether a link was in the way.
DosResult<Status> ReadStatus(int fd, const HostEntry& host, struct stat& st, Reached& reached)
{
    if (DosError fault = TakeFault(DosCall::EntryStatus); fault != DosError::None)
        return fault;
    const char* name = host.hostName.data();
    bool knownLink = host.directoryType == DT_LNK;
    // An entry listed as a link is followed at once, which saves a call. Any other is looked at
    // without following, so that a link the listing did not mark is still noticed and then
    // followed by the second call.
    int result = fstatat(fd, name, &st, knownLink ? 0 : AT_SYMLINK_NOFOLLOW);
    reached = knownLink ? Reached::ThroughLink : Reached::Directly;
    if (result == 0 && S_ISLNK(st.st_mode)) {
        reached = Reached::ThroughLink;
        result = fstatat(fd, name, &st, 0);
    }
    if (result == 0)
        return Status::Read;
    // Gone since the directory was read, or a link that leads nowhere now: not an entry any more.
    if (errno == ENOENT || (reached == Reached::ThroughLink && errno == ELOOP))
        return Status::Vanished;
    return LastHostError();
}

}

DosResult<DirectorySnapshot> DirectorySnapshot::Read(const std::string& hostDirectory)
{
    auto fd = OpenHostDirectory(hostDirectory);
    if (!fd.ok())
        return fd.error();
    DirectorySnapshot snapshot;
    // The snapshot owns the descriptor from here on, and its destructor closes it on each early
    // return below.
    snapshot.m_fd = fd.value();
    auto listing = ListOpenDirectory(snapshot.m_fd);
    if (!listing.ok())
        return listing.error();
    snapshot.m_listing = listing.value();
    const auto& hostEntries = snapshot.m_listing->Entries();
    snapshot.m_entries.reserve(hostEntries.size());
    // The stored attributes are read by path: the bare name when the directory is the working one.
    std::string path = hostDirectory == "." ? std::string() : JoinHostPath(hostDirectory, "");
    const size_t base = path.size();
    for (const HostEntry& host : hostEntries) {
        struct stat st {};
        Reached reached {};
        auto status = ReadStatus(snapshot.m_fd, host, st, reached);
        if (!status.ok())
            return status.error();
        // The status is that of a link's target, so a link to a pipe or a device is left out like
        // the pipe or device itself.
        if (status.value() == Status::Vanished || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            continue;
        // Cut back to the directory part, so that one buffer serves for every entry.
        path.resize(base);
        path.append(host.hostName);
        SnapshotEntry entry;
        entry.hostName = host.hostName;
        entry.shown = host.shown;
        entry.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File;
        entry.reached = reached;
        entry.attributes = DosAttributesOf(path.c_str(), host.hostName, st);
        entry.size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
        entry.modified = st.st_mtime;
        snapshot.m_entries.push_back(entry);
    }
    // The index holds positions, because m_entries itself must stay in host name order for the
    // search in ResolveTypedName. Entries shown as B, A, C give the index 1, 0, 2.
    snapshot.m_byShown.resize(snapshot.m_entries.size());
    for (uint32_t i = 0; i < snapshot.m_byShown.size(); ++i)
        snapshot.m_byShown[i] = i;
    const auto& entries = snapshot.m_entries;
    std::stable_sort(snapshot.m_byShown.begin(), snapshot.m_byShown.end(),
        [&](uint32_t a, uint32_t b) { return entries[a].ShownName() < entries[b].ShownName(); });
    return snapshot;
}

DirectorySnapshot::~DirectorySnapshot()
{
    if (m_fd >= 0)
        close(m_fd);
}

DirectorySnapshot::DirectorySnapshot(DirectorySnapshot&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_listing(std::move(other.m_listing))
    , m_entries(std::move(other.m_entries))
    , m_byShown(std::move(other.m_byShown))
{
}

DirectorySnapshot& DirectorySnapshot::operator=(DirectorySnapshot&& other) noexcept
{
    // Moving an object onto itself would otherwise close the descriptor it goes on using.
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_listing = std::move(other.m_listing);
        m_entries = std::move(other.m_entries);
        m_byShown = std::move(other.m_byShown);
    }
    return *this;
}

// Shown names are upper case already (legal names upper-cased, aliases made so).
const SnapshotEntry* DirectorySnapshot::FindShownName(std::string_view shown) const
{
    if (shown.size() >= sizeof(ShortName::text))
        return nullptr;
    ShortName upper = LegalDosName(shown);
    auto shownAt = [&](uint32_t position) { return m_entries[position].ShownName(); };
    // The two bounds enclose the run of entries with this shown name, and only a run of one
    // counts. With A, B, B in the index, B gives positions 1 and 3, a run of two, and so nullptr.
    auto first = std::lower_bound(m_byShown.begin(), m_byShown.end(), upper.View(),
        [&](uint32_t position, std::string_view name) { return shownAt(position) < name; });
    auto last = std::upper_bound(first, m_byShown.end(), upper.View(),
        [&](std::string_view name, uint32_t position) { return name < shownAt(position); });
    return last - first == 1 ? &m_entries[*first] : nullptr;
}

const SnapshotEntry* DirectorySnapshot::ResolveTypedName(std::string_view typed) const
{
    // A shown name shared by several entries counts as not found here, and the typed name is then
    // tried as a host name.
    if (const SnapshotEntry* shown = FindShownName(typed))
        return shown;
    auto exact = std::lower_bound(m_entries.begin(), m_entries.end(), typed,
        [](const SnapshotEntry& entry, std::string_view name) { return entry.hostName < name; });
    if (exact != m_entries.end() && exact->hostName == typed)
        return &*exact;
    // Reached only when both stricter readings fail. The scan runs in byte order, so abc typed
    // beside Abc and aBC takes Abc.
    auto folded = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const SnapshotEntry& entry) { return EqualFolded(entry.hostName, typed); });
    return folded != m_entries.end() ? &*folded : nullptr;
}

DosStatus DirectorySnapshot::SetLastWritten(const SnapshotEntry& entry, DosDateTime words)
{
    if (DosError fault = TakeFault(DosCall::SetDateTime); fault != DosError::None)
        return fault;
    // Membership goes by address, not by name: a copy of an entry is refused, since the position
    // worked out from the address is needed at the end.
    if (&entry < m_entries.data() || &entry >= m_entries.data() + m_entries.size())
        return DosError::InvalidParameter; // not an entry of this snapshot
    if (entry.kind != EntryKind::File)
        return DosError::AccessDenied;
    auto moment = HostTimeFromDosDateTime(words);
    if (!moment.ok())
        return moment.error();
    const char* name = entry.hostName.data();
    // A regular file is set where it is, never through a link put in its place since the read.
    int flags = AT_SYMLINK_NOFOLLOW;
    if (entry.reached == Reached::ThroughLink) {
        // The link may lead elsewhere since the read, so its target is checked again before the
        // flag that stops links from being followed is dropped.
        struct stat st {};
        if (fstatat(m_fd, name, &st, 0) != 0)
            return LastHostError();
        if (!S_ISREG(st.st_mode))
            return DosError::AccessDenied;
        flags = 0;
    }
    // The last-written time only; the access time is left as it is.
    const timespec times[2] = { { 0, UTIME_OMIT }, { moment.value(), 0 } };
    if (utimensat(m_fd, name, times, flags) != 0)
        return LastHostError();
    // Done only once the host has taken the time, so a failed call leaves the entry as it was. The
    // caller's reference is const but names this same element, and so reads the new time.
    m_entries[static_cast<size_t>(&entry - m_entries.data())].modified = moment.value();
    return {};
}

}
