#include "CommandHelp.h"
#include "CommandLine.h"
#include "ConsoleCopyDialog.h"
#include "ConsoleDryRun.h"
#include "FileCommandRun.h"
#include "NameList.h"
#include "fileops/FileOpCommand.h"
#include "fileops/NewNameCheck.h"
#include "fileops/ResolveDestination.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostPaths.h"
#include "platform/host/InterruptRequests.h"
#include <cctype>
#include <cstdio>

namespace zarvo {

namespace {

CommandSyntax CopyOrMoveSyntax(const std::string& name, const std::string& summary)
{
    CommandSyntax syntax = FilesInDirectorySyntax(name, summary,
        { "zarvo " + name + " [--dir DIR] [--types LIST] [--all] [--yes] [--dry-run] MASK... DEST",
            "zarvo " + name + " [OPTIONS] --files-from FILE [-0] DEST" },
        { SharedOption::Types, SharedOption::All });
    syntax.options.push_back({ "--yes", "", "replace read-only, hidden and system files (default: keep them)", 'y' });
    syntax.options.push_back(DryRunOption());
    for (auto& option : NameListOptions())
        syntax.options.push_back(std::move(option));
    syntax.operands = {
        MaskOperand(),
        { "DEST", "",
            "as typed in the destination field (relative to DIR, a:, c:\\temp, ..\\temp); "
            "a path that begins with / is a host path" },
    };
    return syntax;
}

// A destination that means the same place whichever directory is current: a host path, a
// drive's root or a path from it.
bool FromAnyDirectory(const std::string& typed)
{
    const bool drive = typed.size() >= 2 && std::isalpha(static_cast<unsigned char>(typed[0])) && typed[1] == ':';
    return IsHostDestination(typed) || (drive && (typed.size() == 2 || typed[2] == '\\'));
}

// A host path names the DOS path it has under the drive map.
Result<std::string, std::string> DestinationAsTyped(const std::string& operand)
{
    if (!IsHostDestination(operand))
        return operand;
    return Described(DosPathOfHostDestination(operand), operand + " lies on no drive");
}

int RunCopyOrMove(
    const std::vector<std::string>& args, const ResourceModule& module, const CommandSyntax& syntax, FileOpMode mode)
{
    std::string destination;
    return RunOnListedFiles(args, module, syntax,
        {
            .masks = [&](const ParsedCommand& parsed) -> MaskOperands {
                const bool listed = parsed.values.contains("--files-from");
                if (parsed.operands.size() < (listed ? 1u : 2u))
                    return Failure { std::string(
                        listed ? "give the destination" : "give the files, then the destination") };
                // Each directory of the list is entered in turn: DEST must mean one place from all of them.
                if (listed && !FromAnyDirectory(parsed.operands.back()))
                    return Failure { std::string(
                        "with --files-from, DEST begins with / (a host path) or a drive (c:, c:\\temp)") };
                // DEST may be a new name, which the host takes as typed: no control character, UTF-8 only.
                switch (CheckNewNameText(parsed.operands.back())) {
                case NewNameText::ControlCharacter:
                    return Failure { std::string("DEST holds a control character (a newline, a tab)") };
                case NewNameText::NotUtf8:
                    return Failure { std::string("DEST is not valid UTF-8") };
                case NewNameText::Plain:
                case NewNameText::Slash:
                    break; // a '/' separates DEST's directories, as a backslash does
                }
                return std::vector<std::string>(parsed.operands.begin(), parsed.operands.end() - 1);
            },
            .beforeListing = [&]() -> std::optional<int> {
                if (auto caught = CatchInterruptRequests(); !caught.ok())
                    return ReportFailure(
                        syntax, DosFailureText("cannot catch SIGINT, SIGTERM and SIGHUP", caught.error()));
                return std::nullopt;
            },
            .listed = [&](const ParsedCommand& parsed, ListedFiles&) -> std::optional<int> {
                // Under the drive map, now read: a host destination is absolute, so DIR does not move it.
                auto typed = DestinationAsTyped(parsed.operands.back());
                if (!typed.ok())
                    return ReportFailure(syntax, typed.error());
                destination = typed.release_value();
                return std::nullopt;
            },
            .act =
                [&](const ParsedCommand& parsed, ListedFiles& listed, bool whole) {
                    // The destination is typed once; asked again (after a destination message), nobody
                    // can type another, so it is Cancel.
                    listed.Input().answers = { destination };
                    const bool yes = AnswersOf(parsed) == QuestionPolicy::AnswerYes;
                    ConsoleDryRun dryRun(listed);
                    const ReplacePolicy replace = !yes ? ReplacePolicy::Keep
                        : dryRun.For(parsed)           ? ReplacePolicy::WouldReplace
                                                       : ReplacePolicy::Replace;
                    ConsoleCopyDialog dialog(listed.MessageTexts(), listed.Boxes(), replace);
                    const FileOpOutcome outcome = FileOpCommand(
                        mode & ModeMove ? "Move" : "Copy", mode, listed.Context(), dialog, dryRun.For(parsed));
                    if (InterruptRequest stopped = dialog.StoppedBy(); stopped != InterruptRequest::None) {
                        std::fprintf(stderr, "%s\n", dialog.StoppedLine(syntax.name).c_str());
                        return InterruptedExitStatus(stopped);
                    }
                    dialog.ReportNotCopied();
                    return dryRun.Ended(syntax, outcome == FileOpOutcome::Completed && whole ? 0 : 1);
                },
        });
}

}

CommandSyntax CopySyntax()
{
    return CopyOrMoveSyntax(
        "copy", "Copies the files that the masks select into a directory, or one file to a new name.");
}

CommandSyntax MoveSyntax()
{
    return CopyOrMoveSyntax(
        "move", "Copies the selected files as copy does, then deletes each source that was copied.");
}

int RunCopyCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunCopyOrMove(args, module, CopySyntax(), ModeCopy);
}

int RunMoveCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunCopyOrMove(args, module, MoveSyntax(), ModeMove);
}

}
