/*
 * Gets a file's modification and access times from a single stat, so both describe the same
 * moment.
 */
#include "HostFileTimes.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <sys/stat.h>

namespace zarvo {

DosResult<HostFileTimes> ReadHostFileTimes(const std::string& hostPath)
{
    struct stat st {};
    if (host::Stat(hostPath.c_str(), &st) != 0)
        return LastHostError();
    return HostFileTimes { st.st_mtim, st.st_atim };
}

}
