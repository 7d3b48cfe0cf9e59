#pragma once
// What --help prints, and the exit a command takes without running: help asked for, or bad usage.
#include "ListOptions.h"
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The command's usage lines, what it does, and one line for each option and operand.
std::string CommandHelp(const CommandSyntax& syntax);
// The program's usage, each command with what it does, and where to read more.
std::string ProgramHelp(const std::vector<CommandSyntax>& commands);

// Prints `text` to standard output: 0, or 1 after a line on standard error when it cannot.
int PrintHelp(const std::string& text);
// Prints the usage fault line to standard error: 2.
int ReportUsageFault(const std::string& line);

// Help asked for (printed, 0) or bad usage (reported, 2); nothing when the command should run.
std::optional<int> ExitWithoutRunning(const ParsedCommand& parsed, const CommandSyntax& syntax);

}
