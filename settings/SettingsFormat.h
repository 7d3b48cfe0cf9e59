#pragma once
// The text of a settings file and of the defaults file (five lines, NUL separators, CR LF).
#include "catalogue/SortMode.h"
#include "stamping/StampTime.h"
#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo {

// What a settings file stores. UseSettings and UseSystemTime of `stamp` are the check states of
// the radio buttons.
struct StoredSettings {
    SortMode sort;
    int16_t ViewAllFiles { 0 };
    StampTime stamp;
    std::string PatternList;
};

// The whole file: lines 1 to 4 from `settings`, line 5 as given.
std::string FormatSettingsFile(const StoredSettings& settings, std::string_view lastLine);

// Well above a valid file: five short lines, the last a host path of up to 4096 bytes. A larger
// file is refused without being read.
inline constexpr size_t MaxSettingsFileBytes = 8 * 1024;

enum class SettingsParse {
    Complete, // every value read
    EndedEarly, // a value could not be read: it and every later one kept, PatternList ""
    LineMissing, // fewer than five lines (the last needs no line end): nothing changed
    NotSettingsFile // the text before the first NUL is not "ZVS": nothing changed
};

// Reads into `settings`, which holds the current values beforehand.
SettingsParse ParseSettingsFile(std::string_view bytes, StoredSettings& settings);

}
