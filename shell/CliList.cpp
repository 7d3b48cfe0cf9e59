#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "catalogue/FailedScanReport.h"
#include "catalogue/EntryRefusal.h"
#include "catalogue/FreeSpaceText.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"

namespace zarvo {

CommandSyntax ListSyntax()
{
    CommandSyntax syntax;
    syntax.name = "list";
    syntax.summary = "Lists the files of a directory as the file list shows them, then the totals and the free space.";
    syntax.usage = { "zarvo list [--types LIST] [--sort name|type|size|date]... [--all] [DIR]" };
    syntax.shared = { SharedOption::Types, SharedOption::Sort, SharedOption::All };
    syntax.operands = { { "DIR", "", "the directory to list (default: the working directory)" } };
    return syntax;
}

int RunListCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = ListSyntax();
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax))
        return *exit;
    const ParsedCommand& parsed = read.value();
    if (auto entered = EnterListedDirectory(parsed.list); !entered.ok())
        return ReportFailure(syntax, entered.error());
    ConsoleWindow window;
    Catalogue catalogue(window, window, window, UnboundedTableCapacity);
    parsed.list.ApplyTo(catalogue);
    if (!catalogue.ScanDirectory().ok()) {
        ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions);
        Messages messages(module, boxes);
        ReportFailedScan(catalogue.LastScan, messages);
        return 1;
    }
    {
        ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions);
        Messages messages(module, boxes);
        ReportRefusedLinks(catalogue.LastScan, messages);
    }
    ShowFreeSpace(window);

    std::string text;
    text.reserve(static_cast<size_t>(window.LineCount() + 2) * 64);
    for (const auto& line : window.Lines())
        text.append(line).append("\n");
    text.append(window.FieldText(StatusField::Totals)).append("\n");
    text.append(window.FieldText(StatusField::FreeSpace)).append("\n");
    // The whole listing in one write; a failed write (a full disk, a closed pipe) is reported.
    if (auto written = WriteStandardOutput(text, "the listing"); !written.ok())
        return ReportFailure(syntax, written.error());
    return 0;
}

}
