#pragma once
// The listing of the directory read last, reused while that directory is unchanged: the same
// device and inode with the same modification and change times to the nanosecond, checked with
// one stat of the directory at every use. Every service that creates, renames or deletes
// something, or changes its attributes, drops it.
#include "HostDirectory.h"
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace zarvo {

DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory);
// The same, with the stat of the directory that the caller has only just taken.
DosResult<std::shared_ptr<const HostListing>> ListHostDirectory(const std::string& hostDirectory,
    const struct stat& seen);

void ForgetDirectoryListings();

// Drops the listing when the changing service it stands in returns, whichever way it does.
class DirectoryChange {
public:
    DirectoryChange() = default;
    ~DirectoryChange() { ForgetDirectoryListings(); }
    DirectoryChange(const DirectoryChange&) = delete;
    DirectoryChange& operator=(const DirectoryChange&) = delete;
};

// The times in `st` lie far enough before `looked`, the clock read before the stat was taken,
// that any later change of the entry moves them.
bool TimesSettledBefore(const struct stat& st, const timespec& looked);

// Directories read from the host since the start, cached or not.
uint64_t HostDirectoryReads();

}
