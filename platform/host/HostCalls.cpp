#include "HostCalls.h"
#include "HostFaults.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::host {

namespace {

bool Fails(HostCall call)
{
    return HostFaultFor(call) == FaultTaken::Error;
}

// A write cut short moves half of what it was given, as one that meets a full disk may.
template <typename Move> ssize_t Moving(HostCall call, size_t count, const Move& move)
{
    switch (HostFaultFor(call, count)) {
    case FaultTaken::Error:
        return -1;
    case FaultTaken::Short:
        return move(count / 2);
    case FaultTaken::None:
        break;
    }
    return move(count);
}

// A failed close still releases what it closes, as the kernel's does.
template <typename Release> int Releasing(HostCall call, const Release& release)
{
    if (!Fails(call))
        return release();
    int error = errno;
    release();
    errno = error;
    return -1;
}

}

int Open(const char* path, int flags, mode_t mode)
{
    return Fails(HostCall::Open) ? -1 : ::open(path, flags, mode);
}

int OpenAt(int directoryFd, const char* name, int flags, mode_t mode)
{
    return Fails(HostCall::OpenAt) ? -1 : ::openat(directoryFd, name, flags, mode);
}

ssize_t Read(int fd, void* buffer, size_t count)
{
    return Fails(HostCall::Read) ? -1 : ::read(fd, buffer, count);
}

ssize_t Write(int fd, const void* buffer, size_t count)
{
    return Moving(HostCall::Write, count, [&](size_t bytes) { return ::write(fd, buffer, bytes); });
}

int Close(int fd)
{
    return Releasing(HostCall::Close, [&] { return ::close(fd); });
}

int Fsync(int fd)
{
    return Fails(HostCall::Fsync) ? -1 : ::fsync(fd);
}

int Stat(const char* path, struct stat* st)
{
    return Fails(HostCall::Stat) ? -1 : ::stat(path, st);
}

int Lstat(const char* path, struct stat* st)
{
    return Fails(HostCall::Lstat) ? -1 : ::lstat(path, st);
}

int Fstat(int fd, struct stat* st)
{
    return Fails(HostCall::Fstat) ? -1 : ::fstat(fd, st);
}

int FstatAt(int directoryFd, const char* name, struct stat* st, int flags)
{
    return Fails(HostCall::FstatAt) ? -1 : ::fstatat(directoryFd, name, st, flags);
}

DIR* FdOpenDir(int fd)
{
    return Fails(HostCall::FdOpenDir) ? nullptr : ::fdopendir(fd);
}

dirent* ReadDir(DIR* directory)
{
    return Fails(HostCall::ReadDir) ? nullptr : ::readdir(directory);
}

int CloseDir(DIR* directory)
{
    return Releasing(HostCall::CloseDir, [&] { return ::closedir(directory); });
}

ssize_t GetXattr(const char* path, const char* name, void* value, size_t size)
{
    return Fails(HostCall::GetXattr) ? -1 : ::getxattr(path, name, value, size);
}

int FsetXattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    return Fails(HostCall::FsetXattr) ? -1 : ::fsetxattr(fd, name, value, size, flags);
}

ssize_t FgetXattr(int fd, const char* name, void* value, size_t size)
{
    return Fails(HostCall::FgetXattr) ? -1 : ::fgetxattr(fd, name, value, size);
}

int FremoveXattr(int fd, const char* name)
{
    return Fails(HostCall::FremoveXattr) ? -1 : ::fremovexattr(fd, name);
}

ssize_t FlistXattr(int fd, char* names, size_t size)
{
    return Fails(HostCall::FlistXattr) ? -1 : ::flistxattr(fd, names, size);
}

int RenameAt(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    return Fails(HostCall::RenameAt) ? -1 : ::renameat(fromDirectory, from, toDirectory, to);
}

