#pragma once
// What a shell offers after each word of a zarvo command line, read from the commands' syntax
// so that the shells' completions know every option --help prints.
#include "ListOptions.h"
#include <string>
#include <vector>

namespace zarvo {

// What follows an option on the command line.
enum class CompletedValue { None, Directory, File, Choice, Text };

struct CompletedOption {
    std::string longName; // "--sort"
    std::string shortName; // "-h"; empty for none
    CompletedValue value { CompletedValue::None };
    std::vector<std::string> choices; // for Choice
    std::string text; // the --help line
};

// What the arguments that are not options name.
enum class CompletedOperands { Directory, Files, Other };

struct CompletedCommand {
    std::string name;
    std::string summary; // its first line
    std::vector<CompletedOption> options;
    CompletedOperands operands { CompletedOperands::Other };
};

// Each command with its options (shared and own, --help last) and its operands.
std::vector<CompletedCommand> CompletedCommands(const std::vector<CommandSyntax>& syntaxes);

// The scripts for each shell, of those commands.
std::string BashCompletionScript(const std::vector<CompletedCommand>& commands);
std::string ZshCompletionScript(const std::vector<CompletedCommand>& commands);
std::string FishCompletionScript(const std::vector<CompletedCommand>& commands);

// The words joined by single spaces.
std::string JoinedWords(const std::vector<std::string>& words);
// `text` in single quotes for a POSIX shell (and zsh and fish).
std::string SingleQuoted(const std::string& text);

}
