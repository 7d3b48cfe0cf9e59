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
    const auto files = ReadFileMasks(operands.value());
    if (!files.ok())
        return ReportUsageFault(UsageFault(syntax, files.error()));
    if (steps.beforeListing)
        if (auto exit = steps.beforeListing())
            return *exit;
    DirectoryTreeRun tree(parsed.list, module);
    return tree.Run([&](const ListOptions& directory) {
        ListedFiles listed(module, AnswersOf(parsed), &tree);
        listed.KeepQuiet(ChatterOf(parsed));
        if (auto entered = listed.List(directory); !entered.ok())
            return ReportListingFailure(syntax, entered.error());
        if (steps.listed)
            if (auto exit = steps.listed(parsed, listed))
                return *exit;
        const bool whole = listed.Select(files.value());
        return steps.act(parsed, listed, whole);
    });
}

}
