#pragma once
// One host directory as DOS sees it: its files and subdirectories in the byte order of their
// host names, each with the 8.3 name it is shown under.
#include "DosNames.h"
#include "DosResult.h"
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

    std::string_view ShownName() const { return shown.View(); }
};

class HostListing {
public:
    // Regular files and directories, links to them included; '.', '..', sockets, pipes, devices
    // and dangling links are left out. Each entry shows a name no other entry shows.
    static DosResult<std::shared_ptr<const HostListing>> Read(DIR* directory);

    const std::vector<HostEntry>& Entries() const { return m_entries; }
    // What a link points at may change while the directory itself does not: true when every
    // link (and every entry of a type the directory did not say) still gives the kind it gave,
    // or is still left out. `directory`: where the listing was read from.
    bool LinksAsRead(const std::string& directory) const;

    // The entry a typed DOS name stands for: its shown name (legal name or alias) without
    // regard to case, else the host name exactly, else the host name without regard to case;
    // the first in byte order where several would do. nullptr: none.
    const HostEntry* ResolveTypedName(std::string_view typed) const;
    const HostEntry* FindHostName(std::string_view hostName) const;

    HostListing() = default;
    HostListing(const HostListing&) = delete;
    HostListing& operator=(const HostListing&) = delete;

private:
    void GiveShownNames();

    std::vector<char> m_names;
    std::vector<HostEntry> m_entries;
    struct Link {
        std::string_view name;
        std::optional<EntryKind> kind; // nullopt: left out
    };
    std::vector<Link> m_links;
    // Entry positions ordered by shown name and by host name without regard to case, each made
    // when a resolution first needs it (a search never does).
    mutable std::vector<uint32_t> m_byShown;
    mutable std::vector<uint32_t> m_byFoldedHost;
};

}
