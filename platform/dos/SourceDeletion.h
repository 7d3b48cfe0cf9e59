#pragma once
// The last step of a move: the source deleted only while its name still holds the very file,
// unchanged, that was copied. A user who saved a new version meanwhile (written in place, or
// written beside it and renamed over it) keeps it.
#include "DirectorySnapshot.h"
#include "platform/host/DosResult.h"
#include "FileVersion.h"

namespace zarvo {

enum class SourceDeletion {
    Deleted,
    KeptChanged, // the name holds another file, or the file changed, or nothing is there now
};

// `copied`: the source as its copy began. Fails where the name cannot be looked at or the delete
// is refused; the file is then where it was. A deleted entry is Gone from the snapshot.
DosResult<SourceDeletion> DeleteIfUnchanged(
    DirectorySnapshot& snapshot, const SnapshotEntry& entry, const FileVersion& copied);

}
