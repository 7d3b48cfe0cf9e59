/*
 * Carries one directory from its options to a selection that a command can act on. Enter makes the
 * directory current, Scan or List fills the catalogue, and SelectOnly or Select then picks entries
 * from it, so the calls must come in that order. When a DirectoryTreeRun is given, output goes
 * through it, and during a walk it also collects the names that were missed. Otherwise both are
 * written straight away.
 */
#include "ListedFiles.h"
#include "CommandHelp.h"
#include "catalogue/FailedScanReport.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"

namespace zarvo {

void ListedFiles::SetChatter(Chatter chatter)
{
    if (chatter == Chatter::Quiet)
        m_messages.Silence(msg::BackupWritten);
    // The context's done pointer is the switch for --verbose: Done() returns null until it is set.
    if (chatter == Chatter::Verbose)
        m_context.done = &m_done;
}

QuestionPolicy AnswersOf(const ParsedCommand& parsed)
{
    return parsed.flags.contains("--yes") ? QuestionPolicy::AnswerYes : QuestionPolicy::DeclineQuestions;
}

ListedFiles::ListedFiles(const ResourceModule& module, QuestionPolicy policy, DirectoryTreeRun* tree)
    : m_boxes(policy)
    , m_messages(module, m_boxes)
    , m_tree(tree)
{
    // The place is read once, here, so messages keep naming the directory the tree was at when
    // this object was built.
    if (m_tree)
        m_boxes.SetPlace(m_tree->Place());
}

int ReportListingFailure(const CommandSyntax& syntax, const ListingFailure& failure)
{
    // NotRead was already reported by List, so only the exit status is left to give.
    return failure.fault == ListingFault::NotEntered ? ReportFailure(syntax, failure.reason) : 1;
}

Result<void, std::string> ListedFiles::Enter(const ListOptions& options, CurDirUse curDir)
{
    if (curDir == CurDirUse::Unused)
        return EnterListedDirectory(options);
    // Set only when CurDir is read. With Unused the context's curDir stays as it was.
    m_context.curDir = TRY(EnterListedCurDir(options));
    return {};
}

DosStatus ListedFiles::Scan(const ListOptions& options)
{
    options.ApplyTo(m_catalogue);
    const DosStatus scanned = m_catalogue.ScanDirectory();
    // Done even after a failed scan, whose status goes back to the caller. List instead stops at
    // the failure and reports that alone.
    ReportRefusedLinks(m_catalogue.LastScan, m_messages);
    return scanned;
}

Result<void, ListingFailure> ListedFiles::List(const ListOptions& options)
{
    if (auto entered = Enter(options); !entered.ok())
        return ListingFailure { ListingFault::NotEntered, entered.error() };
    options.ApplyTo(m_catalogue);
    // Here a failed listing is the whole report: the command acts on nothing.
    if (!m_catalogue.ScanDirectory().ok()) {
        ReportFailedScan(m_catalogue.LastScan, m_messages);
        return ListingFailure { ListingFault::NotRead, {} };
    }
    ReportRefusedLinks(m_catalogue.LastScan, m_messages);
    return {};
}

Selection ListedFiles::SelectOnly(const FileMasks& files)
{
    Selection selection = SelectEntries(m_catalogue, files);
    // The positions are kept here and in the window, so that commands reading either see the same
    // selection. Each call replaces the one before.
    m_positions = selection.positions;
    m_window.SetSelection(m_positions);
    return selection;
}

bool ListedFiles::ReportMissed(const Selection& selection, MessageId unlistedName)
{
    std::vector<std::pair<MessageId, std::string>> unlisted;
    // SelectEntries marks a plain name with CannotStamp, which is exchanged for the message the
    // calling command wants. Other messages pass unchanged.
    for (const auto& [message, name] : selection.unlisted)
        unlisted.emplace_back(message == msg::CannotStamp ? unlistedName : message, name);
    const bool walking = m_tree && m_tree->Walking();
    if (walking)
        m_tree->KeepMissed(unlisted);
    else
        for (const auto& [message, name] : unlisted)
            m_messages.ShowMessage(message, name);
    // In a walk the answer is true even when something was missed, because another directory may
    // still hold it and the tree judges that at its end.
    return walking || unlisted.empty();
}

Result<void, std::string> ListedFiles::Print(const std::string& text, std::string_view what)
{
    return m_tree ? m_tree->Print(text, what) : WriteStandardOutput(text, what);
}

bool ListedFiles::Select(const FileMasks& files)
{
    return ReportMissed(SelectOnly(files), msg::NoListedFile);
}

}
