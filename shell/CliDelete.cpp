#include "CommandHelp.h"
#include "CommandLine.h"
#include "ListedFiles.h"
#include "fileops/DeleteSelected.h"

namespace zarvo {

CommandSyntax DeleteSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("delete",
        "Deletes the files that the masks select, read-only, hidden and system ones included.",
        { "zarvo delete [--dir DIR] [--types LIST] [--all] MASK..." }, { SharedOption::Types, SharedOption::All });
    syntax.operands = { MaskOperand(" to delete") };
    return syntax;
}

int RunDeleteCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = DeleteSyntax();
    const auto parsed = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(parsed, syntax))
        return *exit;
    const auto files = ReadFileMasks(parsed.value().operands);
    if (!files.ok())
        return ReportUsageFault(UsageFault(syntax, files.error()));
    ListedFiles listed(module);
    if (auto entered = listed.List(parsed.value().list); !entered.ok())
        return ReportListingFailure(syntax, entered.error());
    // The command line was the question: the files are deleted without another.
    const bool whole = listed.Select(files.value());
    const DeleteOutcome outcome = DeleteSelected(listed.Positions(), listed.Context());
    return whole && outcome == DeleteOutcome::Deleted ? 0 : 1;
}

}
