#pragma once
// Starting other programs: an argument vector, never a shell, so that no character of an
// argument means anything but itself.
#include "DosResult.h"
#include <string>
#include <vector>

namespace zarvo {

// Replaces the running process by `program` with `args` (args[0] included), the environment
// kept. Returns only when the program cannot be started.
DosStatus ReplaceProcess(const std::string& program, const std::vector<std::string>& args);

// Runs `program` (looked up in PATH) with `args` (args[0] included), its input empty and its
// errors discarded, and waits for it: what it wrote to its output, of which the first 64 KiB are
// kept. A program that cannot be started, that does not exit with status 0, or that is still
// running after 10 seconds (it is killed) fails.
DosResult<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args);

// Starts `program` (looked up in PATH) with `args` in a session of its own and does not wait for
// it: it outlives this process and is never left for this one to reap. Fails only when the
// program cannot be started.
DosStatus StartDetached(const std::string& program, const std::vector<std::string>& args);

}
