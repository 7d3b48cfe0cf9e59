#pragma once
// The host's file calls, each as the C library gives it (a result of -1 or nullptr with errno
// set on failure), made through one place so that a test can fail any one of them (HostFaults).
// No other file of the program calls the host's file functions directly.
#include <cstddef>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

namespace zarvo::host {

int Open(const char* path, int flags, mode_t mode = 0);
int OpenAt(int directoryFd, const char* name, int flags, mode_t mode = 0);
ssize_t Read(int fd, void* buffer, size_t count);
ssize_t Write(int fd, const void* buffer, size_t count);
int Close(int fd);
int Fsync(int fd);
int Stat(const char* path, struct stat* st);
int Lstat(const char* path, struct stat* st);
int Fstat(int fd, struct stat* st);
int FstatAt(int directoryFd, const char* name, struct stat* st, int flags);
DIR* FdOpenDir(int fd);
dirent* ReadDir(DIR* directory); // nullptr at the end with errno untouched, or on failure with errno set
int CloseDir(DIR* directory);
ssize_t GetXattr(const char* path, const char* name, void* value, size_t size);
int FsetXattr(int fd, const char* name, const void* value, size_t size, int flags);
ssize_t FgetXattr(int fd, const char* name, void* value, size_t size);
int FremoveXattr(int fd, const char* name);
ssize_t FlistXattr(int fd, char* names, size_t size);
int RenameAt(int fromDirectory, const char* from, int toDirectory, const char* to);
int RenameNoReplace(const char* from, const char* to); // renameat2 with RENAME_NOREPLACE
int RenameNoReplaceAt(int fromDirectory, const char* from, int toDirectory, const char* to);
// renameat2 of an entry into another directory, a move; RENAME_NOREPLACE in `flags` where the
// name must hold nothing.
int MoveEntryAt(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags);
int LinkAt(int fromDirectory, const char* from, int toDirectory, const char* to); // no link followed
int Link(const char* from, const char* to);
int Unlink(const char* path);
int UnlinkAt(int directoryFd, const char* name, int flags);
int UtimensAt(int directoryFd, const char* name, const timespec times[2], int flags);
int Futimens(int fd, const timespec times[2]);
int Fchmod(int fd, mode_t mode);
int Fchown(int fd, uid_t owner, gid_t group);
int Statvfs(const char* path, struct statvfs* fs);
int Fstatvfs(int fd, struct statvfs* fs);
ssize_t CopyFileRange(int from, int to, size_t count);
off_t Lseek(int fd, off_t offset, int whence); // SEEK_DATA and SEEK_HOLE find a sparse file's extents
char* RealPath(const char* path); // malloc'ed, or nullptr
char* GetCwd(); // malloc'ed, or nullptr
int ChDir(const char* path);
int Mkdir(const char* path, mode_t mode);
int Access(const char* path, int mode);
ssize_t ReadLink(const char* path, char* buffer, size_t size);
int Ftruncate(int fd, off_t length);
int SetStatusFlags(int fd, int flags); // fcntl F_SETFL
int DuplicateFd(int fd); // fcntl F_DUPFD_CLOEXEC
int AdviseSequential(int fd); // posix_fadvise, the result as it gives it
// By path, for the /proc/self/fd path of a held descriptor (one opened with O_PATH too).
ssize_t LgetXattr(const char* path, const char* name, void* value, size_t size);
int SetXattr(const char* path, const char* name, const void* value, size_t size, int flags);
int RemoveXattr(const char* path, const char* name);
int Chmod(const char* path, mode_t mode);
ssize_t ReadLinkAt(int directoryFd, const char* name, char* buffer, size_t size);
mode_t CurrentUmask(); // never fails
int CatchSignal(int signal, void (*handler)(int)); // sigaction, system calls restarted; an ignored one stays so
// A shared module and a symbol in it (dlopen, dlsym; nullptr on failure).
void* DlOpen(const char* path, int flags);
void* DlSym(void* module, const char* name);

}
