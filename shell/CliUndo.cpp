#include "CommandHelp.h"
#include "CommandLine.h"
#include "ListedFiles.h"
#include "journal/ChangeJournal.h"
#include "journal/UndoRun.h"
#include "messages/MessageIds.h"
#include "platform/dos/ExactTimeText.h"
#include "platform/host/ConfigDirectory.h"
#include <charconv>
#include <cstdio>

namespace zarvo {

namespace {

// "  3  2026-12-31 19:50:01.123456789 +00:00  stamp       2  /home/ann/photos"
std::string RunLine(uint32_t number, const Result<JournalRun, RunReadFault>& read)
{
    char head[16];
    std::snprintf(head, sizeof head, "%3u  ", number);
    if (!read.ok())
        return head + std::string(read.error() == RunReadFault::Damaged ? "damaged" : "unreadable") + "\n";
    const JournalRun& run = read.value();
    char middle[64];
    std::snprintf(middle, sizeof middle, "  %-10s %6zu  ", run.command.c_str(), run.ChangedCount());
    return head + ExactLocalTimeText(run.when) + middle + run.directory
        + (run.state == RunState::Undone          ? "  (undone)"
                : run.state == RunState::Recorded ? "  (stopped)"
                                                  : "")
        + "\n";
}

int ListRuns(Messages& messages)
{
    auto journal = ChangeJournal::Open();
    if (!journal.ok()) {
        messages.ShowMessage(msg::JournalUnusable, JournalFaultText(ZarvoStateDirectory(), journal.error()));
        return 1;
    }
    std::string text = "RUN  WHEN                                 COMMAND     FILES  DIRECTORY\n";
    for (uint32_t number : journal.value().Numbers())
        text += RunLine(number, journal.value().Read(number));
    const auto written = WriteStandardOutput(text, "the list of runs");
    if (!written.ok()) {
        std::fprintf(stderr, "zarvo undo: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}

std::optional<uint32_t> RunNumber(const std::string& operand)
{
    uint32_t number = 0;
    auto [end, fault] = std::from_chars(operand.data(), operand.data() + operand.size(), number);
    if (fault != std::errc() || end != operand.data() + operand.size() || number == 0)
        return std::nullopt;
    return number;
}

}

CommandSyntax UndoSyntax()
{
    CommandSyntax syntax;
    syntax.name = "undo";
    syntax.summary = "Reverts the last run of stamp, restore or attrib (or the window's) that is not undone yet, or\n"
                     "run N: each file gets back its exact dates and attributes. A file changed again since that\n"
                     "run keeps the later change, and one that another file has replaced is left alone; each\n"
                     "is named. The journal in $XDG_STATE_HOME/zarvo (~/.local/state/zarvo) keeps the last 20\n"
                     "runs; an undo is not a run of its own and cannot itself be undone.";
    syntax.usage = { "zarvo undo [--list] [N]" };
    syntax.options = { { "--list", "", "list the runs kept: number, when, command, files changed, directory" },
        QuietOption(), VerboseOption() };
    syntax.takesOperands = true;
    syntax.operands = { { "N", "", "the run to revert, as --list numbers it (default: the last not undone)" } };
    return syntax;
}

int RunUndoCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = UndoSyntax();
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax, module))
        return *exit;
    const ParsedCommand& parsed = read.value();
    const bool list = parsed.flags.contains("--list");
    if (parsed.operands.size() > (list ? 0u : 1u))
        return ReportUsageFault(UsageFault(syntax, list ? "--list takes no run number" : "one run number at most"));
    std::optional<uint32_t> number;
    if (!parsed.operands.empty() && !(number = RunNumber(parsed.operands.front())))
        return ReportUsageFault(UsageFault(syntax, "'" + parsed.operands.front() + "' is no run number"));
    ListedFiles session(module);
    session.SetChatter(ChatterOf(parsed));
    if (list)
        return ListRuns(session.MessageTexts());
    const UndoOutcome outcome = UndoRun(number, session.MessageTexts(), nullptr, session.Done());
    return session.Ended(syntax, outcome == UndoOutcome::Undone ? 0 : 1);
}

}
