/*
 * Takes a file's version from its stat and compares two versions field by field, times to the
 * nanosecond.
 */
#include "FileVersion.h"
#include <sys/stat.h>

namespace zarvo {

namespace {

bool SameMoment(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}

bool FileVersion::operator==(const FileVersion& other) const
{
    return identity == other.identity && size == other.size && SameMoment(modified, other.modified)
        && SameMoment(changed, other.changed);
}

FileVersion VersionOf(const struct stat& st)
{
    // An inode number is unique only within its device, so the identity needs both.
    return { { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) }, static_cast<int64_t>(st.st_size),
        st.st_mtim, st.st_ctim };
}

}
