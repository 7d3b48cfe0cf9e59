#pragma once
// What --help prints, and the exits a command takes: help asked for, bad usage, or a failure.
#include "ListOptions.h"
#include "resources/ResourceModule.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The command's usage lines, what it does, and one line for each option and operand.
std::string CommandHelp(const CommandSyntax& syntax);
// The program's usage, each command with what it does, and where to read more.
std::string ProgramHelp(const std::vector<CommandSyntax>& commands);

// Writes `text` to standard output and flushes it; a failed write (a full disk, a closed pipe)
// fails with "cannot write WHAT to standard output".
Result<void, std::string> WriteStandardOutput(const std::string& text, std::string_view what);

// Prints `text` to standard output: 0, or 1 after a line on standard error when it cannot.
int PrintHelp(const std::string& text);
// Prints the usage fault line to standard error: 2.
int ReportUsageFault(const std::string& line);
// Prints "zarvo COMMAND: FAULT" to standard error: 1.
int ReportFailure(const CommandSyntax& syntax, const std::string& fault);

// Help asked for (printed, 0) or bad usage (reported, 2); nothing when the command should run.
std::optional<int> ExitWithoutRunning(
    const Result<ParsedCommand, std::string>& parsed, const CommandSyntax& syntax, const ResourceModule& module);

// What --version prints: the version, the licence and the file the resource module came from.
std::string VersionText(const ResourceModule& module);

}
