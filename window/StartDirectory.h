#pragma once
// Where the window opens: the drives and the current one read from the working directory, then
// the directory given on the command line made current, as choosing it in the window does.
#include "platform/host/DosResult.h"
#include <optional>
#include <string>

namespace zarvo {

struct StartPlace {
    DosStatus drives; // without them the window cannot start
    std::optional<std::string> refused; // the given directory that could not be entered, in one line
};

// A directory that cannot be entered leaves the window where it would have opened.
[[nodiscard]] StartPlace EnterStartPlace(const std::optional<std::string>& directory);

}
