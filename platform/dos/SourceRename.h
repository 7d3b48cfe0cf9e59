#pragma once
// A move within one file system: the listed file itself takes its name in the destination, so it
// stays the same file (its links, owner, times, extended attributes and holes with it) and there
// is nothing to copy or delete. Where the host will not rename it, the caller copies instead and
// meets whatever stands in the way as a copy does.
#include "DestinationDirectory.h"
#include "DirectorySnapshot.h"
#include "FileReplacement.h"
#include "platform/host/DosResult.h"
#include "platform/host/HeldEntry.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

enum class RenameMove {
    Renamed,
    OtherFileSystem, // no rename reaches the destination: nor will one for the next file
    Refused, // anything else; nothing moved
};

class SourceRename {
public:
    // Gives the entry's file (a regular file reached directly: a link is moved by copying what it
    // reaches) the name `name` in the destination: over what the name holds where `holds` says a
    // file, else only while the name still holds nothing (FileExists, nothing moved). Whatever
    // stood under the listed name in the file's place is moved back, Refused.
    DosResult<RenameMove> Rename(const DirectorySnapshot& snapshot, const SnapshotEntry& entry,
        const DestinationDirectory& destination, std::string_view name, NameHolds holds);
    // After Renamed: the DOS attributes the entry showed, stored as a copy stores them (the text
    // form, read-only in the mode too); NotSupported as ApplyDosAttributes gives it. A failure
    // changes nothing.
    DosStatus SetAttributes(uint8_t attributes);
    // After Renamed, back under its listed name where that is still free; the caller then copies.
    DosStatus MoveBack();

private:
    HeldEntry m_moved;
    int m_sourceDirectory { -1 }; // borrowed, as the destination's
    int m_destinationDirectory { -1 };
    std::string m_name;
    std::string m_newName;
};

}
