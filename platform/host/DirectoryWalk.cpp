/*
 * Walks a directory tree depth first without recursion, giving one step per call. The directories
 * from the start down to the current one form a stack of levels, each owning an open descriptor. A
 * step takes the next name of the deepest level and either pushes that directory or reports why it
 * is passed over; a level whose names are used up is closed and popped. Trouble below the start is
 * returned as a step and the walk goes on, while trouble with the start itself makes Start fail.
 */
#include "DirectoryWalk.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include "HostProcess.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace zarvo {

namespace {

constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

DirectoryIdentity IdentityOf(const struct stat& st)
{
    return { st.st_dev, st.st_ino };
}

// The status of an open directory, looked up through "." so that a directory that may be
// read but not searched (no x) fails here: nothing in it could be entered or listed.
DosResult<struct stat> SearchedStatus(int fd)
{
    struct stat st {};
    if (host::FstatAt(fd, ".", &st, AT_SYMLINK_NOFOLLOW) != 0)
        return LastHostError();
    return st;
}

// A first filter that saves a status call where the directory gives the type; Descend looks at
// each kept name again before entering it.
bool IsDirectoryEntry(int fd, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat st {};
    // One that cannot be looked at is kept: entering it says why.
    return host::FstatAt(fd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode);
}

// The names of the subdirectories of the open directory, links left out, in byte order.
DosResult<std::vector<std::string>> SubdirectoryNames(int fd)
{
    // A description of its own, so that the held descriptor's position never moves.
    const int copy = host::OpenAt(fd, ".", DirectoryFlags);
    if (copy < 0)
        return LastHostError();
    DIR* dir = host::FdOpenDir(copy);
    // Once the stream exists it owns the copy, so only this failure path closes the descriptor
    // directly.
    if (!dir) {
        DosError error = LastHostError();
        host::Close(copy);
        return error;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = host::ReadDir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && IsDirectoryEntry(fd, *entry))
            names.emplace_back(name);
        // ReadDir returns null both at the end and on failure, and only errno tells them apart. It
        // is cleared before each read because the status call in IsDirectoryEntry may have set it.
        errno = 0;
    }
    // Taken before CloseDir, which may change errno.
    const DosError error = errno != 0 ? LastHostError() : DosError::None;
    host::CloseDir(dir);
    if (error != DosError::None)
        return error;
    std::sort(names.begin(), names.end());
    return names;
}

std::string JoinRelative(const std::string& relative, const std::string& name)
{
    return relative.empty() ? name : relative + "/" + name;
}

}

DirectoryWalk::DirectoryWalk(DeviceRule devices, Level start)
    : m_devices(devices)
    , m_device(start.directory.identity.device)
{
    m_levels.push_back(std::move(start));
}

DirectoryWalk::DirectoryWalk(DirectoryWalk&& other) noexcept
    : m_devices(other.m_devices)
    , m_device(other.m_device)
    , m_levels(std::move(other.m_levels))
    , m_started(other.m_started)
{
    // Each descriptor has one owner: with no levels left, the moved-from walk closes nothing when
    // destroyed.
    other.m_levels.clear();
}

DirectoryWalk::~DirectoryWalk()
{
    for (const Level& level : m_levels)
        host::Close(level.fd);
}

DosResult<DirectoryWalk> DirectoryWalk::Start(std::string_view directory, DeviceRule devices)
{
    auto hostPath = RealHostPath(directory);
    if (!hostPath.ok())
        return hostPath.error();
    Level start;
    start.fd = host::Open(hostPath.value().c_str(), DirectoryFlags);
    if (start.fd < 0)
        return LastHostError();
    auto status = SearchedStatus(start.fd);
    if (!status.ok()) {
        host::Close(start.fd);
        return status.error();
    }
    start.directory = { hostPath.release_value(), {}, IdentityOf(status.value()) };
    return DirectoryWalk(devices, std::move(start));
}

