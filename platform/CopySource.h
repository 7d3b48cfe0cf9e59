#pragma once
// The file a copy reads: an entry of the listed directory, opened by its host name there.
#include "DirectorySnapshot.h"
#include "DosResult.h"
#include "FileVersion.h"
#include "HostFileInfo.h"
#include <ctime>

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
    int Descriptor() const { return m_fd; } // for the replacement that takes its bytes

private:
    int m_fd { -1 };
    FileIdentity m_identity;
    timespec m_modified {};
    FileVersion m_version;
};

}
