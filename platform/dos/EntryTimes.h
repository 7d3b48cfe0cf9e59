#pragma once
// Both times of a listed file, exact, and the file they belong to: what the change journal keeps
// of a file before a run changes it, and looks at again before an undo.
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

// The file the entry was listed as, reached as the listing reached it (a link only where it was listed
// as one). Another file under the name now: NotAsListed; no regular file: AccessDenied.
DosResult<EntryTimes> ReadEntryTimes(const DirectorySnapshot& snapshot, const SnapshotEntry& entry);

// Sets the access time exactly and leaves the last-written time; only the file that the entry was
// listed as is reached (NotAsListed otherwise).
DosStatus SetAccessedExactly(const DirectorySnapshot& snapshot, const SnapshotEntry& entry, timespec moment);

}
