#include "CommandHelp.h"
#include "CommandLine.h"
#include "ConsoleDryRun.h"
#include "FileCommandRun.h"
#include "fileops/NewNameCheck.h"
#include "fileops/RenameCommand.h"
#include <optional>

namespace zarvo {

CommandSyntax RenameSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("rename",
        "Gives one listed file a new name in its directory; an existing file is never replaced.",
        { "zarvo rename [--dir DIR] [--all] [--dry-run] NAME NEWNAME" }, { SharedOption::All }, "file");
    syntax.options.push_back(DryRunOption());
    syntax.operands = { { "NAME", "", "the file to rename, as listed or as named on the host" },
        { "NEWNAME", "", "its new name in the same directory, taken whole as the host name" } };
    return syntax;
}

namespace {

// A new name is a host name as typed; these the host or a listing cannot take.
std::optional<std::string> NewNameFault(const std::string& newName)
{
    switch (CheckNewNameText(newName)) {
    case NewNameText::Plain:
        return std::nullopt;
    case NewNameText::ControlCharacter:
        return "NEWNAME holds a control character (a newline, a tab)";
    case NewNameText::NotUtf8:
        return "NEWNAME is not valid UTF-8";
    case NewNameText::Slash:
        return "NEWNAME holds a '/': it is one name in DIR, not a path";
    }
    return std::nullopt;
}

}

int RunRenameCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = RenameSyntax();
    return RunOnListedFiles(args, module, syntax,
        {
            .masks = [&](const ParsedCommand& parsed) -> MaskOperands {
                const auto& operands = parsed.operands;
                if (operands.size() != 2)
                    return Failure { std::string("takes NAME and NEWNAME") };
                if (operands[1].empty())
                    return Failure { std::string("NEWNAME is empty") };
                if (auto fault = NewNameFault(operands[1]))
                    return Failure { *fault };
                return std::vector { operands[0] };
            },
            .listed = [&](const ParsedCommand& parsed, ListedFiles& listed) -> std::optional<int> {
                // Wildcards name a file only where they are part of its host name.
                const std::string& name = parsed.operands[0];
                if (name.find_first_of("*?") != std::string::npos && !listed.IsHostName(name))
                    return ReportUsageFault(UsageFault(syntax, "NAME names one file, not a mask: '" + name + "'"));
                return std::nullopt;
            },
            .act =
                [&](const ParsedCommand& parsed, ListedFiles& listed, bool whole) {
                    if (!whole)
                        return 1;
                    // The new name answers the dialog once; a refusal's question is answered Cancel.
                    listed.Input().answers = { parsed.operands[1] };
                    ConsoleDryRun dryRun(listed);
                    const RenameOutcome outcome
                        = RenameCommand(listed.Context(), NewNameForm::HostName, dryRun.For(parsed));
                    return dryRun.Ended(syntax, outcome == RenameOutcome::Done ? 0 : 1);
                },
        });
}

}
