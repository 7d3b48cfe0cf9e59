/*
 * Carries out DOS services on single files, and reports a drive's free space, by turning a DOS
 * name into a host path and then making host calls on it. Services that need an existing entry go
 * through ResolveExisting, which refuses the kinds a service may not touch; existence checks and
 * the target of a rename ask ResolveDosPath directly, since a missing entry is a normal answer
 * there. Failed host calls come back as DOS errors. No state is kept here, but relative names
 * depend on the current drive and directories that DosDrives holds.
 */
#include "DosFileOps.h"
#include "platform/host/HostCalls.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/DosAttributes.h"
#include "DosDrives.h"
#include "DosPathResolution.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostPaths.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zarvo {

namespace {

// Which existing entries a service acts on: files, also named directories, or anything (a root too).
enum class Accepts { Files, FilesAndDirectories, Anything };

// An existing entry of the wanted kind, or the error DOS gives for it.
DosResult<ResolvedDosPath> ResolveExisting(std::string_view name, Accepts accepts)
{
    auto resolved = ResolveDosPath(name);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& path = resolved.value();
    if (!path.exists)
        return DosError::FileNotFound;
    // A root has no typed name, so FilesAndDirectories refuses it along with Files; only Anything
    // lets it through.
    if (accepts != Accepts::Anything && path.kind == EntryKind::Directory
        && (accepts == Accepts::Files || path.typedName.empty()))
        return DosError::AccessDenied;
    return resolved;
}

bool SameEntry(const std::string& a, const std::string& b)
{
    // Lstat compares the names' own entries, so a symbolic link differs from its target, while two
    // hard links to one file count as the same. A failed lookup counts as different.
    struct stat first {
    }, second {};
    return host::Lstat(a.c_str(), &first) == 0 && host::Lstat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

}

DosStatus RenameWithoutReplacing(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    if (host::RenameNoReplaceAt(fromDirectory, from, toDirectory, to) == 0)
        return {};
    // These codes mean that the no-replace rename is not supported here. Any other, such as EEXIST
    // for a taken name, is the real answer and must not reach the fallback.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return LastHostError();
    // Linux makes no hard links to directories, so in this fallback a directory gets an error and
    // keeps its old name.
    if (host::LinkAt(fromDirectory, from, toDirectory, to) != 0)
        return LastHostError();
    if (host::UnlinkAt(fromDirectory, from, 0) != 0) {
        // The error is taken before the new link is removed, as that second call may overwrite
        // errno. Without the removal the file would be left with two names.
        DosError error = LastHostError();
        host::UnlinkAt(toDirectory, to, 0);
        return error;
    }
    return {};
}

bool FileExists(std::string_view name)
{
    auto found = CheckFileExists(name);
    return found.ok() && found.value();
}

DosResult<bool> CheckFileExists(std::string_view name)
{
    auto resolved = ResolveDosPath(name);
    // A missing directory on the way settles the question: the file is not there. Other errors
    // leave it open and go to the caller; FileExists turns them into false.
    if (!resolved.ok())
        return resolved.error() == DosError::PathNotFound ? DosResult<bool>(false) : resolved.error();
    return resolved.value().exists && resolved.value().kind == EntryKind::File;
}

DosStatus DeleteFile(std::string_view name)
{
    auto resolved = ResolveExisting(name, Accepts::Files);
    if (!resolved.ok())
        return resolved.error();
    const std::string& path = resolved.value().hostPath;
    struct stat st {};
    if (host::Stat(path.c_str(), &st) != 0)
        return LastHostError();
    // Unlink asks for write permission on the directory, not on the file, so the host alone would
    // let a read-only file go.
    if (TRY(IsDosReadOnly(path, st)))
        return DosError::AccessDenied; // DOS deletes no read-only file; clear the attribute first
    if (host::Unlink(path.c_str()) != 0)
        return LastHostError();
    return {};
}

DosStatus RenameFile(std::string_view from, std::string_view to)
{
    auto source = ResolveExisting(from, Accepts::FilesAndDirectories);
    if (!source.ok())
        return source.error();
    auto target = ResolveDosPath(to);
    if (!target.ok())
        return target.error();
    const ResolvedDosPath& resolvedTarget = target.value();
    if (resolvedTarget.typedName.empty())
        return DosError::AccessDenied;
    const std::string& sourcePath = source.value().hostPath;
    // The new name is used as typed; only a change of case of the same file may find itself.
    std::string targetPath = JoinHostPath(resolvedTarget.directory, resolvedTarget.typedName);
    // Renaming readme.txt to README.TXT finds the source itself, because lookup ignores case; that
    // is no clash, and the rename goes on.
    if (resolvedTarget.exists && !SameEntry(resolvedTarget.hostPath, sourcePath))
        return DosError::FileExists;
    // The kernel's no-replace rename would report an unchanged name as already existing.
    if (targetPath == sourcePath)
        return {};
    struct stat st {};
    if (host::Lstat(targetPath.c_str(), &st) == 0 && !SameEntry(targetPath, sourcePath))
        return DosError::FileExists;
    // A name created since the checks above is still refused here, by the rename itself.
    return RenameWithoutReplacing(AT_FDCWD, sourcePath.c_str(), AT_FDCWD, targetPath.c_str());
}

DosResult<uint8_t> GetFileAttributes(std::string_view name)
{
    auto resolved = ResolveExisting(name, Accepts::Anything);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& path = resolved.value();
    struct stat st {};
    if (host::Stat(path.hostPath.c_str(), &st) != 0)
        return LastHostError();
    return DosAttributesOf(path.hostPath.c_str(), HostBaseName(path.hostPath), st);
}

DosStatus SetFileAttributes(std::string_view name, uint8_t attributes)
{
    auto resolved = ResolveExisting(name, Accepts::FilesAndDirectories);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& path = resolved.value();
    bool directory = path.kind == EntryKind::Directory;
    // The directory and volume bits are not the caller's to give.
    if ((attributes & AttrVolumeLabel) || ((attributes & AttrDirectory) && !directory))
        return DosError::AccessDenied;
    // Held, not opened: its owner sets it whatever its mode.
    int fd = host::Open(path.hostPath.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return LastHostError();
    // The type check and the change use one descriptor, so both concern the same entry even if its
    // name is replaced meanwhile. The branches set a status instead of returning, so the
    // descriptor gets closed.
    struct stat st {};
    DosStatus status;
    if (host::Fstat(fd, &st) != 0)
        status = LastHostError();
    else if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        status = DosError::AccessDenied;
    else
        status = ApplyDosAttributes(fd, st, attributes);
    host::Close(fd);
    return status;
}

DosResult<DiskSpace> GetDiskSpace(char drive)
{
    // The drive's current directory: on Linux one drive may span several file systems.
    std::string where = ".";
    if (drive != 0 && drive != CurrentDrive()) {
        auto directory = HostPathOf(std::string { drive, ':' });
        if (!directory.ok())
            return directory.error();
        where = directory.value();
    } else if (CurrentDrive() == 0) {
        // No current drive has been set, so "." would measure a directory that belongs to no
        // drive.
        return DosError::InvalidDrive;
    }
    struct statvfs fs {};
    if (host::Statvfs(where.c_str(), &fs) != 0)
        return LastHostError();
    DiskSpace space;
    // Block counts are in units of f_frsize and are widened before multiplying: 262144 blocks of
    // 4096 bytes give 1073741824. f_bavail leaves out blocks reserved for root, so free space can
    // be less than total minus used.
    space.freeBytes = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
    space.totalBytes = static_cast<uint64_t>(fs.f_blocks) * fs.f_frsize;
    return space;
}

}
