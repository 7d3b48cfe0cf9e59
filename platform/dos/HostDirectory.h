#pragma once
// One host directory as DOS sees it: its files and subdirectories in the byte order of their
// host names, each with the 8.3 name it is shown under.
#include "DosNames.h"
#include "platform/host/DosResult.h"
#include <cstdint>
#include <dirent.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

enum class EntryKind { File, Directory };

struct HostEntry {
    std::string_view hostName; // held by the listing, NUL-terminated
    ShortName shown;
    EntryKind kind { EntryKind::File };
    unsigned char directoryType { DT_UNKNOWN }; // what the directory itself said (d_type)

    std::string_view ShownName() const { return shown.View(); }
};

class HostListing {
public:
    // Regular files and directories, links to them included; '.', '..', sockets, pipes, devices,
    // dangling links and the program's own temporaries are left out, and so are links that
    // belong neither to the user running the program nor to the directory's owner. Each entry
    // shows a name no other entry shows.
    static DosResult<std::shared_ptr<const HostListing>> Read(DIR* directory);

    const std::vector<HostEntry>& Entries() const { return m_entries; }
    // The host names of the links left out as another user's, in byte order.
    const std::vector<std::string>& RefusedLinks() const { return m_refusedLinks; }

    // The entry a typed DOS name stands for: the host name exactly, else its shown name (legal
    // name or alias) without regard to case, else the host name without regard to case; the
    // first in byte order where several would do. nullptr: none. A name the list shows (lower
    // case) is never another entry's host name, so both readings agree on it.
    const HostEntry* ResolveTypedName(std::string_view typed) const;
    const HostEntry* FindHostName(std::string_view hostName) const;

    HostListing() = default;
    HostListing(const HostListing&) = delete;
    HostListing& operator=(const HostListing&) = delete;

private:
    void GiveShownNames();

    std::vector<char> m_names;
    std::vector<HostEntry> m_entries;
    std::vector<std::string> m_refusedLinks;
    // Entry positions ordered by shown name and by host name without regard to case, each made
    // when a resolution first needs it (a search never does).
    mutable std::vector<uint32_t> m_byShown;
    mutable std::vector<uint32_t> m_byFoldedHost;
};

// Reads the directory at a host path afresh. A directory that does not exist is PathNotFound.
DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory);
// The same for a directory already open; the descriptor stays open and the caller's.
DosResult<std::shared_ptr<const HostListing>> ListOpenDirectory(int directoryFd);
// Opens a directory for reading its entries (and for calls relative to it).
DosResult<int> OpenHostDirectory(const std::string& hostDirectory);

// Directories read from the host since the start.
uint64_t HostDirectoryReads();

}
