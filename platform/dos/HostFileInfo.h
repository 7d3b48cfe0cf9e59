#pragma once
// What a name stands for, read in one look (links followed): no directory search needed.
#include "DosDateTime.h"
#include "platform/host/DosResult.h"
#include "HostDirectory.h"
#include <cstdint>
#include <ctime>
#include <string>

namespace zarvo {

// One file, however many names reach it: hard links, symbolic links, '.' and '..', case variants.
struct FileIdentity {
    uint64_t device { 0 };
    uint64_t inode { 0 };
    bool operator==(const FileIdentity&) const = default;
};

struct HostFileInfo {
    EntryKind kind { EntryKind::File };
    uint8_t attributes { 0 }; // the DOS attribute byte
    int64_t size { 0 };
    time_t modified { 0 };
    FileIdentity identity;

    DosDateTime Words() const { return DosDateTimeFromHostTime(modified); }
};

}
