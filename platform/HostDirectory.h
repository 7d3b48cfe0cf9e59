#pragma once
// One host directory as DOS sees it: its files and subdirectories in the byte order of their
// host names, each with the 8.3 name it is shown under.
#include "DosResult.h"
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

enum class EntryKind { File, Directory };

struct HostEntry {
    std::string hostName;
    std::string shownName;
    EntryKind kind { EntryKind::File };
};

// Regular files and directories, links to them included; '.', '..', sockets, pipes, devices
// and dangling links are left out. Of host names that would show the same 8.3 name the first
// in byte order keeps it and the others are shown under their aliases.
DosResult<std::vector<HostEntry>> ReadHostDirectory(const std::string& hostDirectory);

// The entry a typed DOS name stands for: its shown name (legal name or alias) without regard to
// case, else the host name exactly, else the host name without regard to case. nullptr: none.
const HostEntry* ResolveTypedName(const std::vector<HostEntry>& entries, std::string_view typed);

}
