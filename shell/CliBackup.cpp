#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "messages/MessageIds.h"
#include "catalogue/EntryRefusal.h"
#include "messages/Messages.h"
#include "stamping/BackupFile.h"
#include "stamping/BackupFormat.h"
#include "catalogue/CurDir.h"

namespace zarvo {

namespace {

    // Enters the directory and reads CurDir as the window would.
    Result<std::string, std::string> EnterDirectory(const ListOptions& options)
    {
        TRY(EnterListedDirectory(options));
        auto curDir = ReadCurDir();
        if (!curDir.ok())
            return Failure { std::string("cannot read the current directory: ") + DosErrorText(curDir.error()) };
        return curDir.release_value();
    }

    // Parses the arguments, enters the directory and reads CurDir, then runs `command` there.
    // Help gives 0, bad usage 2, a directory that cannot be entered 1.
    template<typename Command>
    int RunInDirectory(const std::vector<std::string>& args, const CommandSyntax& syntax, Command command)
    {
        const auto parsed = ParseCommand(args, syntax);
        if (auto exit = ExitWithoutRunning(parsed, syntax))
            return *exit;
        const auto curDir = EnterDirectory(parsed.value().list);
        if (!curDir.ok())
            return ReportFailure(syntax, curDir.error());
        return command(parsed.value(), curDir.value());
    }

}

CommandSyntax BackupSyntax()
{
    CommandSyntax syntax;
    syntax.name = "backup";
    syntax.summary = "Records the date and time of each listed file in the directory's zarvo.log.";
    syntax.usage = { "zarvo backup [--types LIST] [--all] [--yes] [DIR]" };
    syntax.shared = { SharedOption::Types, SharedOption::All };
    syntax.options = { { "--yes", "", "replace an earlier zarvo.log without asking" } };
    syntax.operands = { { "DIR", "", "the directory to back up (default: the working directory)" } };
    return syntax;
}

CommandSyntax RestoreSyntax()
{
    CommandSyntax syntax;
    syntax.name = "restore";
    syntax.summary = "Sets each file that the directory's zarvo.log records back to its recorded date and time.";
    syntax.usage = { "zarvo restore [DIR]" };
    syntax.operands = { { "DIR", "", "the directory to restore (default: the working directory)" } };
    return syntax;
}

int RunBackupCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunInDirectory(args, BackupSyntax(), [&](const ParsedCommand& parsed, const std::string& curDir) {
        ConsoleWindow window;
        ConsoleMessageBoxes boxes(parsed.flags.contains("--yes") ? QuestionPolicy::AnswerYes : QuestionPolicy::DeclineQuestions);
        Messages messages(module, boxes);
        Catalogue catalogue(window, window, window);
        parsed.list.ApplyTo(catalogue);
        // A failed scan is reported by the backup, which then writes nothing.
        (void)catalogue.ScanDirectory();
        ReportRefusedLinks(catalogue.LastScan, messages);
        StampingContext context { catalogue.Table, catalogue.Snapshot, catalogue.LastScan, window, window, window,
            window, messages };
        const BackupOutcome outcome = BackUpEntries(curDir, context);
        // The question went unanswered: the run says what came of it, and what would replace it.
        if (outcome == BackupOutcome::Declined)
            messages.ShowMessage(msg::BackupKeptWithoutYes, BackupFileName);
        return outcome == BackupOutcome::Written ? 0 : 1;
    });
}

int RunRestoreCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunInDirectory(args, RestoreSyntax(), [&](const ParsedCommand&, const std::string& curDir) {
        ConsoleWindow window;
        ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions);
        Messages messages(module, boxes);
        // The restore reads names from the backup file, not from the list.
        EntryTable table {};
        DirectorySnapshot snapshot;
        ScanSummary scan;
        StampingContext context { table, snapshot, scan, window, window, window, window, messages };
        return RestoreEntries(curDir, context) == RestoreOutcome::Restored ? 0 : 1;
    });
}

}
