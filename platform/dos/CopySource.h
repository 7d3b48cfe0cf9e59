#pragma once
// The file a copy reads: an entry of the listed directory, opened by its host name there.
#include "DirectorySnapshot.h"
#include "platform/host/DosResult.h"
#include "FileVersion.h"
#include "HostFileInfo.h"
#include <ctime>
#include <sys/types.h>

namespace zarvo {

class CopySource {
public:
    CopySource() = default; // nothing open
    static DosResult<CopySource> Open(const DirectorySnapshot& snapshot, const SnapshotEntry& entry);
    ~CopySource();
    CopySource(CopySource&& other) noexcept;
    CopySource& operator=(CopySource&& other) noexcept;
    CopySource(const CopySource&) = delete;
    CopySource& operator=(const CopySource&) = delete;

    const FileIdentity& Identity() const { return m_identity; }
    const timespec& Modified() const { return m_modified; }
    // The file as it was opened: what a move checks before it deletes the source.
    const FileVersion& Version() const { return m_version; }
    // What a copy keeps besides the bytes: the mode's permission and set-id bits, owner, group.
    mode_t Mode() const { return m_mode; }
    uid_t Owner() const { return m_owner; }
    gid_t Group() const { return m_group; }
    int Descriptor() const { return m_fd; } // for the replacement that takes its bytes
    // Fewer blocks than its size needs: holes a copy keeps, found by the file's extents.
    bool Sparse() const { return m_sparse; }

private:
    int m_fd { -1 };
    FileIdentity m_identity;
    timespec m_modified {};
    FileVersion m_version;
    mode_t m_mode { 0 };
    uid_t m_owner { 0 };
    gid_t m_group { 0 };
    bool m_sparse { false };
};

}
