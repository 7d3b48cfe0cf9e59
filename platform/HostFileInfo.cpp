/*
 * Answers what a host path holds: kind, DOS attributes, size, time and identity, all taken from
 * one stat call so they agree with each other.
 */
#include "HostFileInfo.h"
#include "FaultSeam.h"
#include "HostAttributes.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include <sys/stat.h>

namespace zarvo {

DosResult<HostFileInfo> ReadHostFileInfo(const std::string& hostPath)
{
    if (DosError fault = TakeFault(DosCall::PathInfo); fault != DosError::None)
        return fault;
    struct stat st {};
    // stat follows links, so a link is described by its target, and a dangling one fails here.
    if (stat(hostPath.c_str(), &st) != 0)
        return LastHostError();
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return DosError::AccessDenied;
    HostFileInfo info;
    info.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File;
    info.attributes = DosAttributesOf(hostPath.c_str(), HostBaseName(hostPath), st);
    info.size = info.kind == EntryKind::File ? static_cast<int64_t>(st.st_size) : 0;
    info.modified = st.st_mtime;
    // Device and inode together name a file, whichever path led to it.
    info.identity = { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
    return info;
}

}
