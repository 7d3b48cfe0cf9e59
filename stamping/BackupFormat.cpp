#include "BackupFormat.h"
#include "messages/ProgramVersion.h"
#include "base/TextReader.h"
#include <cstring>
#include <limits>
#include <optional>
#include <set>

namespace zarvo {

namespace {

constexpr std::string_view HeaderTag = "Zarvo Log File";
constexpr size_t HeaderWidth = 20;
constexpr std::string_view CrLf = "\r\n";
constexpr size_t WholeLine = std::numeric_limits<size_t>::max();

enum class LineEnd { Needed, MayBeMissing };

// One line, or nothing when the text ends before it (or, where its line end is needed, before
// that). Only the file's last line may lack its line end (a file saved by an editor) or keep only
// its CR; whether such a line is whole is for its reader to judge.
std::optional<std::string> ReadLine(TextReader& reader, LineEnd end = LineEnd::Needed)
{
    if (reader.AtEnd())
        return std::nullopt;
    std::string line = reader.ReadUntil('\n', WholeLine);
    if (reader.SkipChar())
        return line;
    if (end == LineEnd::Needed)
        return std::nullopt;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

// Nothing but blanks after a number read from a whole field.
bool RestIsBlank(TextReader& reader)
{
    std::string rest = reader.ReadUntil('\n', WholeLine);
    return reader.AtEnd() && rest.find_first_not_of(" \t") == std::string::npos;
}

// A whole field holding one decimal number (blanks around it allowed, as a formatted read takes);
// nothing when it holds anything else, which makes its line damaged.
std::optional<uint16_t> WholeUInt16(std::string_view field)
{
    TextReader reader(field);
    auto value = reader.ReadUInt16();
    return value.ok() && RestIsBlank(reader) ? std::optional(value.value()) : std::nullopt;
}

std::optional<int16_t> WholeInt16(std::string_view field)
{
    TextReader reader(field);
    auto value = reader.ReadInt16();
    return value.ok() && RestIsBlank(reader) ? std::optional(value.value()) : std::nullopt;
}

std::optional<BackupEntry> ParseEntryLine(std::string_view line)
{
    size_t first = line.find('\0');
    if (first == std::string_view::npos)
        return std::nullopt;
    size_t second = line.find('\0', first + 1);
    if (second == std::string_view::npos || line.find('\0', second + 1) != std::string_view::npos)
        return std::nullopt;
    std::string_view name = line.substr(0, first);
    auto date = WholeUInt16(line.substr(first + 1, second - first - 1));
    auto time = WholeUInt16(line.substr(second + 1));
    if (name.empty() || !date || !time)
        return std::nullopt;
    return BackupEntry { std::string(name), DosDateTime { *time, *date } };
}

// Everything after the entries: nothing, or the marker and one record for each entry, the last
// line's line end allowed to be missing as for the entries.
TrailerRead ReadTrailer(TextReader& reader, size_t count, std::vector<ExactTime>& records)
{
    if (reader.AtEnd())
        return TrailerRead::Absent;
    auto marker = ReadLine(reader, count == 0 ? LineEnd::MayBeMissing : LineEnd::Needed);
    if (marker != TrailerMarker)
        return TrailerRead::Damaged;
    std::set<std::string_view> names;
    for (size_t i = 0; i < count; ++i) {
        auto line = ReadLine(reader, i + 1 == count ? LineEnd::MayBeMissing : LineEnd::Needed);
        auto record = line ? ParseTrailerLine(*line) : std::nullopt;
        if (!record)
            return TrailerRead::Damaged;
        records.push_back(std::move(*record));
    }
    for (const ExactTime& record : records)
        if (!names.insert(record.hostName).second)
            return TrailerRead::Damaged;
    return reader.AtEnd() ? TrailerRead::Complete : TrailerRead::Damaged;
}

}

std::string FormatBackupFile(std::string_view curDir, const EntryTable& table, int count)
{
    std::string text;
    text.reserve(64 + curDir.size() + static_cast<size_t>(count) * 28);
    text += HeaderTag;
    text.append(HeaderWidth - HeaderTag.size(), '\0');
    text += '\0';
    text += ZarvoVersion;
    text += CrLf;
    text += curDir;
    text += CrLf;
    text += std::to_string(count);
    text += CrLf;
    for (int i = 0; i < count && i < table.Count(); ++i) {
        const FileEntry& entry = table[static_cast<size_t>(i)];
        text.append(entry.Name, strnlen(entry.Name, sizeof entry.Name));
        text += '\0';
        text += std::to_string(entry.Date);
        text += '\0';
        text += std::to_string(entry.Time);
        text += CrLf;
    }
    return text;
}

BackupContents ParseBackupFile(std::string_view bytes)
{
    BackupContents contents;
    contents.state = BackupRead::Damaged;
    TextReader reader(bytes);
    if (!ReadLine(reader)) // the header line is not checked, only stepped over
        return contents;
    contents.directory = ReadLine(reader);
    if (!contents.directory)
        return contents;
    auto countLine = ReadLine(reader, LineEnd::MayBeMissing); // the last line when nothing is counted
    if (!countLine)
        return contents;
    auto count = WholeInt16(*countLine);
    if (!count || *count < 0)
        return contents;
    for (int i = 0; i < *count; ++i) {
        auto line = ReadLine(reader, i + 1 == *count ? LineEnd::MayBeMissing : LineEnd::Needed);
        auto entry = line ? ParseEntryLine(*line) : std::nullopt;
        if (!entry)
            return contents;
        contents.entries.push_back(std::move(*entry));
    }
    contents.state = BackupRead::Complete;
    contents.trailerState = ReadTrailer(reader, contents.entries.size(), contents.exactTimes);
    if (contents.trailerState != TrailerRead::Complete)
        contents.exactTimes.clear();
    return contents;
}

}
