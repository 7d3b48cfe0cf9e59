#include "CommandLine.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "messages/Messages.h"
#include "stamping/BackupFile.h"
#include "stamping/CurDir.h"
#include <cstdio>

namespace zarvo {

namespace {

    CommandSyntax BackupSyntax()
    {
        CommandSyntax syntax;
        syntax.name = "backup";
        syntax.usage = "zarvo backup [--types LIST] [--all] [--yes] [DIR]";
        syntax.flags = { "--yes" };
        return syntax;
    }

    CommandSyntax RestoreSyntax()
    {
        CommandSyntax syntax;
        syntax.name = "restore";
        syntax.usage = "zarvo restore [DIR]";
        return syntax;
    }

    enum class Listing { Scanned, NotNeeded };

    // The shared parser knows every listing option; a command refuses those its usage does not name.
    ParsedCommand Parse(const std::vector<std::string>& args, const CommandSyntax& syntax, Listing listing)
    {
        const bool listsFiles = listing == Listing::Scanned;
        ParsedCommand parsed = ParseCommand(args, syntax);
        const char* refused = nullptr;
        if (parsed.list.sort)
            refused = "--sort";
        else if (!listsFiles && parsed.list.patternList)
            refused = "--types";
        else if (!listsFiles && parsed.list.viewAllFiles)
            refused = "--all";
        if (parsed.ok() && refused)
            parsed.error = "zarvo " + syntax.name + ": unknown option " + refused + " (usage: " + syntax.usage + ")";
        return parsed;
    }

    // Enters the directory and reads CurDir as the window would; false after saying why not.
    bool EnterDirectory(const ParsedCommand& parsed, const CommandSyntax& syntax, std::string& curDir)
    {
        if (!EnterListedDirectory(parsed.list, syntax.name))
            return false;
        auto read = ReadCurDir();
        if (!read.ok()) {
            std::fprintf(stderr, "zarvo %s: cannot read the current directory: %s\n", syntax.name.c_str(),
                DosErrorText(read.error()));
            return false;
        }
        curDir = read.value();
        return true;
    }

    // Parses the arguments, enters the directory and reads CurDir, then runs `command` there.
    // Bad usage gives 2, a directory that cannot be entered 1.
    template<typename Command>
    int RunInDirectory(const std::vector<std::string>& args, const CommandSyntax& syntax, Listing listing,
        Command command)
    {
        const ParsedCommand parsed = Parse(args, syntax, listing);
        if (!parsed.ok()) {
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            return 2;
        }
        std::string curDir;
        if (!EnterDirectory(parsed, syntax, curDir))
            return 1;
        return command(parsed, curDir);
    }

}

int RunBackupCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunInDirectory(args, BackupSyntax(), Listing::Scanned, [&](const ParsedCommand& parsed, const std::string& curDir) {
        ConsoleWindow window;
        ConsoleMessageBoxes boxes(parsed.flags.contains("--yes") ? QuestionPolicy::AnswerYes : QuestionPolicy::DeclineQuestions);
        Messages messages(module, boxes);
        Catalogue catalogue(window, window, window);
        parsed.list.ApplyTo(catalogue);
        // A failed scan is reported by the backup, which then writes nothing.
        (void)catalogue.ScanDirectory();
        StampingContext context { catalogue.Table, catalogue.Snapshot, catalogue.LastScan, window, window, window,
            window, messages };
        return BackUpEntries(curDir, context) == BackupOutcome::Written ? 0 : 1;
    });
}

int RunRestoreCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    return RunInDirectory(args, RestoreSyntax(), Listing::NotNeeded, [&](const ParsedCommand&, const std::string& curDir) {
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
