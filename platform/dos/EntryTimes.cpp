#include "EntryTimes.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace zarvo {

// One look at the name: the links rule was kept when the entry was listed, and a name that
// reaches another file now is told by its identity.
DosResult<EntryTimes> ReadEntryTimes(const DirectorySnapshot& snapshot, const SnapshotEntry& entry)
{
    struct stat st {};
    const int follow = entry.reached == Reached::ThroughLink ? 0 : AT_SYMLINK_NOFOLLOW;
    if (host::FstatAt(snapshot.Descriptor(), std::string(entry.hostName).c_str(), &st, follow) != 0)
        return LastHostError();
    if (S_ISLNK(st.st_mode))
        return DosError::NotAsListed; // a link where a file was listed
    if (!S_ISREG(st.st_mode))
        return DosError::AccessDenied;
    const FileIdentity identity { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
    if (identity != entry.identity)
        return DosError::NotAsListed;
    return EntryTimes { identity, st.st_mtim, st.st_atim };
}

}
