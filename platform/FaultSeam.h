#pragma once
// Lets a test make any DOS service fail on demand.
#include "DosResult.h"

namespace zarvo {

enum class DosCall {
    FindFirst, FindNext, Open, Create, Read, Write, GetDateTime, SetDateTime, Close,
    Exists, Delete, Rename, GetAttributes, SetAttributes, DiskSpace,
    SetDrive, CurrentDirectory, ChangeDirectory, ReadWholeFile, ReplaceFile,
    // The steps of a replacement once its temporary exists.
    ReplaceFileWrite, ReplaceFileSync, ReplaceFileRename,
    EntryStatus, // the status of one entry as a directory is read
    // The services of a file copy.
    PathInfo, FreeSpaceAt, CopyOpen, CopyRead, CopyWrite, ReplacementCreate, ReplacementDate,
    ReplacementAttributes, ReplacementCommit,
};

// The call fails with `error` after `skip` further successful calls of its kind; `times`
// calls fail in a row (0: every call from then on).
void InjectFault(DosCall call, DosError error, int skip = 0, int times = 1);
void ClearFaults();
// Used by the services: the injected error for this call, or None.
DosError TakeFault(DosCall call);

}
