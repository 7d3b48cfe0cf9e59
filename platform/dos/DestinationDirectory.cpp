/*
 * Holds one directory open and answers questions about the names and space in it. Lookups go
 * through the descriptor, so they stay with the same directory even if its path comes to lead
 * elsewhere; the path is kept for reading attributes. Moving passes the descriptor on, so one
 * object closes it.
 */
#include "DestinationDirectory.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostPaths.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

DosResult<DestinationDirectory> DestinationDirectory::Open(const std::string& hostPath)
{
    DestinationDirectory directory;
    directory.m_fd = host::Open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory.m_fd < 0) {
        DosError error = LastHostError();
        // The missing thing is the directory itself, so the error names the path rather than a
        // file.
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    directory.m_path = hostPath;
    return directory;
}

DestinationDirectory::~DestinationDirectory()
{
    if (m_fd >= 0)
        host::Close(m_fd);
}

DestinationDirectory::DestinationDirectory(DestinationDirectory&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
{
}

DestinationDirectory& DestinationDirectory::operator=(DestinationDirectory&& other) noexcept
{
    // The descriptor and path trade places together; what this object held is released when
    // `other` is destroyed.
    std::swap(m_fd, other.m_fd);
    std::swap(m_path, other.m_path);
    return *this;
}

DosResult<HostFileInfo> DestinationDirectory::InfoOf(std::string_view name) const
{
    const std::string hostName(name);
    struct stat st {};
    // Flag 0 follows links, so the answer describes the target.
    if (host::FstatAt(m_fd, hostName.c_str(), &st, 0) != 0)
        return LastHostError();
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return DosError::AccessDenied;
    HostFileInfo info;
    info.kind = S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File;
    info.attributes = TRY(DosAttributesOf(JoinHostPath(m_path, hostName).c_str(), hostName, st));
    info.size = info.kind == EntryKind::File ? static_cast<int64_t>(st.st_size) : 0;
    info.modified = st.st_mtime;
    info.identity = { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
    return info;
}

DosResult<uint64_t> DestinationDirectory::FreeSpace() const
{
    struct statvfs fs {};
    if (host::Fstatvfs(m_fd, &fs) != 0)
        return LastHostError();
    // f_bavail leaves out blocks reserved for privileged users. Widening before the multiplication
    // keeps large results whole: 1,500,000 blocks of 4096 bytes are 6,144,000,000, beyond 32 bits.
    return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

}
