#include "ListedFiles.h"
#include "CommandHelp.h"
#include "catalogue/FailedScanReport.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"

namespace zarvo {

ListedFiles::ListedFiles(const ResourceModule& module, QuestionPolicy policy)
    : m_boxes(policy)
    , m_messages(module, m_boxes)
{
}

int ReportListingFailure(const CommandSyntax& syntax, const ListingFailure& failure)
{
    return failure.fault == ListingFault::NotEntered ? ReportFailure(syntax, failure.reason) : 1;
}

Result<void, ListingFailure> ListedFiles::List(const ListOptions& options)
{
    const auto curDir = EnterListedCurDir(options);
    if (!curDir.ok())
        return ListingFailure { ListingFault::NotEntered, curDir.error() };
    options.ApplyTo(m_catalogue);
    if (!m_catalogue.ScanDirectory().ok()) {
        ReportFailedScan(m_catalogue.LastScan, m_messages);
        return ListingFailure { ListingFault::NotRead, {} };
    }
    ReportRefusedLinks(m_catalogue.LastScan, m_messages);
    // Braces: clang (the fuzz build) does not build an aggregate from parentheses.
    m_context.emplace(FileOpsContext { m_catalogue.Table, m_catalogue.Snapshot, curDir.value(), m_window, m_window,
        m_window, m_window, m_messages, m_input });
    return {};
}

bool ListedFiles::Select(const FileMasks& files)
{
    const Selection selection = SelectEntries(m_catalogue, files);
    m_positions = selection.positions;
    m_window.SetSelection(m_positions);
    for (const auto& [message, name] : selection.unlisted)
        m_messages.ShowMessage(message == msg::CannotStamp ? msg::NoListedFile : message, name);
    if (selection.leftOut > 0)
        m_messages.ShowMessage(msg::FilesLeftOut, std::to_string(selection.leftOut));
    return selection.unlisted.empty() && selection.leftOut == 0;
}

}
