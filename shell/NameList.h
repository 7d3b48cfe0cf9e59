#pragma once
// The files a command takes from --files-from: names read from a file or standard input, one a
// line or NUL-separated (find -print0), grouped by the directory each lies in.
#include "FileSelection.h"
#include "ListOptions.h"
#include "base/Result.h"
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// How the names in the list end: a newline each, or a NUL (--null, -0).
enum class NameEnd { Newline, Nul };

// The names of one directory of the list, in the order read, each a host name there. `directory`
// is the directory part as written ("sub", "/tmp/x"), leading "./" taken off; empty for the
// command's own directory.
struct NamesInDirectory {
    std::string directory;
    std::vector<std::string> names;
};

// The most a list is read to, and the most names it may hold: a larger or endless one is refused
// before anything is done.
inline constexpr size_t MaxNameListBytes = size_t { 64 } << 20;
inline constexpr size_t MaxNameListNames = 1'000'000;

// The names of `listText`, grouped by directory in the order each directory first appears; nothing
// where it holds more than `maxNames`. An empty name (a blank line) names nothing and is passed over.
std::optional<std::vector<NamesInDirectory>> SplitNameList(const std::string& listText, NameEnd end, size_t maxNames);

// The list read from `source` ("-": standard input) and split; else the fault, in one line.
Result<std::vector<NamesInDirectory>, std::string> ReadNameList(const std::string& source, NameEnd end);

// --files-from FILE and --null (-0), as the commands that take them declare them.
std::vector<OptionHelp> NameListOptions();

class DirectoryTreeRun;

// Where the options ask for a list: the tree is given its names (read and split) to run in each
// of their directories. The exit status where the run ends here: 2 where the options do not go
// together (the list beside MASKs, `masksGiven`, or --recursive; --null without it), 1 where the
// list cannot be read or is too large.
std::optional<int> TakeNameList(
    const CommandSyntax& syntax, const ParsedCommand& parsed, bool masksGiven, DirectoryTreeRun& tree);

// What a directory's run selects: the names its list gave it, else the operands.
FileMasks FilesToSelect(const ListOptions& directory, const FileMasks& operands);

}
