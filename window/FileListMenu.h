#pragma once
// The file list's context menu: its entries in order and the command each sends.
#include <array>
#include <string_view>

namespace zarvo {

enum class FileListCommand : int {
    SelectAll = 1101,
    ViewFile = 1102,
    SelectNone = 1103,
    StampFiles = 1104,
    Move = 1033,
    Copy = 1034,
    Delete = 1035,
    Rename = 1036,
    Properties = 1037,
};

struct FileListMenuEntry {
    std::string_view text; // empty: a separator
    int id { 0 };
};

inline constexpr std::array<FileListMenuEntry, 11> FileListMenuEntries { {
    { "Select All", 1101 },
    { "Select None", 1103 },
    { "", 0 },
    { "Copy...", 1034 },
    { "Move...", 1033 },
    { "Rename...", 1036 },
    { "Delete...", 1035 },
    { "Properties...", 1037 },
    { "", 0 },
    { "View File", 1102 },
    { "Stamp Files", 1104 },
} };

// Where a command of the menu goes: the list itself, the main window's command table, or the
// notifications the list and the stamp button send.
enum class FileListCommandRoute { SelectAll, SelectNone, MainWindowCommand, ViewFile, StampFiles, Unknown };
FileListCommandRoute RouteOf(int id);

}
