#include "ListedFiles.h"
#include "catalogue/FailedScanReport.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"
#include "catalogue/CurDir.h"

namespace zarvo {

ListedFiles::ListedFiles(const ResourceModule& module, QuestionPolicy policy)
    : m_boxes(policy)
    , m_messages(module, m_boxes)
{
}

Result<void, std::string> ListedFiles::List(const ListOptions& options)
{
    TRY(EnterListedDirectory(options));
    auto curDir = ReadCurDir();
    if (!curDir.ok())
        return Failure { std::string("cannot read the current directory: ") + DosErrorText(curDir.error()) };
    options.ApplyTo(m_catalogue);
    if (!m_catalogue.ScanDirectory().ok()) {
        ReportFailedScan(m_catalogue.LastScan, m_messages);
        return Failure { std::string() };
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
