#pragma once
// Both times of a listed file, exact, and the file they belong to, read afresh: what the change
// journal keeps of a file just before a run changes it.
#include "DirectorySnapshot.h"
#include "HostFileInfo.h"
#include "platform/host/DosResult.h"
#include <ctime>

namespace zarvo {

struct EntryTimes {
    FileIdentity identity;
    timespec modified {};
    timespec accessed {};
};

// The file the entry was listed as, reached as the listing reached it (through a link only where it
// was listed so). Another file under the name now: NotAsListed; no regular file: AccessDenied.
DosResult<EntryTimes> ReadEntryTimes(const DirectorySnapshot& snapshot, const SnapshotEntry& entry);

}
