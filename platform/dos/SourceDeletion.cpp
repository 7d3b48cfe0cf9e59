#include "SourceDeletion.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace zarvo {

DosResult<SourceDeletion> DeleteIfUnchanged(
    DirectorySnapshot& snapshot, const SnapshotEntry& entry, const FileVersion& copied)
{
    const std::string name(entry.hostName);
    // As the copy opened it: a link listed as one is followed, a link put in a file's place is not.
    const int flags = entry.reached == Reached::ThroughLink ? 0 : AT_SYMLINK_NOFOLLOW;
    struct stat st {};
    if (host::FstatAt(snapshot.Descriptor(), name.c_str(), &st, flags) != 0)
        return errno == ENOENT ? SourceDeletion::KeptChanged : DosResult<SourceDeletion>(LastHostError());
    if (!(VersionOf(st) == copied))
        return SourceDeletion::KeptChanged;
    // The name itself goes (a listed link, not what it reaches); the file's mode does not matter.
    TRY(snapshot.Unlink(entry));
    return SourceDeletion::Deleted;
}

}
