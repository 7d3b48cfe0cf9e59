#pragma once
// The command-line options that list, stamp and backup share (--types, --sort, --all and the
// directory), read together with each command's own options.
#include "catalogue/Catalogue.h"
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct ListOptions {
    std::optional<std::string> patternList; // --types LIST
    std::optional<SortMode> sort;           // every --sort sets its flag; unset: as it was
    bool viewAllFiles { false };            // --all
    std::optional<std::string> directory;   // host directory; unset: the working directory

    // Sets what the options name and leaves the rest as it was (defaults or a settings file).
    void ApplyTo(Catalogue& catalogue) const;
};

// What a command accepts besides the shared options.
struct CommandSyntax {
    std::string name;                      // "list", for messages
    std::string usage;                     // "zarvo list [--types LIST] ..."
    std::vector<std::string> flags;        // own options without a value ("--yes")
    std::vector<std::string> valueOptions; // own options with a value ("--date")
    std::string directoryOption;           // "--dir"; empty: the directory is the one operand
    bool takesOperands { false };          // further arguments (stamp's masks)
};

struct ParsedCommand {
    ListOptions list;
    std::set<std::string> flags;
    std::map<std::string, std::string> values; // the last value of each own option given
    std::vector<std::string> operands;
    std::string error; // one line naming the fault and the usage; empty when well formed
    bool ok() const { return error.empty(); }
};

ParsedCommand ParseCommand(const std::vector<std::string>& args, const CommandSyntax& syntax);

// Makes the options' directory (or the working directory) current, drive and all, as picking it
// in the window would. On failure prints one line naming the directory and the reason.
bool EnterListedDirectory(const ListOptions& options, std::string_view commandName);

}
