#include "ListedFiles.h"
#include "catalogue/FailedScanReport.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"
#include "stamping/CurDir.h"

namespace zarvo {

QuestionPolicy AnswersOf(const ParsedCommand& parsed)
{
    return parsed.flags.contains("--yes") ? QuestionPolicy::AnswerYes : QuestionPolicy::DeclineQuestions;
}

ListedFiles::ListedFiles(const ResourceModule& module, QuestionPolicy policy)
    : m_boxes(policy)
    , m_messages(module, m_boxes)
{
}

Result<void, std::string> ListedFiles::Enter(const ListOptions& options, CurDirUse curDir)
{
    TRY(EnterListedDirectory(options));
    if (curDir == CurDirUse::Unused)
        return {};
    auto read = ReadCurDir();
    if (!read.ok())
        return Failure { std::string("cannot read the current directory: ") + DosErrorText(read.error()) };
    m_context.curDir = read.release_value();
    return {};
}

DosStatus ListedFiles::Scan(const ListOptions& options)
{
    options.ApplyTo(m_catalogue);
    const DosStatus scanned = m_catalogue.ScanDirectory();
    ReportRefusedLinks(m_catalogue.LastScan, m_messages);
    return scanned;
}

Result<void, std::string> ListedFiles::List(const ListOptions& options)
{
    TRY(Enter(options));
    options.ApplyTo(m_catalogue);
    // Here a failed listing is the whole report: the command acts on nothing.
    if (!m_catalogue.ScanDirectory().ok()) {
        ReportFailedScan(m_catalogue.LastScan, m_messages);
        return Failure { std::string() };
    }
    ReportRefusedLinks(m_catalogue.LastScan, m_messages);
    return {};
}

Selection ListedFiles::SelectOnly(const FileMasks& files)
{
    Selection selection = SelectEntries(m_catalogue, files);
    m_positions = selection.positions;
    m_window.SetSelection(m_positions);
    return selection;
}

bool ListedFiles::ReportMissed(const Selection& selection, MessageId unlistedName)
{
    for (const auto& [message, name] : selection.unlisted)
        m_messages.ShowMessage(message == msg::CannotStamp ? unlistedName : message, name);
    if (selection.leftOut > 0)
        m_messages.ShowMessage(msg::FilesLeftOut, std::to_string(selection.leftOut));
    return selection.unlisted.empty() && selection.leftOut == 0;
}

bool ListedFiles::Select(const FileMasks& files)
{
    return ReportMissed(SelectOnly(files), msg::NoListedFile);
}

}
