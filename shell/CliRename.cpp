#include "CommandHelp.h"
#include "CommandLine.h"
#include "ListedFiles.h"
#include "fileops/NewNameCheck.h"
#include "fileops/RenameCommand.h"
#include <optional>

namespace zarvo {

CommandSyntax RenameSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("rename",
        "Gives one listed file a new name in its directory; an existing file is never replaced.",
        { "zarvo rename [--dir DIR] [--all] NAME NEWNAME" }, { SharedOption::All }, "file");
    syntax.operands = { { "NAME", "", "the file to rename, as listed or as named on the host" },
        { "NEWNAME", "", "its new name in the same directory, taken whole as the host name" } };
    return syntax;
}

namespace {

    // A new name is a host name as typed; these the host or a listing cannot take.
    std::optional<std::string> NewNameFault(const std::string& newName)
    {
        switch (CheckNewNameText(newName)) {
        case NewNameText::Plain: return std::nullopt;
        case NewNameText::ControlCharacter: return "NEWNAME holds a control character (a newline, a tab)";
        case NewNameText::NotUtf8: return "NEWNAME is not valid UTF-8";
        case NewNameText::Slash: return "NEWNAME holds a '/': it is one name in DIR, not a path";
        }
        return std::nullopt;
    }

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
    if (operands[1].empty())
        return ReportUsageFault(UsageFault(syntax, "NEWNAME is empty"));
    if (auto fault = NewNameFault(operands[1]))
        return ReportUsageFault(UsageFault(syntax, *fault));
    const auto files = ReadFileMasks({ operands[0] });
    if (!files.ok())
        return ReportUsageFault(UsageFault(syntax, files.error()));
    ListedFiles listed(module);
    if (auto entered = listed.List(parsed.value().list); !entered.ok())
        return ReportListingFailure(syntax, entered.error());
    // Wildcards name a file only where they are part of its host name.
    if (operands[0].find_first_of("*?") != std::string::npos && !listed.IsHostName(operands[0]))
        return ReportUsageFault(UsageFault(syntax, "NAME names one file, not a mask: '" + operands[0] + "'"));
    if (!listed.Select(files.value()))
        return 1;
    // The new name answers the dialog once; a refusal's question is answered Cancel.
    listed.Input().answers = { operands[1] };
    return RenameCommand(listed.Context(), NewNameForm::HostName) == RenameOutcome::Done ? 0 : 1;
}

}
