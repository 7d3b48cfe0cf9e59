#include "EntryTimes.h"
#include "platform/host/HeldEntry.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace zarvo {

namespace {

DosResult<HeldEntry> HoldAsListed(const DirectorySnapshot& snapshot, const SnapshotEntry& entry)
{
    struct stat directory {};
    if (host::Fstat(snapshot.Descriptor(), &directory) != 0)
        return LastHostError();
    const Expect expect = entry.reached == Reached::ThroughLink ? Expect::ThroughLink : Expect::Directly;
    HeldEntry held = TRY(HeldEntry::Hold(snapshot.Descriptor(), std::string(entry.hostName).c_str(), directory.st_uid, expect));
    if (!S_ISREG(held.Status().st_mode))
        return DosError::AccessDenied;
    const FileIdentity now { static_cast<uint64_t>(held.Status().st_dev), static_cast<uint64_t>(held.Status().st_ino) };
    if (now != entry.identity)
        return DosError::NotAsListed;
    return held;
}

}

DosResult<EntryTimes> ReadEntryTimes(const DirectorySnapshot& snapshot, const SnapshotEntry& entry)
{
    const HeldEntry held = TRY(HoldAsListed(snapshot, entry));
    const struct stat& st = held.Status();
    return EntryTimes { { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) }, st.st_mtim, st.st_atim };
}

}
