#include "SettingsFormat.h"
#include "messages/ProgramVersion.h"
#include "base/TextReader.h"
#include <algorithm>
#include <array>

namespace zarvo {

namespace {

constexpr std::string_view Tag = "ZVS";
constexpr size_t TagWidth = 20;
constexpr size_t MaxTagRead = 30;
constexpr size_t MaxPatternList = 79;
constexpr std::string_view LineEnd = "\r\n";
constexpr char Nul = '\0';

std::string HeaderLine()
{
    std::string line(Tag);
    line.resize(TagWidth, Nul);
    line += "Zarvo";
    line += Nul;
    line += std::string(ZarvoVersion);
    return line;
}

constexpr size_t LineCount = 5;

// The lines a text holds; the last one needs no line end.
size_t LinesIn(std::string_view bytes)
{
    size_t ends = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return ends + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

// The stored numbers in file order.
std::array<int16_t*, 14> Numbers(StoredSettings& s)
{
    return { &s.sort.SortByName, &s.sort.SortByType, &s.sort.SortBySize, &s.sort.SortByDate, &s.ViewAllFiles,
        &s.stamp.StampMonth, &s.stamp.StampDay, &s.stamp.StampYear, &s.stamp.StampHour, &s.stamp.StampMinute,
        &s.stamp.StampSecond, &s.stamp.StampPM, &s.stamp.UseSettings, &s.stamp.UseSystemTime };
}

}

std::string FormatSettingsFile(const StoredSettings& settings, std::string_view lastLine)
{
    auto number = [](int16_t value) { return std::to_string(value); };
    const auto& sort = settings.sort;
    const auto& stamp = settings.stamp;
    std::string text = HeaderLine();
    text += LineEnd;
    text += number(sort.SortByName) + Nul + number(sort.SortByType) + Nul + number(sort.SortBySize) + Nul
        + number(sort.SortByDate) + Nul + number(settings.ViewAllFiles);
    text += LineEnd;
    text += number(stamp.StampMonth) + '-' + number(stamp.StampDay) + '-' + number(stamp.StampYear) + Nul
        + number(stamp.StampHour) + ':' + number(stamp.StampMinute) + ':' + number(stamp.StampSecond);
    text += LineEnd;
    text += number(stamp.StampPM) + Nul + number(stamp.UseSettings) + Nul + number(stamp.UseSystemTime) + Nul
        + settings.PatternList;
    text += LineEnd;
    text += lastLine;
    text += LineEnd;
    return text;
}

SettingsParse ParseSettingsFile(std::string_view bytes, StoredSettings& settings)
{
    TextReader reader(bytes);
    if (reader.ReadUntil(Nul, MaxTagRead) != Tag)
        return SettingsParse::NotSettingsFile;
    if (LinesIn(bytes) < LineCount)
        return SettingsParse::LineMissing;
    reader.ReadUntil('\n', std::string::npos);

    // Each value stands after one separator (line end, NUL, '-' or ':'). The first that cannot be
    // read stops the reading, as a failed stream read did: it and the later values stay.
    auto endedEarly = [&settings] {
        settings.PatternList.clear();
        return SettingsParse::EndedEarly;
    };
    for (int16_t* value : Numbers(settings)) {
        if (!reader.SkipChar())
            return endedEarly();
        const auto read = reader.ReadInt16();
        if (!read.ok())
            return endedEarly();
        *value = read.value();
    }
    if (!reader.SkipChar())
        return endedEarly();
    settings.PatternList = reader.ReadUntil('\n', MaxPatternList);
    return SettingsParse::Complete;
}

}
