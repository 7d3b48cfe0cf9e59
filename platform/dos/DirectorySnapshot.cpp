#include "DirectorySnapshot.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostErrors.h"
#include "platform/host/RegularFile.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/DosAttributes.h"
#include "DosFileOps.h"
#include "DosNames.h"
#include "platform/host/HostPaths.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

// Vanished: gone since the directory was read, or a link that leads nowhere now. Refused: a link
// that may not be followed.
enum class Status { Read, Vanished, Refused };

// What one entry's status came to: read on any thread, taken in order afterwards.
struct EntryStatus {
    DosResult<Status> status { Status::Vanished };
    struct stat st {};
    Reached reached { Reached::Directly };
    DosAttributeReading attributes;
};

// A link's status and attributes are those of what it leads to, under the links rule.
DosResult<Status> ReadThroughLink(int fd, const char* name, uid_t owner, EntryStatus& status)
{
    auto held = HeldEntry::Hold(fd, name, owner, Expect::AsFound);
    if (!held.ok()) {
        const DosError error = held.error();
        if (error == DosError::ForeignLink)
            return Status::Refused;
        if (error == DosError::FileNotFound || error == DosError::PathNotFound || error == DosError::AccessDenied)
            return Status::Vanished;
        return error;
    }
    status.st = held.value().Status();
    status.reached = held.value().HowReached();
    if (!(S_ISREG(status.st.st_mode) || S_ISDIR(status.st.st_mode)))
        return Status::Read;
    status.attributes = TRY(ReadDosAttributes(held.value().Path().c_str(), name, status.st));
    return Status::Read;
}

