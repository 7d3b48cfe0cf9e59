/*
 * Opens first and checks the type through the descriptor, so the file examined is the one returned
 * even if the name changes meanwhile.
 */
#include "RegularFile.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include <unistd.h>

namespace zarvo {

DosResult<OpenedRegularFile> OpenRegularFileAt(int directoryFd, const char* name, int flags, DosError notRegular)
{
    // O_NONBLOCK keeps a FIFO without a writer from stalling the open; O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    int fd = host::OpenAt(directoryFd, name, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return LastHostError();
    OpenedRegularFile opened { fd, {} };
    if (host::Fstat(fd, &opened.status) != 0) {
        DosError error = LastHostError();
        host::Close(fd);
        return error;
    }
    if (!S_ISREG(opened.status.st_mode)) {
        host::Close(fd);
        return notRegular;
    }
    return opened;
}

}
