#include "HeldEntry.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

// An O_PATH descriptor of the name itself, links not followed, and its status.
DosResult<int> OpenHeld(int directoryFd, const char* name, struct stat& st)
{
    int fd = host::OpenAt(directoryFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return LastHostError();
    if (host::Fstat(fd, &st) != 0) {
        DosError error = LastHostError();
        host::Close(fd);
        return error;
    }
    return fd;
}

// What the held link says, read from the link held (never from whatever the name holds now).
DosResult<std::string> LinkText(int linkFd)
{
    std::string text(PATH_MAX, '\0');
    const ssize_t length = host::ReadLinkAt(linkFd, "", text.data(), text.size());
    if (length < 0)
        return LastHostError();
    if (static_cast<size_t>(length) >= text.size())
        return DosError::NameTooLong;
    text.resize(static_cast<size_t>(length));
    return text;
}

}

bool MayFollowLink(const struct stat& link, uid_t directoryOwner)
{
    return link.st_uid == geteuid() || link.st_uid == directoryOwner;
}

bool MaySetTimesOf(const struct stat& file)
{
    return file.st_uid == geteuid() || geteuid() == 0;
}

DescriptorPath::DescriptorPath(int fd)
{
    std::snprintf(m_text, sizeof m_text, "/proc/self/fd/%d", fd);
}

DosResult<HeldEntry> HeldEntry::Hold(int directoryFd, const char* name, uid_t directoryOwner, Expect expect)
{
    HeldEntry held;
    held.m_fd = TRY(OpenHeld(directoryFd, name, held.m_status));
    const bool link = S_ISLNK(held.m_status.st_mode);
    if ((link && expect == Expect::Directly) || (!link && expect == Expect::ThroughLink))
        return DosError::NotAsListed;
    if (!link)
        return held;
    if (!MayFollowLink(held.m_status, directoryOwner))
        return DosError::ForeignLink;
    // The link's own words, resolved where the kernel would: relative to its directory.
    const std::string target = TRY(LinkText(held.m_fd));
    int fd = host::OpenAt(directoryFd, target.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return LastHostError();
    host::Close(std::exchange(held.m_fd, fd));
    held.m_reached = Reached::ThroughLink;
    if (host::Fstat(held.m_fd, &held.m_status) != 0)
        return LastHostError();
    return held;
}

HeldEntry::~HeldEntry()
{
    if (m_fd >= 0)
        host::Close(m_fd);
}

HeldEntry::HeldEntry(HeldEntry&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_status(other.m_status)
    , m_reached(other.m_reached)
{
}

HeldEntry& HeldEntry::operator=(HeldEntry&& other) noexcept
{
    std::swap(m_fd, other.m_fd);
    m_status = other.m_status;
    m_reached = other.m_reached;
    return *this;
}

}
