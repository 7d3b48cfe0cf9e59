#pragma once
// Starting another program of the installation: an argument vector, never a shell.
#include "DosResult.h"
#include <string>
#include <vector>

namespace zarvo {

// Replaces the running process by `program` with `args` (args[0] included), the environment
// kept. Returns only when the program cannot be started.
DosStatus ReplaceProcess(const std::string& program, const std::vector<std::string>& args);

}
