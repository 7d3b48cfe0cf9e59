/*
 * Reads the list of --files-from and sorts its names by directory, so that each directory can be
 * run on its own. TakeNameList is the way in: it checks that the options go together, has
 * ReadNameList read and split the text, and hands the groups to the tree. The list is read whole
 * and held to its limits before the tree gets any of it, so a list that fails leads to no work.
 * FilesToSelect later chooses between a directory's names and the operands.
 */
#include "NameList.h"
#include "CommandHelp.h"
#include "DirectoryTreeRun.h"
#include "platform/host/DosResult.h"
#include "platform/host/HostFiles.h"
#include <algorithm>
#include <map>

namespace zarvo {

namespace {

// An empty directory stands for the starting directory itself.
struct SplitName {
    std::string directory;
    std::string name;
};

// "./sub/x.jpg" is x.jpg in sub; "./x.jpg" and "x.jpg" are x.jpg in the directory itself; a
// final '/' names the directory before it, as a name (which then names no file).
SplitName SplitAtLastSlash(std::string record)
{
    // Erases the dot and every slash after it, so ".//x" becomes "x" and "././x" takes two rounds.
    // Of "./" nothing is left, and the empty name is skipped by SplitNameList.
    while (record.starts_with("./"))
        record.erase(0, record.find_first_not_of('/', 1));
    // The size test keeps a lone "/" from being emptied, which would turn the root into the
    // starting directory.
    while (record.size() > 1 && record.ends_with('/'))
        record.pop_back();
    const size_t slash = record.rfind('/');
    if (slash == std::string::npos)
        return { {}, record };
    // For "/x" the slash itself is the directory, and cutting before it would lose the root.
    // "a/b/x" gives "a/b".
    std::string directory = record.substr(0, slash == 0 ? 1 : slash);
    if (directory == ".")
        directory.clear();
    return { directory, record.substr(slash + 1) };
}

}

std::optional<std::vector<NamesInDirectory>> SplitNameList(const std::string& listText, NameEnd end, size_t maxNames)
{
    const char separator = end == NameEnd::Nul ? '\0' : '\n';
    std::vector<NamesInDirectory> groups;
    std::map<std::string, size_t> groupOf;
    for (size_t from = 0; from < listText.size();) {
        // The last name may lack its separator: find then gives npos, and min brings that back to
        // the end of the text.
        const size_t to = std::min(listText.find(separator, from), listText.size());
        SplitName split = SplitAtLastSlash(listText.substr(from, to - from));
        from = to + 1;
        if (split.name.empty()) // a blank line, or "./": no file named
            continue;
        // Blank records do not count, but repeated names do. With a limit of 2, the third name
        // finds 0 and the whole list is refused.
        if (maxNames-- == 0)
            return std::nullopt;
        // The map holds an index, since growing the vector may move its groups. The names a/x, b/y
        // and a/z give a with x and z, then b with y: groups stand in order of first appearance.
        auto [group, added] = groupOf.try_emplace(split.directory, groups.size());
        if (added)
            groups.push_back({ split.directory, {} });
        groups[group->second].names.push_back(std::move(split.name));
    }
    return groups;
}

Result<std::vector<NamesInDirectory>, std::string> ReadNameList(const std::string& source, NameEnd end)
{
    const std::string from = source == "-" ? "standard input" : "'" + source + "'";
    auto text = ReadInputStream(source, MaxNameListBytes);
    // InvalidData is taken as the sign that the input passed MaxNameListBytes, so it gets its own
    // text ahead of the general read failure.
    if (!text.ok() && text.error() == DosError::InvalidData)
        return Failure { "--files-from: " + from + " holds more than 64 MiB of names; nothing was done" };
    if (!text.ok())
        return Failure { DosFailureText("--files-from: cannot read " + from, text.error()) };
    auto groups = SplitNameList(text.value(), end, MaxNameListNames);
    if (!groups)
        return Failure { "--files-from: " + from + " holds more than " + std::to_string(MaxNameListNames)
            + " names; nothing was done" };
    return std::move(*groups);
}

std::vector<OptionHelp> NameListOptions()
{
    return {
        { "--files-from", "FILE", "the files named in FILE (- standard input), one a line; names, never masks;" },
        { "", "", "sub/x.jpg is x.jpg in DIR's sub, each directory run on its own" },
        { "--null", "", "with --files-from: the names end in NUL, as find -print0 writes them", '0' },
    };
}

namespace {

// The fault where the options do not go together; else whether a list is asked for.
Result<bool, std::string> ListAsked(const ParsedCommand& parsed, bool masksGiven)
{
    // The first conflict found is the one reported. After a success, true also guarantees that
    // values holds --files-from, which TakeNameList relies on when it calls at().
    const bool asked = parsed.values.contains("--files-from");
    if (!asked && parsed.flags.contains("--null"))
        return Failure { std::string("--null goes with --files-from") };
    if (asked && masksGiven)
        return Failure { std::string("give the files as MASKs or with --files-from, not both") };
    if (asked && parsed.list.recursive)
        return Failure { std::string("--files-from names the files itself: it does not go with --recursive") };
    return asked;
}

}

// A value is the exit status with which the command must end. Nothing means carry on, whether no
// list was asked for or the tree has taken one.
std::optional<int> TakeNameList(
    const CommandSyntax& syntax, const ParsedCommand& parsed, bool masksGiven, DirectoryTreeRun& tree)
{
    const auto asked = ListAsked(parsed, masksGiven);
    if (!asked.ok())
        return ReportUsageFault(UsageFault(syntax, asked.error()));
    if (!asked.value())
        return std::nullopt;
    const NameEnd end = parsed.flags.contains("--null") ? NameEnd::Nul : NameEnd::Newline;
    auto groups = ReadNameList(parsed.values.at("--files-from"), end);
    if (!groups.ok())
        return ReportFailure(syntax, groups.error());
    tree.NameFiles(groups.release_value());
    return std::nullopt;
}

FileMasks FilesToSelect(const ListOptions& directory, const FileMasks& operands)
{
    // Tests whether names were set, not whether there are some: an empty set of names selects
    // nothing and does not fall back to the operands.
    return directory.names ? NamesOnly(*directory.names) : operands;
}

}
