/*
 * Carries a file command from its arguments to its act, with the command's own parts supplied as
 * steps. Whatever can be refused from the arguments alone is settled first, once; then the tree
 * run calls the lambda for each directory, which lists it, selects files and acts on them.
 */
#include "FileCommandRun.h"
#include "CommandHelp.h"

namespace zarvo {

int RunOnListedFiles(const std::vector<std::string>& args, const ResourceModule& module, const CommandSyntax& syntax,
    const FileCommandSteps& steps)
{
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax, module))
        return *exit;
    const ParsedCommand& parsed = read.value();
    const auto operands = steps.masks(parsed);
    if (!operands.ok())
        return ReportUsageFault(UsageFault(syntax, operands.error()));
    DirectoryTreeRun tree(parsed.list, module);
    // Comes before the masks are read, because NamesListed decides whether they are needed.
    if (auto exit = TakeNameList(syntax, parsed, !operands.value().empty(), tree))
        return *exit;
    FileMasks files;
    // ReadFileMasks refuses an empty operand list, so it is skipped when a name list says which
    // files are meant, and `files` stays empty.
    if (!tree.NamesListed()) {
        auto read = ReadFileMasks(operands.value());
        if (!read.ok())
            return ReportUsageFault(UsageFault(syntax, read.error()));
        files = read.release_value();
    }
    if (steps.beforeListing)
        if (auto exit = steps.beforeListing())
            return *exit;
    // Each directory gets a fresh ListedFiles. A return in here ends only this directory's visit:
    // the tree run takes its status and goes on unless EndWalk was called.
    return tree.Run([&](const ListOptions& directory) {
        ListedFiles listed(module, AnswersOf(parsed), &tree);
        listed.SetChatter(ChatterOf(parsed));
        if (auto entered = listed.List(directory); !entered.ok())
            return ReportListingFailure(syntax, entered.error());
        if (steps.listed)
            if (auto exit = steps.listed(parsed, listed))
                return *exit;
        const bool whole = listed.Select(FilesToSelect(directory, files));
        return listed.Ended(syntax, steps.act(parsed, listed, whole));
    });
}

}