std::optional<WalkStep> DirectoryWalk::Next()
{
    // The start is given once, before its subdirectories are read.
    if (!m_started && !m_levels.empty()) {
        m_started = true;
        return WalkStep(m_levels.front().directory);
    }
    while (!m_levels.empty()) {
        Level& level = m_levels.back();
        if (!level.below) {
            auto names = SubdirectoryNames(level.fd);
            // A failed read leaves an empty list, so the error is reported once and the following
            // call pops this level. The directory itself was already given as a step.
            level.below = names.ok() ? names.release_value() : std::vector<std::string> {};
            if (!names.ok())
                return WalkStep(PassedOver { PassOver::Unreadable, level.directory.relative, names.error(), {} });
        }
        if (level.next == level.below->size()) {
            host::Close(level.fd);
            m_levels.pop_back();
            continue;
        }
        const std::string name = (*level.below)[level.next++];
        // No step means the name no longer holds a directory, and the loop goes on to the next
        // name.
        if (auto step = Descend(name))
            return step;
    }
    return std::nullopt;
}

std::optional<PassedOver> DirectoryWalk::Refusal(const struct stat& found, const std::string& relative) const
{
    if (m_devices == DeviceRule::StayOnOne && found.st_dev != m_device)
        return PassedOver { PassOver::OtherDevice, relative, DosError::None, {} };
    // Only the levels now held are compared, that is, the ancestors. If "a/b" is "a" again, the
    // walk reports "a/b" with "a" above it; a directory reached again through a separate branch is
    // not a loop.
    for (const Level& level : m_levels)
        if (level.directory.identity == IdentityOf(found))
            return PassedOver { PassOver::Loop, relative, DosError::None, level.directory.relative };
    return std::nullopt;
}

std::optional<WalkStep> DirectoryWalk::Descend(const std::string& name)
{
    const Level& parent = m_levels.back();
    const std::string relative = JoinRelative(parent.directory.relative, name);
    auto unreadable = [&](DosError error) {
        return WalkStep(PassedOver { PassOver::Unreadable, relative, error, {} });
    };
    // Looked at before it is opened: a directory of another file system is never opened.
    struct stat found {};
    if (host::FstatAt(parent.fd, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
        return unreadable(LastHostError());
    if (!S_ISDIR(found.st_mode))
        return std::nullopt;
    if (auto refusal = Refusal(found, relative))
        return WalkStep(*refusal);
    Level level;
    level.fd = host::OpenAt(parent.fd, name.c_str(), DirectoryFlags | O_NOFOLLOW);
    if (level.fd < 0) {
        // Kept before the error is converted, since the raw errno decides between skipping the
        // name and reporting it.
        const int reason = errno;
        const DosError error = LastHostError();
        if (reason == ELOOP || reason == ENOTDIR)
            return std::nullopt; // a link or a file took its place: never followed
        return unreadable(error);
    }
    auto status = SearchedStatus(level.fd);
    // What was opened is checked again: a mount or a rename may have come between.
    std::optional<PassedOver> refusal = status.ok() ? Refusal(status.value(), relative) : std::nullopt;
    if (!status.ok() || refusal) {
        host::Close(level.fd);
        return status.ok() ? WalkStep(*refusal) : unreadable(status.error());
    }
    // The new level is filled in before the push, which may reallocate m_levels and leave `parent`
    // dangling.
    level.directory = { JoinHostPath(parent.directory.hostPath, name), relative, IdentityOf(status.value()) };
    m_levels.push_back(std::move(level));
    return WalkStep(m_levels.back().directory);
}

DosStatus CheckWorkingDirectory(const DirectoryIdentity& identity)
{
    struct stat here {};
    if (host::Stat(".", &here) != 0)
        return LastHostError();
    // Device and inode are compared rather than paths, so another directory now standing at the
    // same path is noticed.
    if (!(IdentityOf(here) == identity))
        return DosError::NotAsListed;
    return {};
}

}
