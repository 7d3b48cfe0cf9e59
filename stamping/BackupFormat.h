#pragma once
// The text of the backup file zarvo.log: a header line, the directory, the count, then one line
// per entry (name, NUL, date word, NUL, time word), each ended by CR LF; then the trailer
// (BackupTrailer.h), which readers of the entries alone never reach.
#include "BackupTrailer.h"
#include "catalogue/FileEntry.h"
#include "platform/dos/DosDateTime.h"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

inline constexpr std::string_view BackupFileName = "zarvo.log";
// The count line is a signed 16-bit number: a backup records at most this many entries.
inline constexpr int MaxBackupEntries = 32767;
// One entry line at its longest: an 8.3 name, NUL, two words of five digits and a NUL between
// them, CR LF.
inline constexpr size_t MaxEntryLineBytes = 12 + 1 + 5 + 1 + 5 + 2;
// What a backup of the most entries holds at most, directory of a host path's length, every
// entry and its trailer line at their longest (some 35 MB; a usual one is a few tens of KB), with
// room to spare; a larger file is refused as damaged without being read.
inline constexpr size_t MaxBackupFileBytes
    = 64 * 1024 + static_cast<size_t>(MaxBackupEntries) * (MaxEntryLineBytes + MaxTrailerLineBytes);

// Entries 0 to count - 1 of the table, recorded for directory `curDir`.
std::string FormatBackupFile(std::string_view curDir, const EntryTable& table, int count);

struct BackupEntry {
    std::string name;
    DosDateTime words;
};

enum class BackupRead {
    Complete, // the count and every entry it announces were read
    Damaged, // a line could not be read, or the file ended early
};

enum class TrailerRead {
    Absent, // the file ends with its entries (or they are damaged): none to read
    Complete, // the marker and one valid line for each entry, nothing after them
    Damaged, // anything else after the entries
};

struct BackupContents {
    std::optional<std::string> directory; // absent when the file ends before it
    std::vector<BackupEntry> entries; // those read before any damage
    BackupRead state { BackupRead::Complete };
    TrailerRead trailerState { TrailerRead::Absent };
    std::vector<ExactTime> exactTimes; // one for each entry where the trailer is complete, else none
};

// CR LF and LF both end a line; the last line needs none. The entries are read as if no trailer
// followed them, then the trailer is read whole or not at all; it never names one host name twice.
BackupContents ParseBackupFile(std::string_view bytes);

}
