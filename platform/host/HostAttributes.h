#pragma once
// The DOS attribute byte of a host file: read-only from the mode bits or the store, hidden from
// a leading dot or the store, system and archive from the store, directory from the kind.
#include "DosAttribStore.h"
#include "DosResult.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace zarvo {

// Whether the stored attributes could be read: a store closed to its user (a file they may not
// read) adds nothing to the byte, which then shows what the mode bits and the name say.
enum class StoreRead { Read, Closed };

struct DosAttributeReading {
    uint8_t attributes { 0 };
    StoreRead store { StoreRead::Read };
};

// `st` is the file's stat (links followed unless told); `hostName` its name in its directory.
// A store that fails to be read fails this too, except one closed to its user.
DosResult<DosAttributeReading> ReadDosAttributes(
    const char* hostPath, std::string_view hostName, const struct stat& st, PathLinks links = PathLinks::Followed);
// The byte alone.
DosResult<uint8_t> DosAttributesOf(const char* hostPath, std::string_view hostName, const struct stat& st);

// Gives a file these attributes through a descriptor of it (one opened with O_PATH will do): the
// store takes the byte, read-only also moves the write bits. Setting read-only takes every write
// bit away; clearing it gives write back to the owner and to each class that may read, as far
// as the umask lets. The owner is lent read and write for the store, so a file of mode 000 is
// set too. The bits in `keep` are taken from what the file has now instead. Hidden, system or
// archive where nothing can be stored: NotSupported, nothing changed. A store that cannot be
// read even so: AttributesUnknown, nothing changed.
DosStatus ApplyDosAttributes(int fd, const struct stat& st, uint8_t attributes, uint8_t keep = 0);

// Read-only under DOS: the owner may not write, or the store says so.
DosResult<bool> IsDosReadOnly(const std::string& hostPath, const struct stat& st);

}
