#pragma once
// Drive letters mapped to host directories, the current drive and each drive's current
// directory; the process's working directory is always the current directory of the current drive.
#include "platform/host/DosResult.h"
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Reads the drive map and picks the current drive from the working directory. Called once at
// start, and again by tests after they change the map or the working directory.
DosStatus InitialiseDrives();
std::vector<char> AvailableDrives(); // 'C', 'D', ... in order
char CurrentDrive();
DosStatus SetCurrentDrive(char letter);
// The current directory of the current drive as a DOS path: "C:\WORK\SRC" (shown names).
DosResult<std::string> CurrentDirectory();
// A DOS path, absolute or relative to the current directory.
DosStatus ChangeDirectory(std::string_view dosPath);
// Makes a host directory current, drive and all, as picking it in the window would.
DosStatus ChangeDirectoryToHost(std::string_view hostPath);
// The host path of a DOS name or path; existing components are resolved without regard to case
// and through aliases, a last component that does not exist is kept as typed.
DosResult<std::string> HostPathOf(std::string_view dosPath);
DosResult<std::string> DosPathOfHost(std::string_view hostPath);

}
