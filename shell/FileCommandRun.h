#pragma once
// The run the file commands of the command line share: read the arguments, list the directory,
// select what the masks reach, then act on it.
#include "ListOptions.h"
#include "ListedFiles.h"
#include "base/Result.h"
#include "resources/ResourceModule.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The operands of a command that select its files, or the usage fault.
using MaskOperands = Result<std::vector<std::string>, std::string>;

// What a file command adds to the run. A step that ends the run has said why and gives the exit
// status; the optional steps may be left empty.
struct FileCommandSteps {
    // The command's own operands read.
    std::function<MaskOperands(const ParsedCommand&)> masks {};
    // Optional: before the directory is entered.
    std::function<std::optional<int>()> beforeListing {};
    // Optional: once the directory is listed, before the masks select.
    std::function<std::optional<int>(const ParsedCommand&, ListedFiles&)> listed {};
    // The command on the selected files; `whole` when every operand reached what it named.
    std::function<int(const ParsedCommand&, ListedFiles&, bool whole)> act {};
};

// Parses `args` (help: 0, bad usage: 2), reads the masks (a bad one: 2), enters and lists the
// directory (a failure: 1) with questions answered as --yes says, selects what the masks reach,
// reporting what they miss, and runs the command's steps around that; under --recursive in each
// directory of the tree.
int RunOnListedFiles(const std::vector<std::string>& args, const ResourceModule& module, const CommandSyntax& syntax,
    const FileCommandSteps& steps);

}
