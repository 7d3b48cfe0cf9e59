#pragma once
// The state a settings file stores, taken from and given to the program, and read from a file:
// one pair for the window and the command line.
#include "catalogue/Catalogue.h"
#include "platform/host/DosResult.h"
#include "settings/SettingsFormat.h"
#include "stamping/StampTime.h"
#include <string>

namespace zarvo {

// The order, the view flag, the pattern list and the stamp time as they are now.
StoredSettings CaptureSettings(const Catalogue& catalogue, const StampTime& stamp);
void ApplyStoredSettings(const StoredSettings& settings, Catalogue& catalogue, StampTime& stamp);

// A settings or defaults file read over `current` (whose values stay where the file's cannot be
// read). InvalidData when it is not a settings file, lacks a line or is far too large; the read's
// error when it cannot be read.
DosResult<StoredSettings> ReadStoredSettings(const std::string& hostPath, const StoredSettings& current);

}
