#pragma once
// list --format tsv|json: one record a listed file, for programs rather than people.
#include "catalogue/Catalogue.h"
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

enum class ListFormat { Lines, Tsv, Json };

// "tsv", "json"; nothing for any other name.
std::optional<ListFormat> ListFormatNamed(std::string_view name);

// The records of a run, written as each directory is listed. TSV: directory, host name, shown
// name, size, modification time (ISO 8601 to the nanosecond, with the offset), attributes (r-h-),
// tab-separated, with a tab, newline, carriage return and backslash in a field as \t \n \r \\.
// JSON: one array of objects, one a line; a byte that is not UTF-8 becomes the escape
// \udc80-\udcff (U+DC00 plus the byte, as Python's surrogateescape reads it back).
class ListRecords {
public:
    explicit ListRecords(ListFormat format)
        : m_format(format)
    {
    }

    // What goes before the first directory's records, and after the last's.
    std::string Opening() const;
    std::string Closing() const;
    // The catalogue's listed files, in list order; `directory` names where they are.
    std::string Records(std::string_view directory, const Catalogue& catalogue);

private:
    std::string Record(std::string_view directory, const SnapshotEntry& entry) const;

    ListFormat m_format;
    bool m_written { false };
};

}
