#pragma once
// The DOS attribute byte of a host file: read-only from the mode bits or the store, hidden from
// a leading dot or the store, system and archive from the store, directory from the kind.
#include "DosResult.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace zarvo {

// `st` is the file's stat (links followed); `hostName` its name in its directory. A store that
// fails to be read fails this too, except one closed to its user (a file they may not read),
// which adds nothing: such a file shows what its mode bits and name say.
DosResult<uint8_t> DosAttributesOf(const char* hostPath, std::string_view hostName, const struct stat& st);

// Gives an open file these attributes: the store takes the byte, read-only also moves the
// write bits. Hidden, system or archive where nothing can be stored: NotSupported, nothing changed.
DosStatus ApplyDosAttributes(int fd, const struct stat& st, uint8_t attributes);

// Read-only under DOS: the owner may not write, or the store says so.
DosResult<bool> IsDosReadOnly(const std::string& hostPath, const struct stat& st);

}
