#include "HostDirectory.h"
#include "DosNames.h"
#include "HostErrors.h"
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unordered_set>

namespace zarvo {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The kind of a directory entry, following links; nullopt for what DOS never lists.
std::optional<EntryKind> KindOf(int directoryFd, const dirent& entry)
{
    unsigned char type = entry.d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat st {};
        if (fstatat(directoryFd, entry.d_name, &st, 0) != 0)
            return std::nullopt; // dangling or unreadable link
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
    }
    if (type == DT_REG)
        return EntryKind::File;
    if (type == DT_DIR)
        return EntryKind::Directory;
    return std::nullopt;
}

}

DosResult<std::vector<HostEntry>> ReadHostDirectory(const std::string& hostDirectory)
{
    std::unique_ptr<DIR, DirCloser> dir(opendir(hostDirectory.c_str()));
    if (!dir) {
        DosError error = LastHostError();
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    std::vector<HostEntry> entries;
    int fd = dirfd(dir.get());
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (auto kind = KindOf(fd, *entry))
            entries.push_back(HostEntry { std::string(name), {}, *kind });
        errno = 0;
    }
    if (errno != 0)
        return LastHostError();
    std::sort(entries.begin(), entries.end(),
        [](const HostEntry& a, const HostEntry& b) { return a.hostName < b.hostName; });
    // In byte order: a legal name keeps its upper-case form unless an earlier name has it.
    std::unordered_set<std::string> taken;
    taken.reserve(entries.size());
    for (auto& entry : entries) {
        entry.shownName = IsLegalDosName(entry.hostName) ? UpperAscii(entry.hostName) : DosAlias(entry.hostName);
        if (!taken.insert(entry.shownName).second && IsLegalDosName(entry.hostName)) {
            entry.shownName = DosAlias(entry.hostName);
            taken.insert(entry.shownName);
        }
    }
    return entries;
}

const HostEntry* ResolveTypedName(const std::vector<HostEntry>& entries, std::string_view typed)
{
    for (const auto& entry : entries)
        if (EqualsIgnoringAsciiCase(entry.shownName, typed))
            return &entry;
    for (const auto& entry : entries)
        if (entry.hostName == typed)
            return &entry;
    for (const auto& entry : entries)
        if (EqualsIgnoringAsciiCase(entry.hostName, typed))
            return &entry;
    return nullptr;
}

}
