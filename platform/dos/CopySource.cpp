/*
 * Opens a listed file for copying and records its identity, times, version, mode and ownership.
 * These come from the open descriptor, not from a second look at the name, so they describe the
 * very file whose bytes are read. The object owns the descriptor and closes it when destroyed,
 * also when Open fails halfway.
 */
#include "CopySource.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zarvo {

DosResult<CopySource> CopySource::Open(const DirectorySnapshot& snapshot, const SnapshotEntry& entry)
{
    CopySource source;
    source.m_fd = TRY(snapshot.OpenForReading(entry));
    struct stat st {};
    if (host::Fstat(source.m_fd, &st) != 0)
        return LastHostError();
    source.m_identity = { static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino) };
    source.m_modified = st.st_mtim;
    source.m_version = VersionOf(st);
    source.m_mode = st.st_mode & 07777;
    source.m_owner = st.st_uid;
    source.m_group = st.st_gid;
    // st_blocks counts 512-byte units: a 1 MiB file with 8 blocks holds 4096 bytes on disk, so it
    // counts as sparse.
    source.m_sparse = static_cast<uint64_t>(st.st_blocks) * 512 < static_cast<uint64_t>(st.st_size);
    // A large file is read once from start to end: the kernel may read ahead further.
    if (st.st_size > (1 << 20))
        (void)host::AdviseSequential(source.m_fd);
    return source;
}

CopySource::~CopySource()
{
    if (m_fd >= 0)
        host::Close(m_fd);
}

CopySource::CopySource(CopySource&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_identity(other.m_identity)
    , m_modified(other.m_modified)
    , m_version(other.m_version)
    , m_mode(other.m_mode)
    , m_owner(other.m_owner)
    , m_group(other.m_group)
    , m_sparse(other.m_sparse)
{
}

CopySource& CopySource::operator=(CopySource&& other) noexcept
{
    // The swap hands the old descriptor to `other`, whose destructor closes it.
    std::swap(m_fd, other.m_fd);
    m_identity = other.m_identity;
    m_modified = other.m_modified;
    m_version = other.m_version;
    m_mode = other.m_mode;
    m_owner = other.m_owner;
    m_group = other.m_group;
    m_sparse = other.m_sparse;
    return *this;
}

}
