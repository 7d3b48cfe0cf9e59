#pragma once
// CurDir: the current directory as the main window keeps it and the backup file records it.
#include "platform/DosResult.h"
#include <string>

namespace zarvo {

// Drive letter, colon, backslash and path of the current directory, lower case (only A-Z change),
// without a final backslash, so a root reads as "c:". Host length: never cut.
DosResult<std::string> ReadCurDir();

}
