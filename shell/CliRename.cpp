#include "CommandHelp.h"
#include "CommandLine.h"
#include "ListedFiles.h"
#include "fileops/RenameCommand.h"

namespace zarvo {

CommandSyntax RenameSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("rename",
        "Gives one listed file a new name in its directory; an existing file is never replaced.",
        { "zarvo rename [--dir DIR] [--all] NAME NEWNAME" }, { SharedOption::All }, "file");
    syntax.operands = { { "NAME", "", "the file to rename, as listed or as named on the host" },
        { "NEWNAME", "", "its new name (lower-cased), a name in the same directory" } };
    return syntax;
}

int RunRenameCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = RenameSyntax();
    const auto parsed = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(parsed, syntax))
        return *exit;
    const auto& operands = parsed.value().operands;
    if (operands.size() != 2)
        return ReportUsageFault(UsageFault(syntax, "takes NAME and NEWNAME"));
    if (operands[0].find_first_of("*?") != std::string::npos)
        return ReportUsageFault(UsageFault(syntax, "NAME names one file, not a mask: '" + operands[0] + "'"));
    if (operands[1].empty())
        return ReportUsageFault(UsageFault(syntax, "NEWNAME is empty"));
    const auto files = ReadFileMasks({ operands[0] });
    if (!files.ok())
        return ReportUsageFault(UsageFault(syntax, files.error()));
    ListedFiles listed(module);
    if (auto entered = listed.List(parsed.value().list); !entered.ok())
        return entered.error().empty() ? 1 : ReportFailure(syntax, entered.error());
    if (!listed.Select(files.value()))
        return 1;
    // The new name answers the dialog once; a refusal's question is answered Cancel.
    listed.Input().answers = { operands[1] };
    return RenameCommand(listed.Context()) == RenameOutcome::Done ? 0 : 1;
}

}
