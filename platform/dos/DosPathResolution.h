#pragma once
// A DOS name or path taken apart against the drive map, for the services that open, create,
// rename or delete what it names.
#include "platform/host/DosResult.h"
#include "HostDirectory.h"
#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo {

struct ResolvedDosPath {
    std::string hostPath; // the existing entry's host path, or the directory joined with the typed name
    std::string directory; // host path of the directory that holds the last component
    std::string typedName; // the last component as typed; empty when the path ends in a directory
    bool exists { false }; // the last component names an entry DOS lists
    EntryKind kind { EntryKind::File };
    char drive { 0 };
    // Where the last component begins in hostPath when its directory is the working directory,
    // the one it was looked up in through "."; 0 otherwise.
    size_t workingNameAt { 0 };

    // The path for host calls: the name alone where it was looked up in the working directory
    // (a shorter walk, and the directory it was found in even if a parent was renamed since),
    // else hostPath.
    const char* HostCallPath() const { return hostPath.c_str() + workingNameAt; }
};

// Every component but the last must name an existing directory (found without regard to case
// and through aliases); the last may be missing and is then kept as typed.
DosResult<ResolvedDosPath> ResolveDosPath(std::string_view dosPath);

}
