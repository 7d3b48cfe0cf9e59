#pragma once
// The destination the user typed for Copy or Move, checked and completed to a DOS path.
#include "FileOpMode.h"
#include "platform/host/DosResult.h"
#include <string>

namespace zarvo {

enum class DestinationUse {
    Usable, // an existing directory, or a new name for the one entry (mode tells which)
    Unusable, // messages 66 and 74, with the completed text
};

// A destination that begins with '/' is a host path.
inline bool IsHostDestination(const std::string& typed)
{
    return !typed.empty() && typed[0] == '/';
}

// The DOS path a host destination has under the drive map; for a new file's name, its directory's
// DOS path and the name as typed. The error when even the directory lies on no drive.
DosResult<std::string> DosPathOfHostDestination(const std::string& hostPath);

// `destination` is lower case as typed; it becomes the completed path, against `curDir` (the
// listed directory, no final backslash). Adds ModeDestIsFile to `mode` when the destination is
// the one entry's new file. A drive is only a letter and a colon, with or without '\', and
// names its root; '\temp' is the root of the current drive; 'a:new.txt' lies in that drive's
// current directory; a
// wildcard, or a colon but the drive's, is never a destination.
DestinationUse ResolveDestination(std::string& destination, int count, FileOpMode& mode, const std::string& curDir);

}
