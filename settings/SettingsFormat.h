#pragma once
// The text of a settings file and of the defaults file (five lines, NUL separators, CR LF).
#include "catalogue/SortMode.h"
#include "stamping/StampTime.h"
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

enum class SettingsParse {
    Complete,       // every value read
    EndedEarly,     // a value could not be read: it and every later one kept, PatternList ""
    NotSettingsFile // the text before the first NUL is not "ZVS": nothing changed
};

// Reads into `settings`, which holds the current values beforehand.
SettingsParse ParseSettingsFile(std::string_view bytes, StoredSettings& settings);

}
