#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "DirectoryTreeRun.h"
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
    syntax.usage = { "zarvo list [--types LIST] [--sort name|type|size|date]... [--all]",
        "           [--recursive [--cross-devices]] [DIR]" };
    syntax.shared = { SharedOption::Types, SharedOption::Sort, SharedOption::All, SharedOption::Recursive };
    syntax.operands = { { "DIR", "", "the directory to list (default: the working directory)" } };
    return syntax;
}

namespace {

    // The listing of one directory: its lines, then the totals and the free space.
    int ListDirectory(const CommandSyntax& syntax, const ListOptions& options, const ResourceModule& module,
        DirectoryTreeRun& tree)
    {
        if (auto entered = EnterListedDirectory(options); !entered.ok())
            return ReportFailure(syntax, entered.error());
        ConsoleWindow window;
        Catalogue catalogue(window, window, window, UnboundedTableCapacity);
        options.ApplyTo(catalogue);
        ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions);
        boxes.SetPlace(tree.Place());
        Messages messages(module, boxes);
        if (!catalogue.ScanDirectory().ok()) {
            ReportFailedScan(catalogue.LastScan, messages);
            return 1;
        }
        ReportRefusedLinks(catalogue.LastScan, messages);
        ShowFreeSpace(window);

        std::string text;
        text.reserve(static_cast<size_t>(window.LineCount() + 2) * 64);
        for (const auto& line : window.Lines())
            text.append(line).append("\n");
        text.append(window.FieldText(StatusField::Totals)).append("\n");
        text.append(window.FieldText(StatusField::FreeSpace)).append("\n");
        // The whole listing in one write; a failed write (a full disk, a closed pipe) is reported.
        if (auto written = tree.Print(text, "the listing"); !written.ok())
            return ReportFailure(syntax, written.error());
        return 0;
    }

}

int RunListCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = ListSyntax();
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax, module))
        return *exit;
    const ParsedCommand& parsed = read.value();
    DirectoryTreeRun tree(parsed.list, module);
    return tree.Run([&](const ListOptions& directory) { return ListDirectory(syntax, directory, module, tree); });
}

}