// The entry's own status and attributes; those of what it leads to for a link.
DosResult<Status> ReadStatus(
    int fd, const char* name, const std::string& path, uid_t owner, const HostEntry& host, EntryStatus& status)
{
    if (host.directoryType == DT_LNK)
        return ReadThroughLink(fd, name, owner, status);
    if (host::FstatAt(fd, name, &status.st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? DosResult<Status>(Status::Vanished) : DosResult<Status>(LastHostError());
    if (S_ISLNK(status.st.st_mode))
        return ReadThroughLink(fd, name, owner, status);
    if (!(S_ISREG(status.st.st_mode) || S_ISDIR(status.st.st_mode)))
        return Status::Read;
    // By path, never through a link that took the name since.
    status.attributes = TRY(ReadDosAttributes(path.c_str(), name, status.st, PathLinks::NotFollowed));
    return Status::Read;
}

// Runs work(i) for every i below count, on a few threads when there are enough items to pay for
// them: the host calls for an entry mostly wait on the file system, and entries do not share any.
template <typename Work> void ForEachEntry(size_t count, const Work& work)
{
    constexpr size_t EntriesPerThread = 128;
    constexpr size_t MostThreads = 8;
    size_t threads = std::min(MostThreads, count / EntriesPerThread);
    if (threads > 1) {
        // Asking costs a read of a system file, so it is asked once.
        static const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        threads = std::min(threads, cores);
    }
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    auto stride = [&](size_t first) {
        for (size_t i = first; i < count; i += threads)
            work(i);
    };
    std::vector<std::thread> helpers;
    size_t started = 1;
    try {
        for (; started < threads; ++started)
            helpers.emplace_back(stride, started);
    } catch (const std::system_error&) {
        // No thread to be had: this one takes the strides nobody took.
    }
    for (size_t first = started; first < threads; ++first)
        stride(first);
    stride(0);
    for (auto& helper : helpers)
        helper.join();
}

// Every entry's status and stored attributes, in entry order.
std::vector<EntryStatus> ReadStatuses(
    int directoryFd, uid_t owner, const std::string& hostDirectory, const std::vector<HostEntry>& hostEntries)
{
    std::vector<EntryStatus> statuses(hostEntries.size());
    // The stored attributes are read by path: the bare name when the directory is the working one.
    const std::string prefix = hostDirectory == "." ? std::string() : JoinHostPath(hostDirectory, "");
    ForEachEntry(hostEntries.size(), [&](size_t i) {
        EntryStatus& status = statuses[i];
        const HostEntry& host = hostEntries[i];
        status.status
            = ReadStatus(directoryFd, host.hostName.data(), prefix + std::string(host.hostName), owner, host, status);
    });
    return statuses;
}

// Whether the file kept the time it was given (or was given none). A file system keeps times in
// its own grain, up to FAT's two seconds; one outside its range is moved to the range's end,
// far further.
bool Kept(const std::optional<timespec>& given, const timespec& now)
{
    constexpr int64_t CoarsestGrain = 2'000'000'000;
    if (!given)
        return true;
    const __int128 apart
        = (static_cast<__int128>(given->tv_sec) - now.tv_sec) * 1'000'000'000 + (given->tv_nsec - now.tv_nsec);
    return apart < CoarsestGrain && apart > -CoarsestGrain;
}

// The entry as the snapshot holds it; nullopt for one that is gone or no file or directory now.
std::optional<SnapshotEntry> EntryOf(const HostEntry& host, const EntryStatus& status)
{
    const struct stat& st = status.st;
    if (status.status.value() != Status::Read || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return std::nullopt;
    SnapshotEntry entry;
    entry.hostName = host.hostName;
    entry.shown = host.shown;
    entry.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File;
    entry.reached = status.reached;
    entry.attributes = status.attributes.attributes;
    entry.store = status.attributes.store;
    entry.size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    entry.modified = st.st_mtime;
    entry.modifiedNanoseconds = st.st_mtim.tv_nsec;
    entry.accessed = st.st_atim;
    entry.identity = { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
    return entry;
}

}

DosResult<DirectorySnapshot> DirectorySnapshot::Read(const std::string& hostDirectory)
{
    auto fd = OpenHostDirectory(hostDirectory);
    if (!fd.ok())
        return fd.error();
    DirectorySnapshot snapshot;
    snapshot.m_fd = fd.value();
    struct stat self {};
    if (host::Fstat(snapshot.m_fd, &self) != 0)
        return LastHostError();
    snapshot.m_owner = self.st_uid;
    auto listing = ListOpenDirectory(snapshot.m_fd);
    if (!listing.ok())
        return listing.error();
    snapshot.m_listing = listing.value();
    const auto& hostEntries = snapshot.m_listing->Entries();
    std::vector<EntryStatus> statuses = ReadStatuses(snapshot.m_fd, snapshot.m_owner, hostDirectory, hostEntries);
    // A directory removed while it was read reads as an empty one: it is gone, not empty.
    if (host::Fstat(snapshot.m_fd, &self) == 0 && self.st_nlink == 0)
        return DosError::PathNotFound;
    snapshot.m_entries.reserve(hostEntries.size());
    snapshot.m_refusedLinks = snapshot.m_listing->RefusedLinks();
    for (size_t i = 0; i < hostEntries.size(); ++i) {
        if (!statuses[i].status.ok())
            return statuses[i].status.error();
        if (statuses[i].status.value() == Status::Refused)
            snapshot.m_refusedLinks.emplace_back(hostEntries[i].hostName);
        if (auto entry = EntryOf(hostEntries[i], statuses[i]))
            snapshot.m_entries.push_back(*entry);
    }
    std::sort(snapshot.m_refusedLinks.begin(), snapshot.m_refusedLinks.end());
    snapshot.m_read = snapshot.m_entries.size();
    snapshot.IndexShownNames();
    return snapshot;
}

void DirectorySnapshot::IndexShownNames()
{
    m_byShown.resize(m_entries.size());
    for (uint32_t i = 0; i < m_byShown.size(); ++i)
        m_byShown[i] = i;
    std::stable_sort(m_byShown.begin(), m_byShown.end(),
        [&](uint32_t a, uint32_t b) { return m_entries[a].ShownName() < m_entries[b].ShownName(); });
}

DirectorySnapshot::~DirectorySnapshot()
{
    if (m_fd >= 0)
        host::Close(m_fd);
}

DirectorySnapshot::DirectorySnapshot(DirectorySnapshot&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_owner(other.m_owner)
    , m_refusedLinks(std::move(other.m_refusedLinks))
    , m_listing(std::move(other.m_listing))
    , m_entries(std::move(other.m_entries))
    , m_byShown(std::move(other.m_byShown))
    , m_read(std::exchange(other.m_read, 0))
    , m_newNames(std::move(other.m_newNames))
    , m_byFoldedHost(std::move(other.m_byFoldedHost))
{
}

DirectorySnapshot& DirectorySnapshot::operator=(DirectorySnapshot&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            host::Close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_owner = other.m_owner;
        m_refusedLinks = std::move(other.m_refusedLinks);
        m_listing = std::move(other.m_listing);
        m_entries = std::move(other.m_entries);
        m_byShown = std::move(other.m_byShown);
        m_read = std::exchange(other.m_read, 0);
        m_newNames = std::move(other.m_newNames);
        m_byFoldedHost = std::move(other.m_byFoldedHost);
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
    auto first = std::lower_bound(m_byShown.begin(), m_byShown.end(), upper.View(),
        [&](uint32_t position, std::string_view name) { return shownAt(position) < name; });
    auto last = std::upper_bound(first, m_byShown.end(), upper.View(),
        [&](std::string_view name, uint32_t position) { return name < shownAt(position); });
    const SnapshotEntry* found = nullptr;
    size_t count = 0;
    auto consider = [&](const SnapshotEntry& entry) {
        if (entry.presence == Presence::Listed) {
            found = &entry;
            ++count;
        }
    };
    for (auto at = first; at != last; ++at)
        consider(m_entries[*at]);
    for (const SnapshotEntry& entry : Renamed())
        if (entry.ShownName() == upper.View())
            consider(entry);
    return count == 1 ? found : nullptr;
}

// Among the entries read, whose order is that of their host names.
const SnapshotEntry* DirectorySnapshot::ReadHostName(std::string_view hostName) const
{
    const auto read = m_entries.begin() + static_cast<std::ptrdiff_t>(m_read);
    auto found = std::lower_bound(m_entries.begin(), read, hostName,
        [](const SnapshotEntry& entry, std::string_view name) { return entry.hostName < name; });
    return found != read && found->hostName == hostName && found->presence == Presence::Listed ? &*found : nullptr;
}

const SnapshotEntry* DirectorySnapshot::FindHostName(std::string_view hostName) const
{
    if (const SnapshotEntry* read = ReadHostName(hostName))
        return read;
    for (const SnapshotEntry& entry : Renamed())
        if (entry.hostName == hostName && entry.presence == Presence::Listed)
            return &entry;
    return nullptr;
}

const SnapshotEntry* DirectorySnapshot::ResolveTypedName(std::string_view typed, NameFirst first) const
{
    const SnapshotEntry* host = FindHostName(typed);
    if (host && first == NameFirst::Host)
        return host;
    if (const SnapshotEntry* shown = FindShownName(typed))
        return shown;
    if (host)
        return host;
    return FindFoldedHostName(typed);
}

const SnapshotEntry* DirectorySnapshot::FindFoldedHostName(std::string_view typed) const
{
    if (m_byFoldedHost.size() != m_read) {
        // Ordered once, when first asked: most commands never ask.
        m_byFoldedHost.resize(m_read);
        for (uint32_t i = 0; i < m_byFoldedHost.size(); ++i)
            m_byFoldedHost[i] = i;
        std::stable_sort(m_byFoldedHost.begin(), m_byFoldedHost.end(), [&](uint32_t a, uint32_t b) {
            return CompareIgnoringAsciiCase(m_entries[a].hostName, m_entries[b].hostName) < 0;
        });
    }
    auto compare = [&](uint32_t position) { return CompareIgnoringAsciiCase(m_entries[position].hostName, typed); };
    auto at = std::lower_bound(
        m_byFoldedHost.begin(), m_byFoldedHost.end(), 0, [&](uint32_t position, int) { return compare(position) < 0; });
    for (; at != m_byFoldedHost.end() && compare(*at) == 0; ++at)
        if (m_entries[*at].presence == Presence::Listed)
            return &m_entries[*at];
    for (const SnapshotEntry& entry : Renamed())
        if (entry.presence == Presence::Listed && EqualsIgnoringAsciiCase(entry.hostName, typed))
            return &entry;
    return nullptr;
}

bool DirectorySnapshot::Holds(const SnapshotEntry* entry) const
{
    return entry >= m_entries.data() && entry < m_entries.data() + m_entries.size();
}

DosResult<HeldEntry> DirectorySnapshot::HoldFile(const SnapshotEntry& entry) const
{
    if (!Holds(&entry))
        return DosError::InvalidParameter; // not an entry of this snapshot
    if (entry.presence == Presence::Gone)
        return DosError::FileNotFound;
    if (entry.kind != EntryKind::File)
        return DosError::AccessDenied;
    const Expect expect = entry.reached == Reached::ThroughLink ? Expect::ThroughLink : Expect::Directly;
    HeldEntry held = TRY(HeldEntry::Hold(m_fd, entry.hostName.data(), m_owner, expect));
    // What else took its place (a directory, a pipe) is not acted on: the file is no longer there.
    if (!S_ISREG(held.Status().st_mode))
        return DosError::AccessDenied;
    return held;
}

DosStatus DirectorySnapshot::SetOne(const SnapshotEntry& entry, const ExactTimes& times, ReadBack readBack) const
{
    const HeldEntry held = TRY(HoldFile(entry));
    // A time not given is left as it is.
    const timespec omit { 0, UTIME_OMIT };
    const timespec wanted[2] = { times.accessed.value_or(omit), times.modified.value_or(omit) };
    if (host::UtimensAt(AT_FDCWD, held.Path().c_str(), wanted, 0) != 0)
        return LastHostError();
    if (readBack == ReadBack::Trust)
        return {};
    // The kernel keeps the nearest time the file system holds, without a word: what it kept is
    // read back, and where it is not what was given, the times the file had are put back.
    struct stat now {};
    if (host::Fstat(held.Descriptor(), &now) != 0)
        return LastHostError();
    if (Kept(times.accessed, now.st_atim) && Kept(times.modified, now.st_mtim))
        return {};
    const timespec before[2] = { held.Status().st_atim, held.Status().st_mtim };
    if (host::UtimensAt(AT_FDCWD, held.Path().c_str(), before, 0) != 0)
        return LastHostError();
    return DosError::TimeNotHeld;
}

DosStatus DirectorySnapshot::CheckTimesSettable(const SnapshotEntry& entry) const
{
    const HeldEntry held = TRY(HoldFile(entry));
    if (!MaySetTimesOf(held.Status()))
        return DosError::AccessDenied;
    return {};
}

void DirectorySnapshot::Record(const SnapshotEntry& entry, const ExactTimes& times)
{
    SnapshotEntry& set = Own(entry);
    if (times.modified) {
        set.modified = times.modified->tv_sec;
        set.modifiedNanoseconds = times.modified->tv_nsec;
    }
    if (times.accessed)
        set.accessed = *times.accessed;
}

DosStatus DirectorySnapshot::SetTimesExactly(const SnapshotEntry& entry, const ExactTimes& times)
{
    TRY(SetOne(entry, times, ReadBack::Check));
    Record(entry, times);
    return {};
}

DosStatus DirectorySnapshot::SetLastWritten(const SnapshotEntry& entry, DosDateTime words)
{
    const SnapshotEntry* one[] = { &entry };
    return SetLastWritten(one, words).front();
}

std::vector<DosStatus> DirectorySnapshot::SetLastWritten(
    std::span<const SnapshotEntry* const> entries, DosDateTime words)
{
    auto moment = HostTimeFromDosDateTime(words);
    if (!moment.ok())
        return std::vector<DosStatus>(entries.size(), DosStatus(moment.error()));
    std::vector<TimedEntry> timed;
    timed.reserve(entries.size());
    for (const SnapshotEntry* entry : entries)
        timed.push_back({ entry, { moment.value(), 0 } });
    return SetModifiedExactly(timed);
}

DosStatus DirectorySnapshot::SetModifiedExactly(const SnapshotEntry& entry, timespec moment)
{
    const TimedEntry one[] = { { &entry, moment } };
    return SetModifiedExactly(one).front();
}

std::vector<DosStatus> DirectorySnapshot::SetModifiedExactly(std::span<const TimedEntry> timed)
{
    std::vector<DosStatus> statuses(timed.size());
    ForEachEntry(timed.size(), [&](size_t i) {
        statuses[i] = timed[i].entry
            ? SetOne(*timed[i].entry, ExactTimes { timed[i].moment, std::nullopt }, ReadBack::Trust)
            : DosStatus(DosError::FileNotFound);
    });
    // Each entry reads what it now has; an entry given twice reads the last time given.
    for (size_t i = 0; i < timed.size(); ++i) {
        if (statuses[i].ok())
            Record(*timed[i].entry, ExactTimes { timed[i].moment, std::nullopt });
    }
    return statuses;
}

DosResult<int> DirectorySnapshot::OpenForReading(const SnapshotEntry& entry) const
{
    const HeldEntry held = TRY(HoldFile(entry));
    auto opened = OpenRegularFileAt(AT_FDCWD, held.Path().c_str(), O_RDONLY, DosError::AccessDenied);
    if (!opened.ok())
        return opened.error();
    return opened.value().fd; // a regular file never blocks, so the flag may stay
}

DosResult<HeldEntry> DirectorySnapshot::HoldForAttributes(const SnapshotEntry& entry) const
{
    if (Holds(&entry) && entry.reached == Reached::ThroughLink)
        return DosError::NotPlainFile;
    return HoldFile(entry);
}

DosStatus DirectorySnapshot::MaySetAttributes(const SnapshotEntry& entry) const
{
    TRY(HoldForAttributes(entry));
    return {};
}

DosStatus DirectorySnapshot::SetAttributes(const SnapshotEntry& entry, uint8_t attributes, uint8_t keep)
{
    const HeldEntry held = TRY(HoldForAttributes(entry));
    TRY(ApplyDosAttributes(held.Descriptor(), held.Status(), attributes, keep));
    SnapshotEntry& changed = m_entries[static_cast<size_t>(&entry - m_entries.data())];
    // What it has now, where that can be read again; else what it had.
    struct stat now {};
    if (host::Fstat(held.Descriptor(), &now) != 0)
        return {};
    if (auto read = ReadDosAttributes(held.Path().c_str(), changed.hostName, now); read.ok()) {
        changed.attributes = read.value().attributes;
        changed.store = read.value().store;
    }
    return {};
}

DosStatus DirectorySnapshot::Delete(const SnapshotEntry& entry)
{
    TRY(CheckDeletable(entry));
    return Unlink(entry);
}

DosStatus DirectorySnapshot::CheckDeletable(const SnapshotEntry& entry) const
{
    if (!Holds(&entry))
        return DosError::InvalidParameter;
    if (entry.presence == Presence::Gone)
        return DosError::FileNotFound;
    if (entry.kind != EntryKind::File)
        return DosError::AccessDenied;
    if (entry.store == StoreRead::Closed)
        return DosError::AttributesUnknown;
    // The name must still hold what was listed: the file itself, or a link that may be followed.
    // Whatever takes the name after this look, the unlink removes a name and reaches no target.
    struct stat st {};
    const char* name = entry.hostName.data();
    if (host::FstatAt(m_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return LastHostError();
    const bool link = S_ISLNK(st.st_mode);
    if (link != (entry.reached == Reached::ThroughLink))
        return DosError::NotAsListed;
    if (link ? !MayFollowLink(st, m_owner) : !S_ISREG(st.st_mode))
        return link ? DosError::ForeignLink : DosError::AccessDenied;
    return {};
}

DosStatus DirectorySnapshot::MayDelete(const SnapshotEntry& entry) const
{
    TRY(CheckDeletable(entry));
    return MayChangeNamesIn(m_fd);
}

DosStatus DirectorySnapshot::Unlink(const SnapshotEntry& entry)
{
    if (!Holds(&entry))
        return DosError::InvalidParameter;
    if (entry.presence == Presence::Gone)
        return DosError::FileNotFound;
    if (host::UnlinkAt(m_fd, entry.hostName.data(), 0) != 0)
        return LastHostError();
    Own(entry).presence = Presence::Gone;
    return {};
}

DosStatus DirectorySnapshot::Rename(const SnapshotEntry& entry, const std::string& newName)
{
    TRY(CheckRenamable(entry, newName));
    if (newName == entry.hostName)
        return {};
    const char* oldName = entry.hostName.data();
    TRY(RenameWithoutReplacing(m_fd, oldName, m_fd, newName.c_str()));
    SnapshotEntry renamed = entry;
    Own(entry).presence = Presence::Gone;
    renamed.hostName = m_newNames.emplace_back(newName);
    const std::string shown = ShownDosName(renamed.hostName);
    renamed.shown = LegalDosName(shown);
    m_entries.push_back(renamed);
    return {};
}

DosStatus DirectorySnapshot::MayRename(const SnapshotEntry& entry, const std::string& newName) const
{
    TRY(CheckRenamable(entry, newName));
    return MayChangeNamesIn(m_fd);
}

DosStatus DirectorySnapshot::CheckRenamable(const SnapshotEntry& entry, const std::string& newName) const
{
    if (!Holds(&entry))
        return DosError::InvalidParameter;
    if (entry.presence == Presence::Gone)
        return DosError::FileNotFound;
    if (newName.empty() || newName.find('/') != std::string::npos)
        return DosError::AccessDenied;
    // Only a change of case of the same entry may find itself.
    const SnapshotEntry* taken = ResolveTypedName(newName, NameFirst::Host);
    if (taken && taken != &entry)
        return DosError::FileExists;
    struct stat st {};
    if (host::FstatAt(m_fd, entry.hostName.data(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return LastHostError();
    return {};
}

DosResult<std::string> DirectorySnapshot::HostPathOf(const SnapshotEntry& entry) const
{
    if (!Holds(&entry))
        return DosError::InvalidParameter;
    return HostPathOfName(entry.hostName);
}

DosResult<std::string> DirectorySnapshot::HostPathOfName(std::string_view hostName) const
{
    // The kernel names the directory the descriptor holds, links and all resolved.
    const std::string link = "/proc/self/fd/" + std::to_string(m_fd);
    std::string directory(PATH_MAX, '\0');
    const ssize_t length = host::ReadLink(link.c_str(), directory.data(), directory.size());
    if (length <= 0 || static_cast<size_t>(length) >= directory.size() || directory[0] != '/')
        return length < 0 ? LastHostError() : DosError::PathNotFound;
    directory.resize(static_cast<size_t>(length));
    return JoinHostPath(directory, hostName);
}

}
