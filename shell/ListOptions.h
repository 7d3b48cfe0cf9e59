#pragma once
// The command-line options that list, stamp and backup share (--types, --sort, --all and the
// directory), read together with each command's own options.
#include "catalogue/Catalogue.h"
#include "base/Result.h"
#include "platform/host/DirectoryWalk.h"
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct ListOptions {
    std::optional<std::string> patternList; // --types LIST
    std::optional<SortMode> sort; // every --sort sets its flag; unset: as it was
    bool viewAllFiles { false }; // --all
    std::optional<std::string> directory; // host directory; unset: the working directory
    bool recursive { false }; // --recursive: the directories below it too
    DeviceRule devices { DeviceRule::StayOnOne }; // --cross-devices: CrossDevices
    // A directory of a walk: the one found there, which entering it by its path must reach.
    std::optional<DirectoryIdentity> walked;
    // --files-from: the names to act on in this directory, names only; unset: the operands.
    std::optional<std::vector<std::string>> names;

    // Sets what the options name and leaves the rest as it was (defaults or a settings file).
    void ApplyTo(Catalogue& catalogue) const;
};

enum class SharedOption { Types, Sort, All, Recursive };

// Whether an option's value may be left out: Percent, it is taken only where the next argument
// holds a '%' (a pattern, never a mask).
enum class ValueUse { Required, Percent };

// One of a command's own options, or an operand, as --help describes it and the parser takes it.
struct OptionHelp {
    std::string name; // "--date", "MASK..."
    std::string value; // what the option takes ("M-D-YYYY"); empty for a flag or an operand
    std::string text; // one short line
    char letter { 0 }; // its short form ('d' for -d); 0: long only
    ValueUse use { ValueUse::Required };
    std::vector<std::string> choices {}; // the only values it takes, where they are a fixed set
};

// The rows --help shows for a shared option: the option first, then any further lines of text.
std::vector<OptionHelp> SharedOptionHelp(SharedOption option);
// Options every command takes: --help and --version.
const std::vector<OptionHelp>& StandardOptions();
// --quiet and --verbose, for the commands that act on files.
OptionHelp QuietOption();
OptionHelp VerboseOption();

// What a command accepts: which shared options, its own, and its operands.
struct CommandSyntax {
    std::string name; // "list", for messages
    std::string summary; // what the command does, for --help
    std::vector<std::string> usage; // "zarvo list [--types LIST] ...", one or more lines
    std::vector<SharedOption> shared; // the shared options it takes; any other is unknown to it
    std::vector<OptionHelp> options; // own options: with a value when `value` is set
    std::string directoryOption; // "--dir"; empty: the directory is the one operand
    bool takesOperands { false }; // further arguments (stamp's masks)
    std::vector<std::string> operandWords; // operands that look like options (attrib's -r, -h):
                                           // their letters are not the short form of any option
    std::vector<OptionHelp> operands; // the operands and the directory, for --help
    std::vector<std::string> notes; // lines --help prints after the options

    bool Takes(SharedOption option) const;
    // The short form the option has for this command: its letter unless an operand word holds it.
    char LetterOf(const OptionHelp& option) const;
};

struct ParsedCommand {
    ListOptions list;
    std::set<std::string> flags; // the flags given, and the options of an optional value given
    std::map<std::string, std::string> values; // the last value of each own option given
    std::vector<std::string> operands;
    bool helpAsked { false }; // --help or -h: nothing else counts
    bool versionAsked { false }; // --version: nothing else counts
};

// How much a command says of what went well: --quiet, all, or --verbose (each file as it is done).
enum class Chatter { Quiet, Normal, Verbose };
Chatter ChatterOf(const ParsedCommand& parsed);

// The commands that act on files of one directory, given by --dir DIR or the working one: their
// syntax with --dir first among their own options and operands to follow. `files` is what --dir
// holds ("files", "file"); the caller adds the rest.
CommandSyntax FilesInDirectorySyntax(std::string name, std::string summary, std::vector<std::string> usage,
    std::vector<SharedOption> shared, std::string_view files = "files");
// The MASK... operand, for the files `purpose` names (" to stamp"; empty for the plain form).
OptionHelp MaskOperand(std::string_view purpose = "");

// The line for bad usage of a command: "zarvo list: FAULT (try zarvo list --help)".
std::string UsageFault(const CommandSyntax& syntax, std::string_view fault);

// The command as given, or the line for its first bad usage (UsageFault).
Result<ParsedCommand, std::string> ParseCommand(const std::vector<std::string>& args, const CommandSyntax& syntax);

// Makes the options' directory (or the working directory) current, drive and all, as picking it
// in the window would; a walked one only where its path still reaches the directory the walk
// found. Fails with a text naming the directory and the reason.
Result<void, std::string> EnterListedDirectory(const ListOptions& options);
// Enters the directory so, then reads CurDir as the window would.
Result<std::string, std::string> EnterListedCurDir(const ListOptions& options);

}
