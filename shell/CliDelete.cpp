#include "CommandHelp.h"
#include "CommandLine.h"
#include "ConsoleDryRun.h"
#include "FileCommandRun.h"
#include "NameList.h"
#include "fileops/DeleteSelected.h"

namespace zarvo {

CommandSyntax DeleteSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("delete",
        "Deletes the files that the masks select, read-only, hidden and system ones included.",
        { "zarvo delete [--dir DIR] [--types LIST] [--all] [--dry-run] MASK...",
            "zarvo delete [OPTIONS] --files-from FILE [-0]" },
        { SharedOption::Types, SharedOption::All });
    syntax.options.push_back(DryRunOption());
    for (auto& option : NameListOptions())
        syntax.options.push_back(std::move(option));
    syntax.operands = { MaskOperand(" to delete") };
    return syntax;
}

int RunDeleteCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = DeleteSyntax();
    return RunOnListedFiles(args, module, syntax,
        {
            .masks = [](const ParsedCommand& parsed) -> MaskOperands { return parsed.operands; },
            .act =
                [&](const ParsedCommand& parsed, ListedFiles& listed, bool whole) {
                    // The command line was the question: the files are deleted without another.
                    ConsoleDryRun dryRun(listed);
                    const DeleteOutcome outcome
                        = DeleteSelected(listed.Positions(), listed.Context(), dryRun.For(parsed));
                    return dryRun.Ended(syntax, whole && outcome == DeleteOutcome::Deleted ? 0 : 1);
                },
        });
}

}
