#include "CommandHelp.h"
#include "CommandLine.h"
#include "FileCommandRun.h"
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
    return RunOnListedFiles(args, module, DeleteSyntax(), {
        .masks = [](const ParsedCommand& parsed) -> MaskOperands { return parsed.operands; },
        .act = [](const ParsedCommand&, ListedFiles& listed, bool whole) {
            // The command line was the question: the files are deleted without another.
            const DeleteOutcome outcome = DeleteSelected(listed.Positions(), listed.Context());
            return whole && outcome == DeleteOutcome::Deleted ? 0 : 1;
        },
    });
}

}
