#pragma once
// Whole-file DOS services: existence, delete, rename, attributes, free space.
#include "platform/host/DosResult.h"
#include <cstdint>
#include <string_view>

namespace zarvo {

bool FileExists(std::string_view name);
// The same, failing where the directory cannot be read to tell.
DosResult<bool> CheckFileExists(std::string_view name);
DosStatus DeleteFile(std::string_view name);
// Never replaces an existing file: FileExists (AccessDenied under DOS) when `to` is taken.
DosStatus RenameFile(std::string_view from, std::string_view to);
// Host names relative to directory descriptors (AT_FDCWD for paths): renameat2 where the file
// system has it, else a hard link (which refuses an existing name) and removal of the old one.
DosStatus RenameWithoutReplacing(int fromDirectory, const char* from, int toDirectory, const char* to);
DosResult<uint8_t> GetFileAttributes(std::string_view name);
DosStatus SetFileAttributes(std::string_view name, uint8_t attributes);

struct DiskSpace {
    uint64_t freeBytes { 0 };
    uint64_t totalBytes { 0 };
};
// drive: 'A'..'Z', or 0 for the current drive.
DosResult<DiskSpace> GetDiskSpace(char drive);

}
