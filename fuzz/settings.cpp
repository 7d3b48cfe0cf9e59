// The settings and defaults reader. A file read whole, written back and read again gives the
// same values; a reader that stops early keeps the values it could not read.
#include "FuzzSupport.h"
#include "settings/SettingsFormat.h"

using namespace zarvo;

namespace {

bool SameSettings(const StoredSettings& a, const StoredSettings& b)
{
    const StampTime& s = a.stamp;
    const StampTime& t = b.stamp;
    return a.sort.SortByName == b.sort.SortByName && a.sort.SortByType == b.sort.SortByType
        && a.sort.SortBySize == b.sort.SortBySize && a.sort.SortByDate == b.sort.SortByDate
        && a.ViewAllFiles == b.ViewAllFiles && s.StampMonth == t.StampMonth && s.StampDay == t.StampDay
        && s.StampYear == t.StampYear && s.StampHour == t.StampHour && s.StampMinute == t.StampMinute
        && s.StampSecond == t.StampSecond && s.StampPM == t.StampPM && s.UseSettings == t.UseSettings
        && s.UseSystemTime == t.UseSystemTime && a.PatternList == b.PatternList;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::Text(data, size);
    const StoredSettings before;
    StoredSettings read = before;
    const SettingsParse parse = ParseSettingsFile(bytes, read);
    if (parse == SettingsParse::LineMissing || parse == SettingsParse::NotSettingsFile) {
        FUZZ_REQUIRE(SameSettings(read, before));
        return 0;
    }
    FUZZ_REQUIRE(read.PatternList.size() <= 79);
    if (parse != SettingsParse::Complete) {
        FUZZ_REQUIRE(read.PatternList.empty());
        return 0;
    }
    const std::string written = FormatSettingsFile(read, "c:\\work\\last.zvs");
    StoredSettings again;
    again.ViewAllFiles = 7; // a value the file must replace
    FUZZ_REQUIRE(ParseSettingsFile(written, again) == SettingsParse::Complete);
    FUZZ_REQUIRE(SameSettings(again, read));
    FUZZ_REQUIRE(FormatSettingsFile(again, "c:\\work\\last.zvs") == written);
    return 0;
}
