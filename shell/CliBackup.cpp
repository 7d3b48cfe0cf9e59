#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleDryRun.h"
#include "ListedFiles.h"
#include "catalogue/FailedScanReport.h"
#include "messages/MessageIds.h"
#include "stamping/BackupFile.h"
#include "stamping/BackupFormat.h"

namespace zarvo {

namespace {

// Parses the arguments and enters the directory (under --recursive each of the tree in turn),
// reading CurDir as the window would, then runs `command` on the session there. Help gives 0,
// bad usage 2, a directory that cannot be entered 1.
template <typename Command>
int RunInDirectory(
    const std::vector<std::string>& args, const ResourceModule& module, const CommandSyntax& syntax, Command command)
{
    const auto parsed = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(parsed, syntax, module))
        return *exit;
    DirectoryTreeRun tree(parsed.value().list, module);
    return tree.Run([&](const ListOptions& directory) {
        ListedFiles listed(module, AnswersOf(parsed.value()), &tree);
        listed.SetChatter(ChatterOf(parsed.value()));
        if (auto entered = listed.Enter(directory); !entered.ok())
            return ReportFailure(syntax, entered.error());
        return command(parsed.value(), listed);
    });
}

}

CommandSyntax BackupSyntax()
{
    CommandSyntax syntax;
    syntax.name = "backup";
    syntax.summary = "Records the date and time of each listed file in the directory's zarvo.log"
                     " (under --recursive, each directory in its own).";
    syntax.usage = { "zarvo backup [--types LIST] [--all] [--yes] [--recursive [--cross-devices]] [DIR]" };
    syntax.shared = { SharedOption::Types, SharedOption::All, SharedOption::Recursive };
    syntax.options = { { "--yes", "", "replace an earlier zarvo.log without asking", 'y' }, QuietOption() };
    syntax.operands = { { "DIR", "", "the directory to back up (default: the working directory)" } };
    return syntax;
}

CommandSyntax RestoreSyntax()
{
    CommandSyntax syntax;
    syntax.name = "restore";
    syntax.summary = "Sets each file that the directory's zarvo.log records back to its recorded date and time.";
    syntax.usage = { "zarvo restore [--recursive [--cross-devices]] [--dry-run] [DIR]" };
    syntax.shared = { SharedOption::Recursive };
    syntax.options = { DryRunOption(), QuietOption(), VerboseOption() };
    syntax.operands = { { "DIR", "", "the directory to restore (default: the working directory)" } };
    return syntax;
}

int RunBackupCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunInDirectory(args, module, BackupSyntax(), [](const ParsedCommand& parsed, ListedFiles& listed) {
        // No backup of part of the directory is written.
        if (!listed.Scan(parsed.list).ok()) {
            ReportFailedScan(listed.Listing().LastScan, listed.MessageTexts());
            return 1;
        }
        CommandContext& context = listed.Context();
        const BackupOutcome outcome = BackUpEntries(context.curDir, context);
        // The question went unanswered: the run says what came of it, and what would replace it.
        if (outcome == BackupOutcome::Declined)
            listed.MessageTexts().ShowMessage(msg::BackupKeptWithoutYes, BackupFileName);
        return outcome == BackupOutcome::Written ? 0 : 1;
    });
}

int RunRestoreCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    // The restore reads names from the backup file, not from the list: nothing is listed.
    const CommandSyntax syntax = RestoreSyntax();
    return RunInDirectory(args, module, syntax, [&](const ParsedCommand& parsed, ListedFiles& listed) {
        CommandContext& context = listed.Context();
        ConsoleDryRun dryRun(listed);
        const RestoreOutcome outcome = RestoreEntries(context.curDir, context, dryRun.For(parsed));
        return listed.Ended(syntax, dryRun.Ended(syntax, outcome == RestoreOutcome::Restored ? 0 : 1));
    });
}

}
