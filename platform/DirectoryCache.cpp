#include "DirectoryCache.h"
#include "HostErrors.h"
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zarvo {

namespace {

struct DirectoryKey {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
};

struct Cache {
    DirectoryKey key {};
    std::shared_ptr<const HostListing> listing;
    uint64_t reads { 0 };
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameDirectory(const DirectoryKey& key, const struct stat& st)
{
    return key.device == st.st_dev && key.inode == st.st_ino && SameTime(key.modified, st.st_mtim)
        && SameTime(key.changed, st.st_ctim);
}

int64_t Nanoseconds(const timespec& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The grain of the file system's times as far as these two show it: a power of ten of
// nanoseconds, or two seconds where they hold whole seconds (FAT keeps even seconds).
int64_t TimeGrain(const struct stat& st)
{
    int64_t grain = 1;
    while (grain < 1'000'000'000 && st.st_mtim.tv_nsec % (grain * 10) == 0 && st.st_ctim.tv_nsec % (grain * 10) == 0)
        grain *= 10;
    return grain == 1'000'000'000 ? 2'000'000'000 : grain;
}

int64_t ClockTick()
{
    static const int64_t tick = [] {
        timespec resolution {};
        return clock_getres(CLOCK_REALTIME_COARSE, &resolution) == 0 ? Nanoseconds(resolution) : 10'000'000;
    }();
    return tick;
}

// File systems that move a directory's times at once with every change of its entries. Network
// and made-up file systems may not: their directories are read at every use.
bool KeepsDirectoryTimes(int fd)
{
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0)
        return false;
    switch (fs.f_type) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

DosResult<std::shared_ptr<const HostListing>> ReadDirectory(const std::string& hostDirectory)
{
    Cache& cache = TheCache();
    cache.listing.reset();
    timespec readBegan {};
    clock_gettime(CLOCK_REALTIME, &readBegan);
    int fd = open(hostDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        DosError error = LastHostError();
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        DosError error = LastHostError();
        close(fd);
        return error;
    }
    bool keepable = KeepsDirectoryTimes(fd);
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        DosError error = LastHostError();
        close(fd);
        return error;
    }
    ++cache.reads;
    auto listing = HostListing::Read(dir.get());
    if (listing.ok() && keepable && TimesSettledBefore(st, readBegan)) {
        cache.key = DirectoryKey { st.st_dev, st.st_ino, st.st_mtim, st.st_ctim };
        cache.listing = listing.value();
    }
    return listing;
}

}

// The kernel stamps a change with a clock that ticks coarsely, cut to the file system's grain, so
// a change made just after the read may carry the very times the read saw. Times that lie
// further back than that when the read began prove that any later change shows.
bool TimesSettledBefore(const struct stat& st, const timespec& looked)
{
    int64_t latest = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
    return latest + ClockTick() + TimeGrain(st) < Nanoseconds(looked);
}

DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory)
{
    struct stat st {};
    if (stat(hostDirectory.c_str(), &st) != 0)
        return ReadDirectory(hostDirectory); // which reports what is wrong with it
    return ListHostDirectory(hostDirectory, st);
}

DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory,
    const struct stat& seen)
{
    const Cache& cache = TheCache();
    if (cache.listing && SameDirectory(cache.key, seen) && cache.listing->LinksAsRead(hostDirectory))
        return cache.listing;
    return ReadDirectory(hostDirectory);
}

void ForgetDirectoryListings()
{
    TheCache().listing.reset();
}

uint64_t HostDirectoryReads()
{
    return TheCache().reads;
}

}
