/*
 * Reads the process's current directory in the form the window shows, and changes it in such a way
 * that a failed read afterwards leads back to the earlier one.
 */
#include "CurDir.h"
#include "catalogue/Formatting.h"
#include "platform/dos/DosDrives.h"

namespace zarvo {

DosResult<std::string> ReadCurDir()
{
    auto current = CurrentDirectory();
    if (!current.ok())
        return current.error();
    std::string text = current.value();
    LowerCaseAscii(text);
    if (!text.empty() && text.back() == '\\')
        text.pop_back();
    return text;
}

DosResult<std::string> EnterCurDir(std::string_view target, const std::string& previous)
{
    if (DosStatus changed = ChangeDirectory(target); !changed.ok())
        return changed.error();
    auto entered = ReadCurDir();
    // The caller gets the read's error, whatever comes of going back. The backslash is put back
    // because "c:" alone names the drive, not its root.
    if (!entered.ok())
        (void)ChangeDirectory(previous.size() == 2 ? previous + "\\" : previous); // "c:" is the root
    return entered;
}

}
