#pragma once
// DOS file handles, for tests to make and read files as a DOS program would. Names are DOS names
// or paths; a bare name is taken in the current directory and resolved without regard to case, as
// a legal name or an alias.
#include "platform/dos/DosDateTime.h"
#include "platform/host/DosResult.h"
#include <cstdint>
#include <string_view>

namespace zarvo {

using DosHandle = int;

enum class OpenAccess { Read, Write, ReadWrite };

DosResult<DosHandle> OpenFile(std::string_view name, OpenAccess access);
// Creates the file under the name as typed (or truncates an existing one) with the attributes.
DosResult<DosHandle> CreateFile(std::string_view name, uint8_t attributes);
DosResult<uint32_t> ReadFile(DosHandle handle, void* buffer, uint32_t count);
DosResult<uint32_t> WriteFile(DosHandle handle, const void* buffer, uint32_t count);
// The last-written time as the file was opened, or as the host has it once data or a date went
// through the handle.
DosResult<DosDateTime> GetFileDateTime(DosHandle handle);
// Sets the last-written time only; refuses words that name no real moment.
DosStatus SetFileDateTime(DosHandle handle, DosDateTime words);
DosStatus CloseFile(DosHandle handle);

}
