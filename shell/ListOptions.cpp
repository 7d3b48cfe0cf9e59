/*
 * Describes the options that several commands share and puts parsed options into effect. The first
 * functions build help rows and a command's syntax as plain data. ApplyTo then carries the given
 * options into a catalogue, and EnterListedDirectory carries the directory into the working
 * directory of the whole process. EnterListedCurDir builds on that step, since CurDir can be read
 * for the right place only after the directory has been entered.
 */
#include "ListOptions.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostProcess.h"
#include "catalogue/CurDir.h"
#include <algorithm>

namespace zarvo {

std::vector<OptionHelp> SharedOptionHelp(SharedOption option)
{
    // A row with an empty name only continues the text of the row above it. Recursive therefore
    // gives three rows for two options.
    switch (option) {
    case SharedOption::Types:
        return { { "--types", "LIST", "the file types to list, masks joined by ';' (*.txt;*.doc)", 't' } };
    case SharedOption::Sort:
        return { { .name = "--sort",
            .value = "KEY",
            .text = "order by name, type, size or date; each --sort adds its key",
            .choices = { "name", "type", "size", "date" } } };
    case SharedOption::All:
        return { { "--all", "", "list hidden and system files too", 'a' } };
    case SharedOption::Recursive:
        return { { "--recursive", "", "each directory below DIR too, depth first by name; no link to a", 'R' },
            { "", "", "directory is followed, no other file system entered (as find -xdev)" },
            { "--cross-devices", "", "with --recursive: enter directories on other file systems too" } };
    }
    return {};
}

const std::vector<OptionHelp>& StandardOptions()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<OptionHelp> options {
        { "--help", "", "show this help", 'h' },
        { "--version", "", "show the version, the licence and where the resource module was found" },
    };
    return options;
}

OptionHelp QuietOption()
{
    return { "--quiet", "", "say nothing of what went well, only what failed", 'q' };
}

OptionHelp VerboseOption()
{
    return { "--verbose", "", "name each file as it is done, one line a file", 'v' };
}

Chatter ChatterOf(const ParsedCommand& parsed)
{
    // Tested first, so --quiet wins when both flags are given.
    if (parsed.flags.contains("--quiet"))
        return Chatter::Quiet;
    return parsed.flags.contains("--verbose") ? Chatter::Verbose : Chatter::Normal;
}

bool CommandSyntax::Takes(SharedOption option) const
{
    return std::find(shared.begin(), shared.end(), option) != shared.end();
}

char CommandSyntax::LetterOf(const OptionHelp& option) const
{
    if (option.letter == 0)
        return 0;
    // Where operandWords holds "-r", an option with the letter 'r' gets 0 here and has only its
    // long form, which leaves -r free to be an operand.
    const std::string word { '-', option.letter };
    return std::find(operandWords.begin(), operandWords.end(), word) == operandWords.end() ? option.letter : 0;
}

CommandSyntax FilesInDirectorySyntax(std::string name, std::string summary, std::vector<std::string> usage,
    std::vector<SharedOption> shared, std::string_view files)
{
    CommandSyntax syntax;
    syntax.name = std::move(name);
    syntax.summary = std::move(summary);
    syntax.usage = std::move(usage);
    syntax.shared = std::move(shared);
    syntax.options
        = { { "--dir", "DIR", "the directory of the " + std::string(files) + " (default: the working directory)", 'd' },
              QuietOption(), VerboseOption() };
    // Must be the same text as the name of the first option above, which describes it.
    syntax.directoryOption = "--dir";
    syntax.takesOperands = true;
    return syntax;
}

// The purpose brings its own leading space: " to stamp" gives "the files to stamp in DIR", and an
// empty one gives "the files in DIR".
OptionHelp MaskOperand(std::string_view purpose)
{
    return { "MASK...", "", "the files" + std::string(purpose) + " in DIR: names, or masks with * and ?" };
}

std::string UsageFault(const CommandSyntax& syntax, std::string_view fault)
{
    return "zarvo " + syntax.name + ": " + std::string(fault) + " (try zarvo " + syntax.name + " --help)";
}

void ListOptions::ApplyTo(Catalogue& catalogue) const
{
    // Only an option that was given overwrites the catalogue's value. ViewAllFiles can be switched
    // on here but not off, so a setting that already shows all files survives a command without
    // --all.
    if (patternList)
        catalogue.PatternList = *patternList;
    if (sort)
        catalogue.Sort = *sort;
    if (viewAllFiles)
        catalogue.ViewAllFiles = 1;
}

Result<void, std::string> EnterListedDirectory(const ListOptions& options)
{
    const std::string given = options.directory.value_or(".");
    // What is named here is a directory, so a step that answers "file not found" is reported as a
    // path not found.
    auto fault = [&](DosError error) {
        if (error == DosError::FileNotFound)
            error = DosError::PathNotFound;
        return DosFailureText("cannot make '" + given + "' the current directory", error);
    };
    // Resolved before the drives are read: starting on no drive moves the working directory.
    auto hostPath = RealHostPath(given);
    if (!hostPath.ok())
        return fault(hostPath.error());
    if (auto drives = InitialiseDrives(); !drives.ok())
        return fault(drives.error());
    if (auto entered = ChangeDirectoryToHost(hostPath.value()); !entered.ok())
        return fault(entered.error());
    // Checked after the change, because it is the directory really entered that must match the
    // walk's. A check of the path beforehand would miss a path that came to lead elsewhere in
    // between.
    if (options.walked)
        if (auto same = CheckWorkingDirectory(*options.walked); !same.ok())
            return fault(same.error());
    return {};
}

Result<std::string, std::string> EnterListedCurDir(const ListOptions& options)
{
    // TRY returns the fault text at once, so CurDir is not read when the directory could not be
    // entered.
    TRY(EnterListedDirectory(options));
    return Described(ReadCurDir(), "cannot read the current directory");
}

}
