#include "SettingsState.h"
#include "platform/host/HostFiles.h"

namespace zarvo {

StoredSettings CaptureSettings(const Catalogue& catalogue, const StampTime& stamp)
{
    return { catalogue.Sort, catalogue.ViewAllFiles, stamp, catalogue.PatternList };
}

void ApplyStoredSettings(const StoredSettings& settings, Catalogue& catalogue, StampTime& stamp)
{
    catalogue.Sort = settings.sort;
    catalogue.ViewAllFiles = settings.ViewAllFiles;
    catalogue.PatternList = settings.PatternList;
    stamp = settings.stamp;
}

DosResult<StoredSettings> ReadStoredSettings(const std::string& hostPath, const StoredSettings& current)
{
    auto bytes = ReadWholeFile(hostPath, MaxSettingsFileBytes);
    if (!bytes.ok())
        return bytes.error();
    StoredSettings settings = current;
    switch (ParseSettingsFile(bytes.value(), settings)) {
    case SettingsParse::Complete:
    case SettingsParse::EndedEarly: // the values read are used, the rest stay
        return settings;
    case SettingsParse::LineMissing:
    case SettingsParse::NotSettingsFile:
        break;
    }
    return DosError::InvalidData;
}

}
