#include "HostDirectory.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HeldEntry.h"
#include "platform/host/HostFiles.h"
#include "ShownNames.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

struct ReadName {
    uint32_t offset;
    uint32_t length;
    std::optional<EntryKind> kind;
    unsigned char directoryType;
};

uint64_t& ReadCount()
{
    static uint64_t reads = 0;
    return reads;
}

struct DirCloser {
    void operator()(DIR* dir) const { host::CloseDir(dir); }
};

// What a name stands for; nullopt for what DOS never lists. A link is followed only where it may
// be (HeldEntry's rule): `refused` says when it may not.
std::optional<EntryKind> KindAt(int directoryFd, const char* name, uid_t owner, bool& refused)
{
    struct stat st {};
    if (host::FstatAt(directoryFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt; // gone since
    if (S_ISLNK(st.st_mode)) {
        refused = !MayFollowLink(st, owner);
        if (refused || host::FstatAt(directoryFd, name, &st, 0) != 0)
            return std::nullopt; // dangling or unreadable link
    }
    if (S_ISREG(st.st_mode))
        return EntryKind::File;
    if (S_ISDIR(st.st_mode))
        return EntryKind::Directory;
    return std::nullopt;
}

// Links, and entries of a type the directory does not say, need a look at what they stand for.
bool NeedsLook(unsigned char type)
{
    return type == DT_LNK || type == DT_UNKNOWN;
}

std::optional<EntryKind> KindOf(int directoryFd, const dirent& entry, uid_t owner, bool& refused)
{
    if (NeedsLook(entry.d_type))
        return KindAt(directoryFd, entry.d_name, owner, refused);
    if (entry.d_type == DT_REG)
        return EntryKind::File;
    if (entry.d_type == DT_DIR)
        return EntryKind::Directory;
    return std::nullopt;
}

// Positions ordered by the key, ties by position, i.e. by host byte order.
template <typename Compare> std::vector<uint32_t> OrderBy(const std::vector<HostEntry>& entries, Compare compare)
{
    std::vector<uint32_t> order(entries.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        int compared = compare(entries[a], entries[b]);
        return compared != 0 ? compared < 0 : a < b;
    });
    return order;
}

// The first in `order` whose key compares equal to the name sought.
template <typename CompareTo>
const HostEntry* FirstEqual(
    const std::vector<HostEntry>& entries, const std::vector<uint32_t>& order, CompareTo compare)
{
    auto found = std::lower_bound(
        order.begin(), order.end(), 0, [&](uint32_t position, int) { return compare(entries[position]) < 0; });
    return found != order.end() && compare(entries[*found]) == 0 ? &entries[*found] : nullptr;
}

}

DosResult<std::shared_ptr<const HostListing>> HostListing::Read(DIR* directory)
{
    auto listing = std::make_shared<HostListing>();
    std::vector<char>& names = listing->m_names;
    std::vector<ReadName> listed;
    int fd = dirfd(directory);
    struct stat self {};
    if (host::Fstat(fd, &self) != 0)
        return LastHostError();
    ++ReadCount();
    errno = 0;
    while (const dirent* entry = host::ReadDir(directory)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == ".." || IsTemporaryName(name)) {
            errno = 0;
            continue;
        }
        bool refused = false;
        auto kind = KindOf(fd, *entry, self.st_uid, refused);
        if (refused)
            listing->m_refusedLinks.emplace_back(name);
        if (kind) {
            listed.push_back(ReadName {
                static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()), kind, entry->d_type });
            names.insert(names.end(), name.data(), name.data() + name.size() + 1);
        }
        errno = 0;
    }
    if (errno != 0)
        return LastHostError();
    std::sort(listing->m_refusedLinks.begin(), listing->m_refusedLinks.end());
    // The names are all in place now, so views of them stay valid.
    auto nameOf = [&](const ReadName& read) { return std::string_view(names.data() + read.offset, read.length); };
    std::sort(
        listed.begin(), listed.end(), [&](const ReadName& a, const ReadName& b) { return nameOf(a) < nameOf(b); });
    listing->m_entries.reserve(listed.size());
    for (const ReadName& read : listed)
        listing->m_entries.push_back(HostEntry { nameOf(read), {}, *read.kind, read.directoryType });
    listing->GiveShownNames();
    return std::shared_ptr<const HostListing>(std::move(listing));
}

void HostListing::GiveShownNames()
{
    zarvo::GiveShownNames(m_entries);
}

// Shown names are upper case already (legal names upper-cased, aliases made so), so the typed
// name is upper-cased once and their index is in plain byte order.
const HostEntry* HostListing::ResolveTypedName(std::string_view typed) const
{
    if (const HostEntry* exact = FindHostName(typed))
        return exact;
    if (typed.size() < sizeof(ShortName::text)) {
        if (m_byShown.size() != m_entries.size())
            m_byShown = OrderBy(
                m_entries, [](const HostEntry& a, const HostEntry& b) { return a.ShownName().compare(b.ShownName()); });
        ShortName upper = LegalDosName(typed);
        if (const HostEntry* shown = FirstEqual(
                m_entries, m_byShown, [&](const HostEntry& entry) { return entry.ShownName().compare(upper.View()); }))
            return shown;
    }
    if (m_byFoldedHost.size() != m_entries.size())
        m_byFoldedHost = OrderBy(m_entries,
            [](const HostEntry& a, const HostEntry& b) { return CompareIgnoringAsciiCase(a.hostName, b.hostName); });
    return FirstEqual(m_entries, m_byFoldedHost,
        [&](const HostEntry& entry) { return CompareIgnoringAsciiCase(entry.hostName, typed); });
}

const HostEntry* HostListing::FindHostName(std::string_view hostName) const
{
    auto found = std::lower_bound(m_entries.begin(), m_entries.end(), hostName,
        [](const HostEntry& entry, std::string_view name) { return entry.hostName < name; });
    return found != m_entries.end() && found->hostName == hostName ? &*found : nullptr;
}

DosResult<int> OpenHostDirectory(const std::string& hostDirectory)
{
    int fd = host::Open(hostDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        DosError error = LastHostError();
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    return fd;
}

DosResult<std::shared_ptr<const HostListing>> ListOpenDirectory(int directoryFd)
{
    // The stream closes the descriptor it reads, so it gets a copy of the caller's.
    int copy = host::DuplicateFd(directoryFd);
    if (copy < 0)
        return LastHostError();
    std::unique_ptr<DIR, DirCloser> dir(host::FdOpenDir(copy));
    if (!dir) {
        DosError error = LastHostError();
        host::Close(copy);
        return error;
    }
    return HostListing::Read(dir.get());
}

DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory)
{
    auto fd = OpenHostDirectory(hostDirectory);
    if (!fd.ok())
        return fd.error();
    auto listing = ListOpenDirectory(fd.value());
    host::Close(fd.value());
    return listing;
}

uint64_t HostDirectoryReads()
{
    return ReadCount();
}

}
