#pragma once
// CurDir: the current directory as the main window keeps it and the backup file records it.
#include "platform/host/DosResult.h"
#include <string>
#include <string_view>

namespace zarvo {

// Drive letter, colon, backslash and path of the current directory, lower case (only A-Z change),
// without a final backslash, so a root reads as "c:". Host length: never cut.
DosResult<std::string> ReadCurDir();

// Enters `target` and reads CurDir there. When CurDir cannot be read there, goes back to
// `previous` (a CurDir), so that the process stays in the directory the window shows.
DosResult<std::string> EnterCurDir(std::string_view target, const std::string& previous);

}
