#include "HostFiles.h"
#include "HostCalls.h"
#include "ConfigDirectory.h"
#include "HostAttributes.h"
#include "HostErrors.h"
#include "RegularFile.h"
#include "HostPaths.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

namespace {

constexpr std::string_view TemporaryMark = ".zarvo~";
constexpr size_t TemporaryTail = 6; // random letters and digits
constexpr int TemporaryAttempts = 100;

// A descriptor closed when it goes.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd)
        : m_fd(fd)
    {
    }
    OwnedFd(OwnedFd&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    OwnedFd& operator=(OwnedFd&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~OwnedFd()
    {
        if (m_fd >= 0)
            host::Close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd { -1 };
};

// A directory that is missing, or a component that is not one, is a path not found.
DosError PathError()
{
    DosError error = LastHostError();
    return error == DosError::FileNotFound ? DosError::PathNotFound : error;
}

DosStatus WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = host::Write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return LastHostError();
        done += static_cast<size_t>(put);
    }
    return {};
}

// What a new file gets under the umask.
mode_t NewFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

struct Target {
    std::string directory; // "." for a bare name
    std::string name;
};

Target SplitTarget(const std::string& hostPath)
{
    if (hostPath.find('/') == std::string::npos)
        return { ".", hostPath };
    return { ParentHostPath(hostPath), std::string(HostBaseName(hostPath)) };
}

// The old file's status, nothing when there is none. A link, anything but a regular file, or a
// file DOS shows as read-only is left alone; the entry is looked at by name and again opened
// (without following a link, without opening its contents) so both looks agree.
DosResult<std::optional<struct stat>> ExistingTarget(
    int directoryFd, const std::string& name, const std::string& hostPath)
{
    struct stat seen {};
    if (host::FstatAt(directoryFd, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? DosResult<std::optional<struct stat>>(std::nullopt) : PathError();
    if (!S_ISREG(seen.st_mode))
        return DosError::NotPlainFile;
    OwnedFd entry(host::OpenAt(directoryFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.get() < 0)
        return errno == ENOENT ? DosResult<std::optional<struct stat>>(std::nullopt) : LastHostError();
    struct stat opened {};
    if (host::Fstat(entry.get(), &opened) != 0)
        return LastHostError();
    if (!S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino)
        return DosError::NotPlainFile;
    if (TRY(IsDosReadOnly(hostPath, opened)))
        return DosError::NotPlainFile;
    return std::optional<struct stat>(opened);
}

// The replacement belongs to whoever owned the old file: root saving a user's settings must not
// take them over. Only root can give a file away, so elsewhere the writer keeps it.
void KeepOwner(int fd, const std::optional<struct stat>& old)
{
    if (old && geteuid() == 0 && (old->st_uid != 0 || old->st_gid != getegid()))
        (void)host::Fchown(fd, old->st_uid, old->st_gid);
}

DosStatus FillTemporary(int fd, std::string_view bytes, mode_t mode)
{
    if (DosStatus written = WriteAll(fd, bytes); !written.ok())
        return written;
    if (host::Fchmod(fd, mode) != 0)
        return LastHostError();
    if (host::Fsync(fd) != 0)
        return LastHostError();
    return {};
}

// Within one open directory: a name that became a link meanwhile is itself replaced, never
// what it points to.
DosStatus RenameOver(int directoryFd, const std::string& from, const std::string& to)
{
    if (host::RenameAt(directoryFd, from.c_str(), directoryFd, to.c_str()) != 0)
        return LastHostError();
    return {};
}

DosStatus MakeDirectories(const std::string& path)
{
    if (path == "/")
        return {};
    struct stat st {};
    if (host::Stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? DosStatus() : DosStatus(DosError::PathNotFound);
    if (DosStatus parent = MakeDirectories(ParentHostPath(path)); !parent.ok())
        return parent;
    if (host::Mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return LastHostError();
    return {};
}

}

// Never through a link, never over a file: O_EXCL on a fresh random tail each try.
DosResult<CreatedTemporary> CreateTemporaryFile(int directoryFd, std::string_view targetName, mode_t mode)
{
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand pick { std::random_device {}() };
    std::string name = TemporaryNameFor(targetName);
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        std::generate(name.end() - TemporaryTail, name.end(), [&] { return Letters[pick() % Letters.size()]; });
        int fd = host::OpenAt(directoryFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return CreatedTemporary { fd, name };
        if (errno != EEXIST)
            return PathError();
    }
    return DosError::FileExists;
}

std::string TemporaryNameFor(std::string_view targetName)
{
    return "." + std::string(targetName) + std::string(TemporaryMark) + std::string(TemporaryTail, 'X');
}

bool IsTemporaryName(std::string_view hostName)
{
    size_t tail = TemporaryMark.size() + TemporaryTail;
    if (hostName.size() <= tail + 1 || hostName[0] != '.')
        return false;
    return hostName.substr(hostName.size() - tail, TemporaryMark.size()) == TemporaryMark;
}

DosResult<std::string> ReadWholeFile(const std::string& hostPath, size_t maxBytes, LinkAtName links)
{
    // Without blocking on a pipe; only a regular file is read.
    const int flags = links == LinkAtName::Refused ? O_RDONLY | O_NOFOLLOW : O_RDONLY;
    auto opened = OpenRegularFileAt(AT_FDCWD, hostPath.c_str(), flags, DosError::NotPlainFile);
    if (!opened.ok() && links == LinkAtName::Refused && errno == ELOOP)
        return DosError::NotPlainFile;
    if (!opened.ok())
        return opened.error();
    OwnedFd fd(opened.value().fd);
    return ReadOpenFile(fd.get(), opened.value().status, maxBytes);
}

namespace {

// From where the descriptor stands to its end; one byte past `maxBytes` is InvalidData, so that
// an endless input is cut off there.
DosResult<std::string> ReadBounded(int fd, size_t maxBytes, std::string text = {})
{
    char buffer[16384];
    while (text.size() <= maxBytes) {
        size_t want = std::min(sizeof buffer, maxBytes - text.size() + 1);
        ssize_t got = host::Read(fd, buffer, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return LastHostError();
        if (got == 0)
            return text;
        text.append(buffer, static_cast<size_t>(got));
    }
    return DosError::InvalidData;
}

}

DosResult<std::string> ReadOpenFile(int fd, const struct stat& status, size_t maxBytes)
{
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return DosError::InvalidData;
    std::string text;
    text.reserve(static_cast<size_t>(status.st_size));
    // A file that grows while it is read is still cut off one byte past the limit.
    return ReadBounded(fd, maxBytes, std::move(text));
}

DosResult<std::string> ReadInputStream(const std::string& hostPathOrDash, size_t maxBytes)
{
    if (hostPathOrDash == "-")
        return ReadBounded(STDIN_FILENO, maxBytes);
    OwnedFd fd(host::Open(hostPathOrDash.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return LastHostError();
    return ReadBounded(fd.get(), maxBytes);
}

namespace {

// The directory a replacement happens in, held open, and what stands under the name now.
struct ReplaceTarget {
    OwnedFd directory;
    std::string name;
    std::optional<struct stat> existing;
};

DosResult<ReplaceTarget> OpenReplaceTarget(const std::string& hostPath)
{
    Target target = SplitTarget(hostPath);
    OwnedFd directory(host::Open(target.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0)
        return PathError();
    auto existing = TRY(ExistingTarget(directory.get(), target.name, hostPath));
    return ReplaceTarget { std::move(directory), std::move(target.name), existing };
}

}

DosResult<bool> CheckReplaceable(const std::string& hostPath)
{
    return TRY(OpenReplaceTarget(hostPath)).existing.has_value();
}

DosStatus ReplaceFileAtomically(const std::string& hostPath, std::string_view bytes)
{
    auto opened = OpenReplaceTarget(hostPath);
    if (!opened.ok())
        return opened.error();
    const OwnedFd& directory = opened.value().directory;
    const std::string& name = opened.value().name;
    const std::optional<struct stat>& existing = opened.value().existing;
    mode_t mode = existing ? existing->st_mode & 07777 : NewFileMode();
    auto temporary = CreateTemporaryFile(directory.get(), name, 0600);
    if (!temporary.ok())
        return temporary.error();
    KeepOwner(temporary.value().fd, existing);
    DosStatus status = FillTemporary(temporary.value().fd, bytes, mode);
    if (host::Close(temporary.value().fd) != 0 && status.ok())
        status = LastHostError();
    if (status.ok())
        status = RenameOver(directory.get(), temporary.value().name, name);
    if (!status.ok()) {
        host::UnlinkAt(directory.get(), temporary.value().name.c_str(), 0);
        return status;
    }
    // The rename itself lasts once the directory is on the disk; the file is already safe.
    host::Fsync(directory.get());
    return {};
}

DosResult<std::string> StateDirectory()
{
    std::string directory = ZarvoStateDirectory();
    if (DosStatus parent = MakeDirectories(ParentHostPath(directory)); !parent.ok())
        return parent.error();
    if (host::Mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
        return LastHostError();
    struct stat st {};
    if (host::Lstat(directory.c_str(), &st) != 0)
        return PathError();
    if (!S_ISDIR(st.st_mode))
        return DosError::NotPlainFile;
    if (st.st_uid != geteuid())
        return DosError::AccessDenied;
    return directory;
}

DosStatus RemoveHostFile(const std::string& hostPath)
{
    if (host::Unlink(hostPath.c_str()) != 0 && errno != ENOENT)
        return LastHostError();
    return {};
}

DosResult<std::string> WindowsDirectory()
{
    std::string directory = ZarvoConfigDirectory();
    if (DosStatus made = MakeDirectories(directory); !made.ok())
        return made.error();
    return directory;
}

}
