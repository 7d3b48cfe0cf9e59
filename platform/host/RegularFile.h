#pragma once
// Opening what must be a regular file: never blocking on a pipe or device put in its place, and
// keeping the descriptor only when it is a regular file.
#include "DosResult.h"
#include <fcntl.h>
#include <sys/stat.h>

namespace zarvo {

struct OpenedRegularFile {
    int fd { -1 };
    struct stat status {};
};

// `name` relative to `directoryFd` (AT_FDCWD: the working directory), opened with `flags`
// and O_NONBLOCK (left set). Anything but a regular file: `notRegular`, nothing left open.
DosResult<OpenedRegularFile> OpenRegularFileAt(int directoryFd, const char* name, int flags, DosError notRegular);

}
