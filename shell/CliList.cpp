#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "DirectoryTreeRun.h"
#include "ListOptions.h"
#include "ListRecords.h"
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
        "           [--recursive [--cross-devices]] [--format tsv|json] [DIR]" };
    syntax.shared = { SharedOption::Types, SharedOption::Sort, SharedOption::All, SharedOption::Recursive };
    syntax.operands = { { "DIR", "", "the directory to list (default: the working directory)" } };
    syntax.options = { { .name = "--format",
        .value = "tsv|json",
        .text = "one record a file for programs, without totals (see below)",
        .choices = { "tsv", "json" } } };
    syntax.notes = {
        "--format tsv: directory, host name, shown name, size, modification time (ISO 8601 to the",
        "nanosecond, with the offset: 2024-03-15T10:15:00.123456789+01:00) and attributes (r-h-) in",
        "tab-separated fields, a tab, newline, carriage return or backslash in a field as \\t \\n \\r \\\\.",
        "--format json: one array, an object a file with the same fields (directory, host_name,",
        "shown_name, size, modified, attributes); a byte of a name that is not UTF-8 is \\udc80-\\udcff.",
        "The directory is DIR as given (. without DIR), or under --recursive the directory's path from it.",
    };
    return syntax;
}

namespace {

// The listing of one directory: its lines, then the totals and the free space; or its records.
int ListDirectory(const CommandSyntax& syntax, const ListOptions& options, const ResourceModule& module,
    DirectoryTreeRun& tree, ListRecords* records)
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
    if (records) {
        const std::string directory = tree.Walking() ? tree.Place() : options.directory.value_or(".");
        if (auto written = WriteStandardOutput(records->Records(directory, catalogue), "the listing"); !written.ok())
            return ReportFailure(syntax, written.error());
        return 0;
    }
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
    const auto format = parsed.values.find("--format");
    if (format == parsed.values.end())
        return tree.Run(
            [&](const ListOptions& directory) { return ListDirectory(syntax, directory, module, tree, nullptr); });
    const auto named = ListFormatNamed(format->second);
    if (!named)
        return ReportUsageFault(UsageFault(syntax, "--format takes tsv or json, not '" + format->second + "'"));
    // The records of every directory in one document, closed whatever a directory met.
    ListRecords records(*named);
    if (auto opened = WriteStandardOutput(records.Opening(), "the listing"); !opened.ok())
        return ReportFailure(syntax, opened.error());
    const int status = tree.Run(
        [&](const ListOptions& directory) { return ListDirectory(syntax, directory, module, tree, &records); });
    if (auto closed = WriteStandardOutput(records.Closing(), "the listing"); !closed.ok())
        return ReportFailure(syntax, closed.error());
    return status;
}

}
