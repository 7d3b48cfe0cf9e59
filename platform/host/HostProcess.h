#pragma once
// Where the running process stands on the host: its working directory, its executable, and host
// paths resolved against them as the kernel resolves them.
#include "DosResult.h"
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// The working directory as the kernel knows it (no link in it, no "." or "..").
DosResult<std::string> WorkingHostDirectory();
// `path` (absolute, or relative to the working directory) with every link, "." and ".." resolved
// by the kernel: "hop/.." is the parent of hop's target. The path must exist.
DosResult<std::string> RealHostPath(std::string_view path);
// `path` made absolute by putting the working directory in front of a relative one, and nothing
// else: the kernel still resolves its links and ".." when the path is used, from any directory.
DosResult<std::string> AbsoluteHostPath(std::string_view path);
// The first executable file of that name in the directories of PATH, as a shell finds a command;
// a name with a '/' in it is a path, taken as it stands.
std::optional<std::string> ProgramOnPath(const std::string& name);
// The directory of the running executable; where /proc cannot tell, of argv0 as the shell found
// it (a path, or a bare name looked up in PATH).
std::string ExecutableDirectory(const char* argv0);

}
