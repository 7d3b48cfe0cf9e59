#include "HostDirectory.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include "ShownNames.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace zarvo {

namespace {

struct ReadName {
    uint32_t offset;
    uint32_t length;
    std::optional<EntryKind> kind;
};

// What a name stands for, following links; nullopt for what DOS never lists.
std::optional<EntryKind> KindAt(int directoryFd, const char* name)
{
    struct stat st {};
    if (fstatat(directoryFd, name, &st, 0) != 0)
        return std::nullopt; // dangling or unreadable link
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

std::optional<EntryKind> KindOf(int directoryFd, const dirent& entry)
{
    if (NeedsLook(entry.d_type))
        return KindAt(directoryFd, entry.d_name);
    if (entry.d_type == DT_REG)
        return EntryKind::File;
    if (entry.d_type == DT_DIR)
        return EntryKind::Directory;
    return std::nullopt;
}

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Byte order after ASCII upper-casing: names equal under it are equal ignoring ASCII case.
int CompareFolded(std::string_view a, std::string_view b)
{
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Positions ordered by the key, ties by position, i.e. by host byte order.
template<typename Compare>
std::vector<uint32_t> OrderBy(const std::vector<HostEntry>& entries, Compare compare)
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
template<typename CompareTo>
const HostEntry* FirstEqual(const std::vector<HostEntry>& entries, const std::vector<uint32_t>& order,
    CompareTo compare)
{
    auto found = std::lower_bound(order.begin(), order.end(), 0,
        [&](uint32_t position, int) { return compare(entries[position]) < 0; });
    return found != order.end() && compare(entries[*found]) == 0 ? &entries[*found] : nullptr;
}

}

DosResult<std::shared_ptr<const HostListing>> HostListing::Read(DIR* directory)
{
    auto listing = std::make_shared<HostListing>();
    std::vector<char>& names = listing->m_names;
    std::vector<ReadName> listed;
    std::vector<ReadName> links;
    int fd = dirfd(directory);
    errno = 0;
    while (const dirent* entry = readdir(directory)) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        auto kind = KindOf(fd, *entry);
        if (kind || NeedsLook(entry->d_type)) {
            ReadName read { static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()), kind };
            names.insert(names.end(), name.data(), name.data() + name.size() + 1);
            if (kind)
                listed.push_back(read);
            if (NeedsLook(entry->d_type))
                links.push_back(read);
        }
        errno = 0;
    }
    if (errno != 0)
        return LastHostError();
    // The names are all in place now, so views of them stay valid.
    auto nameOf = [&](const ReadName& read) { return std::string_view(names.data() + read.offset, read.length); };
    std::sort(listed.begin(), listed.end(),
        [&](const ReadName& a, const ReadName& b) { return nameOf(a) < nameOf(b); });
    listing->m_entries.reserve(listed.size());
    for (const ReadName& read : listed)
        listing->m_entries.push_back(HostEntry { nameOf(read), {}, *read.kind });
    for (const ReadName& read : links)
        listing->m_links.push_back(Link { nameOf(read), read.kind });
    listing->GiveShownNames();
    return std::shared_ptr<const HostListing>(std::move(listing));
}

bool HostListing::LinksAsRead(const std::string& directory) const
{
    if (m_links.empty())
        return true;
    std::string path = JoinHostPath(directory, "");
    size_t base = path.size();
    return std::all_of(m_links.begin(), m_links.end(), [&](const Link& link) {
        path.resize(base);
        path.append(link.name);
        return KindAt(AT_FDCWD, path.c_str()) == link.kind;
    });
}

void HostListing::GiveShownNames()
{
    zarvo::GiveShownNames(m_entries);
}

// Shown names are upper case already (legal names upper-cased, aliases made so), so the typed
// name is upper-cased once and their index is in plain byte order.
const HostEntry* HostListing::ResolveTypedName(std::string_view typed) const
{
    if (typed.size() < sizeof(ShortName::text)) {
        if (m_byShown.size() != m_entries.size())
            m_byShown = OrderBy(m_entries,
                [](const HostEntry& a, const HostEntry& b) { return a.ShownName().compare(b.ShownName()); });
        ShortName upper = LegalDosName(typed);
        if (const HostEntry* shown = FirstEqual(m_entries, m_byShown,
                [&](const HostEntry& entry) { return entry.ShownName().compare(upper.View()); }))
            return shown;
    }
    if (const HostEntry* exact = FindHostName(typed))
        return exact;
    if (m_byFoldedHost.size() != m_entries.size())
        m_byFoldedHost = OrderBy(m_entries,
            [](const HostEntry& a, const HostEntry& b) { return CompareFolded(a.hostName, b.hostName); });
    return FirstEqual(m_entries, m_byFoldedHost,
        [&](const HostEntry& entry) { return CompareFolded(entry.hostName, typed); });
}

const HostEntry* HostListing::FindHostName(std::string_view hostName) const
{
    auto found = std::lower_bound(m_entries.begin(), m_entries.end(), hostName,
        [](const HostEntry& entry, std::string_view name) { return entry.hostName < name; });
    return found != m_entries.end() && found->hostName == hostName ? &*found : nullptr;
}

}
