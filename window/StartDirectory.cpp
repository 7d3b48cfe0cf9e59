/*
 * Reads the drives, then enters the given directory, if any; a drive failure returns early, while
 * a refused directory is only reported as text.
 */
#include "StartDirectory.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostProcess.h"

namespace zarvo {

StartPlace EnterStartPlace(const std::optional<std::string>& directory)
{
    // Resolved before the drives are read: starting on no drive moves the working directory.
    std::optional<DosResult<std::string>> resolved;
    if (directory)
        resolved = RealHostPath(*directory);
    StartPlace place { InitialiseDrives(), std::nullopt };
    if (!place.drives.ok() || !resolved)
        return place;
    DosStatus entered = resolved->ok() ? ChangeDirectoryToHost(resolved->value()) : DosStatus(resolved->error());
    if (!entered.ok()) {
        // A directory that is missing can come back as FileNotFound, so it is worded as a missing
        // path instead.
        const DosError error = entered.error() == DosError::FileNotFound ? DosError::PathNotFound : entered.error();
        place.refused = DosFailureText("cannot open in '" + *directory + "'", error);
    }
    return place;
}

}
