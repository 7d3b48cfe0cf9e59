/*
 * Reads whole files and replaces them so that a reader sees either the old content or the new,
 * never a part. A replacement goes to a temporary beside the target, is synced, and only then
 * renamed over it; a failure before the rename removes the temporary and leaves the target alone.
 * The temporary's name carries a mark by which leftovers can be recognised. The configuration
 * directory is created on demand.
 */
#include "HostFiles.h"
#include "ConfigDirectory.h"
#include "FaultSeam.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

// write may take fewer bytes than offered, so `done` carries the progress and the next round
// offers the rest; an interrupted call is simply repeated.
DosStatus WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return LastHostError();
        done += static_cast<size_t>(put);
    }
    return {};
}

// A link is replaced where it points, so the link itself survives the replacement.
std::string ReplacedPath(const std::string& hostPath)
{
    struct stat st {};
    if (lstat(hostPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return hostPath;
    std::unique_ptr<char, decltype(&std::free)> real(realpath(hostPath.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : hostPath;
}

// The permissions the new file gets: the old file's, or what a new file gets under the umask.
mode_t ModeFor(const std::string& target)
{
    struct stat st {};
    if (stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    // umask can only be read by setting it, so the old value is put back at once. A mask of 022
    // gives a new file 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

DosStatus FillTemporary(int fd, std::string_view bytes, mode_t mode)
{
    if (DosStatus written = WriteAll(fd, bytes); !written.ok())
        return written;
    // The mode is set explicitly because mkstemp creates the file for its owner only. The sync
    // comes before the caller's rename, so the new name never stands for bytes not yet written
    // out.
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0)
        return LastHostError();
    return {};
}

// Works upward to the nearest existing ancestor, then creates downward as the recursion returns.
DosStatus MakeDirectories(const std::string& path)
{
    if (path == "/")
        return {};
    struct stat st {};
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? DosStatus() : DosStatus(DosError::PathNotFound);
    if (DosStatus parent = MakeDirectories(ParentHostPath(path)); !parent.ok())
        return parent;
    // EEXIST counts as success: another process may have made the directory since the stat above.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return LastHostError();
    return {};
}

}

namespace {

constexpr std::string_view TemporaryMark = ".zarvo~";
constexpr size_t TemporaryTail = 6; // the XXXXXX that mkstemp fills

}

std::string TemporaryNameFor(std::string_view targetName)
{
    return "." + std::string(targetName) + std::string(TemporaryMark) + std::string(TemporaryTail, 'X');
}

// For target A.TXT the name is 19 characters long and the mark starts at 19 - 13 = 6. The last six
// characters are not compared, since mkstemp has replaced the X's; at least one character of
// target name is required.
bool IsTemporaryName(std::string_view hostName)
{
    size_t tail = TemporaryMark.size() + TemporaryTail;
    if (hostName.size() <= tail + 1 || hostName[0] != '.')
        return false;
    return hostName.substr(hostName.size() - tail, TemporaryMark.size()) == TemporaryMark;
}

DosResult<std::string> ReadWholeFile(const std::string& hostPath)
{
    if (DosError fault = TakeFault(DosCall::ReadWholeFile); fault != DosError::None)
        return fault;
    int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return LastHostError();
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The error is taken before close, which may change errno.
            DosError error = LastHostError();
            close(fd);
            return error;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return text;
}

DosStatus ReplaceFileAtomically(const std::string& hostPath, std::string_view bytes)
{
    if (DosError fault = TakeFault(DosCall::ReplaceFile); fault != DosError::None)
        return fault;
    std::string target = ReplacedPath(hostPath);
    std::string temporary = TemporaryNameFor(HostBaseName(target));
    // A bare name stays relative to the working directory; ParentHostPath would answer "/" for it.
    if (target.find('/') != std::string::npos)
        temporary = JoinHostPath(ParentHostPath(target), temporary);
    // mkstemp writes the name it chose into the string, which the rename and unlink below rely on.
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        DosError error = LastHostError();
        // The temporary is being created, so "not found" can only mean its directory.
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    DosStatus status = FillTemporary(fd, bytes, ModeFor(target));
    // close may report a late write error; an earlier error is kept.
    if (close(fd) != 0 && status.ok())
        status = LastHostError();
    if (status.ok() && rename(temporary.c_str(), target.c_str()) != 0)
        status = LastHostError();
    if (!status.ok()) {
        unlink(temporary.c_str());
        return status;
    }
    // The rename itself lasts once the directory is on the disk; the file is already safe.
    std::string holder = target.find('/') == std::string::npos ? std::string(".") : ParentHostPath(target);
    // The replacement has already happened, so a failure from here on is not reported.
    int directory = open(holder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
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