int RenameNoReplace(const char* from, const char* to)
{
    return Fails(HostCall::RenameNoReplace) ? -1 : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int RenameNoReplaceAt(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    return Fails(HostCall::RenameNoReplace) ? -1 : ::renameat2(fromDirectory, from, toDirectory, to, RENAME_NOREPLACE);
}

int MoveEntryAt(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags)
{
    return Fails(HostCall::MoveEntry) ? -1 : ::renameat2(fromDirectory, from, toDirectory, to, flags);
}

int LinkAt(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    return Fails(HostCall::Link) ? -1 : ::linkat(fromDirectory, from, toDirectory, to, 0);
}

int Link(const char* from, const char* to)
{
    return Fails(HostCall::Link) ? -1 : ::link(from, to);
}

int Unlink(const char* path)
{
    return Fails(HostCall::Unlink) ? -1 : ::unlink(path);
}

int UnlinkAt(int directoryFd, const char* name, int flags)
{
    return Fails(HostCall::UnlinkAt) ? -1 : ::unlinkat(directoryFd, name, flags);
}

int UtimensAt(int directoryFd, const char* name, const timespec times[2], int flags)
{
    return Fails(HostCall::UtimensAt) ? -1 : ::utimensat(directoryFd, name, times, flags);
}

int Futimens(int fd, const timespec times[2])
{
    return Fails(HostCall::Futimens) ? -1 : ::futimens(fd, times);
}

int Fchmod(int fd, mode_t mode)
{
    return Fails(HostCall::Fchmod) ? -1 : ::fchmod(fd, mode);
}

int Fchown(int fd, uid_t owner, gid_t group)
{
    return Fails(HostCall::Fchown) ? -1 : ::fchown(fd, owner, group);
}

int Statvfs(const char* path, struct statvfs* fs)
{
    return Fails(HostCall::Statvfs) ? -1 : ::statvfs(path, fs);
}

int Fstatvfs(int fd, struct statvfs* fs)
{
    return Fails(HostCall::Fstatvfs) ? -1 : ::fstatvfs(fd, fs);
}

ssize_t CopyFileRange(int from, int to, size_t count)
{
    return Moving(HostCall::CopyFileRange, count,
        [&](size_t bytes) { return ::copy_file_range(from, nullptr, to, nullptr, bytes, 0); });
}

off_t Lseek(int fd, off_t offset, int whence)
{
    return Fails(HostCall::Lseek) ? -1 : ::lseek(fd, offset, whence);
}

char* RealPath(const char* path)
{
    return Fails(HostCall::RealPath) ? nullptr : ::realpath(path, nullptr);
}

char* GetCwd()
{
    return Fails(HostCall::GetCwd) ? nullptr : ::getcwd(nullptr, 0);
}

int ChDir(const char* path)
{
    return Fails(HostCall::ChDir) ? -1 : ::chdir(path);
}

int Mkdir(const char* path, mode_t mode)
{
    return Fails(HostCall::Mkdir) ? -1 : ::mkdir(path, mode);
}

int Access(const char* path, int mode)
{
    return Fails(HostCall::Access) ? -1 : ::access(path, mode);
}

ssize_t ReadLink(const char* path, char* buffer, size_t size)
{
    return Fails(HostCall::ReadLink) ? -1 : ::readlink(path, buffer, size);
}

int Ftruncate(int fd, off_t length)
{
    return Fails(HostCall::Ftruncate) ? -1 : ::ftruncate(fd, length);
}

int SetStatusFlags(int fd, int flags)
{
    return Fails(HostCall::Fcntl) ? -1 : ::fcntl(fd, F_SETFL, flags);
}

int DuplicateFd(int fd)
{
    return Fails(HostCall::Fcntl) ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int AdviseSequential(int fd)
{
    if (Fails(HostCall::Fadvise))
        return errno;
    return ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

ssize_t LgetXattr(const char* path, const char* name, void* value, size_t size)
{
    return Fails(HostCall::LgetXattr) ? -1 : ::lgetxattr(path, name, value, size);
}

int SetXattr(const char* path, const char* name, const void* value, size_t size, int flags)
{
    return Fails(HostCall::SetXattr) ? -1 : ::setxattr(path, name, value, size, flags);
}

int RemoveXattr(const char* path, const char* name)
{
    return Fails(HostCall::RemoveXattr) ? -1 : ::removexattr(path, name);
}

int Chmod(const char* path, mode_t mode)
{
    return Fails(HostCall::Chmod) ? -1 : ::chmod(path, mode);
}

ssize_t ReadLinkAt(int directoryFd, const char* name, char* buffer, size_t size)
{
    return Fails(HostCall::ReadLinkAt) ? -1 : ::readlinkat(directoryFd, name, buffer, size);
}

mode_t CurrentUmask()
{
    // The only way to read it is to set it: set back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

int CatchSignal(int signal, void (*handler)(int))
{
    if (Fails(HostCall::Sigaction))
        return -1;
    // One ignored from the start (under nohup) stays ignored.
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0)
        return -1;
    if (action.sa_handler == SIG_IGN)
        return 0;
    action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return ::sigaction(signal, &action, nullptr);
}

void* DlOpen(const char* path, int flags)
{
    return Fails(HostCall::DlOpen) ? nullptr : ::dlopen(path, flags);
}

void* DlSym(void* module, const char* name)
{
    return Fails(HostCall::DlSym) ? nullptr : ::dlsym(module, name);
}

}
