/*
 * Splits a string table into a map from id to text and a list of problems. ParseStringTable cuts
 * off one line at a time and hands the entries to ParseLine, which records a bad line in the table
 * and lets the reading go on. ReadStringTexts is the strict form on top of it.
 */
#include "StringTable.h"
#include <charconv>

namespace zarvo::resources {

namespace {

std::string_view NextLine(std::string_view& rest)
{
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // A CR before the newline is dropped, so CRLF and LF sources give the same texts.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

void ParseLine(std::string_view line, int number, StringTable& table)
{
    auto problem
        = [&](const std::string& what) { table.problems.push_back("line " + std::to_string(number) + ": " + what); };
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        problem("no tab between id and text");
        return;
    }
    const std::string_view idText = line.substr(0, tab);
    int id = 0;
    auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12x"
    // reads as 12 but is refused, as is "-3".
    if (error != std::errc() || end != idText.data() + idText.size() || id < 0 || idText.empty()) {
        problem("the id \"" + std::string(idText) + "\" is not a number");
        return;
    }
    // emplace leaves an existing entry alone: the first text of a repeated id stays.
    if (!table.texts.emplace(id, std::string(line.substr(tab + 1))).second)
        problem("id " + std::to_string(id) + " given twice");
}

}

StringTable ParseStringTable(std::string_view source)
{
    StringTable table;
    // Comments and blank lines are counted too, so the number matches the line in an editor.
    for (int number = 1; !source.empty(); ++number) {
        const std::string_view line = NextLine(source);
        if (line.empty() || line.front() == '#')
            continue;
        ParseLine(line, number, table);
    }
    return table;
}

Result<std::map<int, std::string>, std::string> ReadStringTexts(std::string_view source)
{
    StringTable table = ParseStringTable(source);
    if (!table.problems.empty())
        return Failure { table.problems.front() };
    return std::move(table.texts);
}

}
