#pragma once
// The text of the backup file zarvo.log: a header line, the directory, the count, then one line
// per entry (name, NUL, date word, NUL, time word), each ended by CR LF.
#include "catalogue/FileEntry.h"
#include "platform/DosDateTime.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

inline constexpr std::string_view BackupFileName = "zarvo.log";
// Far more than a backup of every entry of a full table holds (some 30 KB); a larger file is
// refused as damaged without being read.
inline constexpr size_t MaxBackupFileBytes = 64 * 1024;

// Entries 0 to count - 1 of the table, recorded for directory `curDir`.
std::string FormatBackupFile(std::string_view curDir, const EntryTable& table, int count);

struct BackupEntry {
    std::string name;
    DosDateTime words;
};

enum class BackupRead {
    Complete, // the count and every entry it announces were read
    Damaged,  // a line could not be read, or the file ended early
};

struct BackupContents {
    std::optional<std::string> directory; // absent when the file ends before it
    std::vector<BackupEntry> entries;     // those read before any damage
    BackupRead state { BackupRead::Complete };
};

// CR LF and LF both end a line; the last line needs none.
BackupContents ParseBackupFile(std::string_view bytes);

}
