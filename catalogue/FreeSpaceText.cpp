/*
 * Writes the current drive's free and total space into the status line, with the sizes shortened
 * by FormatSizeUnits.
 */
#include "FreeSpaceText.h"
#include "Formatting.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include <limits>

namespace zarvo {

namespace {

int64_t AsSize(uint64_t bytes)
{
    // A count above this limit would turn negative in the cast, so it is held at the largest
    // int64_t.
    constexpr auto Largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(bytes > Largest ? Largest : bytes);
}

}

std::string FreeSpaceText(char drive, uint64_t freeBytes, uint64_t totalBytes)
{
    return std::string(1, drive) + ": " + FormatSizeUnits(AsSize(freeBytes)) + " free, "
        + FormatSizeUnits(AsSize(totalBytes)) + " total";
}

void ShowFreeSpace(StatusLine& status)
{
    const char drive = CurrentDrive();
    auto space = GetDiskSpace(0);
    if (!space.ok()) {
        // Replaces the old text, so figures of an earlier drive do not stay on show.
        status.SetFieldText(StatusField::FreeSpace, std::string(1, drive) + ": free space unknown");
        return;
    }
    status.SetFieldText(
        StatusField::FreeSpace, FreeSpaceText(drive, space.value().freeBytes, space.value().totalBytes));
}

}
