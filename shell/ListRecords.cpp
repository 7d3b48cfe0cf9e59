/*
 * Turns the listed files of a catalogue into TSV or JSON text. The caller puts Opening first, then
 * the result of Records for each directory in turn, then Closing. One ListRecords object must
 * serve the whole run, because m_written carries over from one directory to the next and decides
 * both the commas between JSON records and the form of the closing bracket. The functions return
 * text and write nothing themselves.
 */
#include "ListRecords.h"
#include "base/Utf8.h"
#include "catalogue/Formatting.h"
#include "platform/dos/ExactTimeText.h"
#include <cstdio>

namespace zarvo {

namespace {

std::string TsvField(std::string_view bytes)
{
    std::string field;
    for (char c : bytes) {
        // The backslash is escaped as well, so that a reader can undo the field: a real tab
        // becomes \t, while a backslash followed by the letter t becomes \\t.
        switch (c) {
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        case '\\':
            field += "\\\\";
            break;
        default:
            field += c;
        }
    }
    return field;
}

void AppendUnicodeEscape(std::string& text, unsigned value)
{
    // Room for the backslash, the u, four hex digits and the final NUL, seven bytes in all. That
    // holds for values up to 0xFFFF, and the callers stay below 0xDD00.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", value);
    text += escape;
}

// A JSON string of any bytes: UTF-8 as it is, each other byte as a lone low surrogate.
std::string JsonString(std::string_view bytes)
{
    std::string text = "\"";
    size_t pos = 0;
    while (pos < bytes.size()) {
        // DecodeUtf8 moves pos past a whole sequence, so the start is kept to copy its bytes
        // unchanged.
        const size_t start = pos;
        char32_t code = static_cast<unsigned char>(bytes[pos]);
        const bool decoded = code < 0x80 ? (++pos, true) : DecodeUtf8(bytes, pos, code);
        if (!decoded) {
            AppendUnicodeEscape(text, 0xDC00u + static_cast<unsigned char>(bytes[pos++]));
            continue;
        }
        if (code == '"' || code == '\\')
            text.append("\\").push_back(static_cast<char>(code));
        else if (code < 0x20)
            AppendUnicodeEscape(text, static_cast<unsigned>(code));
        else
            text.append(bytes.substr(start, pos - start));
    }
    return text + "\"";
}

std::string ShownAsListed(std::string_view shown)
{
    std::string name(shown);
    LowerCaseAscii(name);
    return name;
}

}

std::optional<ListFormat> ListFormatNamed(std::string_view name)
{
    if (name == "tsv")
        return ListFormat::Tsv;
    if (name == "json")
        return ListFormat::Json;
    return std::nullopt;
}

std::string ListRecords::Opening() const
{
    return m_format == ListFormat::Json ? "[\n" : "";
}

std::string ListRecords::Closing() const
{
    if (m_format != ListFormat::Json)
        return "";
    // A JSON record ends without a newline, so one is added before the bracket. With no records
    // the newline from Opening is enough, and the array reads "[", then "]" on the next line.
    return m_written ? "\n]\n" : "]\n";
}

std::string ListRecords::Record(std::string_view directory, const SnapshotEntry& entry) const
{
    const std::string shown = ShownAsListed(entry.ShownName());
    const std::string modified = Iso8601LocalTimeText(entry.Modified());
    const std::string attributes = AttributeLetters(entry.attributes);
    // A TSV record ends its own line. A JSON one does not, since Records puts the comma and
    // newline before the next record.
    if (m_format == ListFormat::Tsv)
        return TsvField(directory) + "\t" + TsvField(entry.hostName) + "\t" + TsvField(shown) + "\t"
            + std::to_string(entry.size) + "\t" + modified + "\t" + attributes + "\n";
    return "{\"directory\":" + JsonString(directory) + ",\"host_name\":" + JsonString(entry.hostName)
        + ",\"shown_name\":" + JsonString(shown) + ",\"size\":" + std::to_string(entry.size) + ",\"modified\":\""
        + modified + "\",\"attributes\":\"" + attributes + "\"}";
}

std::string ListRecords::Records(std::string_view directory, const Catalogue& catalogue)
{
    std::string text;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const SnapshotEntry* entry = catalogue.Snapshot.FindShownName(catalogue.Table[static_cast<size_t>(i)].Name);
        if (!entry)
            continue;
        // Comes after the test for a missing entry, so a skipped file leaves no stray comma. As
        // m_written outlives the call, the first record of a second directory gets its comma too.
        if (m_format == ListFormat::Json && m_written)
            text += ",\n";
        text += Record(directory, *entry);
        m_written = true;
    }
    return text;
}

}
