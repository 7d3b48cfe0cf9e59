#pragma once
// The drives as the path services share them: the map's roots and each drive's current directory.
#include <optional>
#include <string>
#include <sys/stat.h>

namespace zarvo {

struct Drive {
    char letter;
    std::string root; // canonical host path of the drive's target
    std::string directory; // the drive's current directory (host path at or below root)
};

Drive* FindDrive(char letter);
char CurrentDriveLetter();
// The drive's current directory; for the current drive checked against the working directory,
// `seen` then getting the working directory's stat.
std::string DirectoryOfDrive(Drive& drive, std::optional<struct stat>* seen);

}
