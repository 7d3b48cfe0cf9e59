#include "SourceRename.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostCalls.h"
#include "platform/host/HostErrors.h"
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace zarvo {

DosResult<RenameMove> SourceRename::Rename(const DirectorySnapshot& snapshot, const SnapshotEntry& entry,
    const DestinationDirectory& destination, std::string_view name, NameHolds holds)
{
    if (entry.kind != EntryKind::File || entry.reached != Reached::Directly)
        return RenameMove::Refused;
    m_sourceDirectory = snapshot.Descriptor();
    m_destinationDirectory = destination.Descriptor();
    m_name = std::string(entry.hostName);
    m_newName = std::string(name);
    const unsigned flags = holds == NameHolds::Nothing ? RENAME_NOREPLACE : 0;
    if (host::MoveEntryAt(m_sourceDirectory, m_name.c_str(), m_destinationDirectory, m_newName.c_str(), flags) != 0) {
        if (errno == EXDEV)
            return RenameMove::OtherFileSystem;
        if (errno == EEXIST && holds == NameHolds::Nothing)
            return DosError::FileExists;
        return RenameMove::Refused;
    }
    // The listed file, or what took its name since the listing (a link, another file).
    auto moved = HeldEntry::Hold(m_destinationDirectory, m_newName.c_str(), 0, Expect::Directly);
    const bool asListed = moved.ok() && S_ISREG(moved.value().Status().st_mode)
        && FileIdentity { static_cast<uint64_t>(moved.value().Status().st_dev),
               static_cast<uint64_t>(moved.value().Status().st_ino) }
            == entry.identity;
    if (!asListed) {
        TRY(MoveBack());
        return RenameMove::Refused;
    }
    m_moved = moved.release_value();
    // As a replacing copy does: the name's new file is on the disk before anything else happens.
    if (holds == NameHolds::AFile)
        (void)host::Fsync(m_destinationDirectory);
    return RenameMove::Renamed;
}

DosStatus SourceRename::SetAttributes(uint8_t attributes)
{
    // Nothing to give, and the owner may write: the file is what the entry shows already.
    if ((attributes & StoredAttributeBits) == 0 && (m_moved.Status().st_mode & S_IWUSR))
        return {};
    return ApplyDosAttributes(m_moved.Descriptor(), m_moved.Status(), attributes);
}

DosStatus SourceRename::MoveBack()
{
    if (host::MoveEntryAt(
            m_destinationDirectory, m_newName.c_str(), m_sourceDirectory, m_name.c_str(), RENAME_NOREPLACE)
        != 0)
        return LastHostError();
    return {};
}

}
