#include "ConsoleCopyDialog.h"
#include "catalogue/Formatting.h"
#include "messages/MessageIds.h"
#include "platform/host/HostTerminal.h"
#include <algorithm>
#include <string>

namespace zarvo {

ConsoleCopyDialog::ConsoleCopyDialog(Messages& messages, MessageBoxes& boxes, ReplacePolicy policy, std::FILE* stream)
    : m_texts(messages)
    , m_messages(messages, boxes)
    , m_boxes(boxes)
    , m_policy(policy)
    , m_stream(stream)
    , m_terminal(stream == stderr && StandardErrorIsTerminal())
{
}

CopyState ConsoleCopyDialog::Run(CopyEngine& engine)
{
    while (PendingInterruptRequest() == InterruptRequest::None && engine.Step() == CopyState::Running) {}
    if (engine.State() == CopyState::Running) {
        m_stoppedBy = PendingInterruptRequest();
        m_copiedBefore = engine.Copied().size();
        m_renamedBefore = static_cast<size_t>(std::count_if(engine.Copied().begin(), engine.Copied().end(),
            [](const CopiedSource& done) { return done.by == MovedBy::Rename; }));
        engine.Cancel(); // the file at hand is abandoned: its temporary goes, its name keeps what it had
    }
    ClearProgress();
    // A run that ended early (a file onto itself) has said why already.
    if (engine.State() == CopyState::Done) {
        m_selected = engine.SelectedCount();
        m_copied = engine.Copied().size();
    }
    return engine.State();
}

std::string ConsoleCopyDialog::StoppedLine(const std::string& verb) const
{
    std::string line = "zarvo: " + verb + " stopped by " + InterruptRequestName(m_stoppedBy);
    if (m_source.empty())
        line += " before its first file";
    else
        line += " at " + m_source + ", which was not copied";
    // A file renamed is moved already; only a copy's source waits for the delete pass.
    const size_t copied = m_copiedBefore - m_renamedBefore;
    if (m_renamedBefore > 0)
        line += "; " + std::to_string(m_renamedBefore) + (m_renamedBefore == 1 ? " file was" : " files were")
            + " moved and " + std::to_string(copied) + " copied before it, and no copied source was deleted";
    else {
        line += "; " + std::to_string(copied) + (copied == 1 ? " file was" : " files were") + " copied before it";
        if (verb == "move")
            line += ", and no source was deleted";
    }
    return line;
}

ReplaceAnswer ConsoleCopyDialog::ConfirmReplacement(std::string_view question)
{
    if (m_policy == ReplacePolicy::WouldReplace)
        return ReplaceAnswer::Replace;
    ClearProgress();
    // The question as the box shows it, then what the option answered.
    MessageStyle shown { MessageButtons::Ok, MessageIcon::Question, DefaultButton::First };
    (void)m_boxes.Show(question, shown);
    bool replace = m_policy == ReplacePolicy::Replace;
    std::fprintf(
        m_stream, "zarvo: %s %s\n", replace ? "Replaced:" : "Kept (--yes replaces it):", m_destination.c_str());
    std::fflush(m_stream);
    return replace ? ReplaceAnswer::Replace : ReplaceAnswer::Skip;
}

MessageAnswer ConsoleCopyDialog::Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument)
{
    ClearProgress();
    return m_messages.Ask(first, second, style, argument);
}

FailureAnswer ConsoleCopyDialog::FileFailed(const CopyFailure& failure)
{
    MessageId id = msg::SkippedOpenSource;
    switch (failure.step) {
    case CopyStep::OpenSource:
        id = msg::SkippedOpenSource;
        break;
    case CopyStep::CreateTarget:
        id = msg::SkippedCreateTarget;
        break;
    case CopyStep::ReadSource:
        id = msg::SkippedReadSource;
        break;
    case CopyStep::WriteTarget:
        id = msg::SkippedWriteTarget;
        break;
    case CopyStep::TakeName:
        id = msg::SkippedNameTaken;
        break;
    }
    PrintLine(m_texts.FilledText(id, { failure.file, failure.reason }));
    return FailureAnswer::Skip;
}

FailureAnswer ConsoleCopyDialog::NoRoom(const RoomShortage& shortage)
{
    PrintLine(m_texts.FilledText(msg::SkippedNoRoom,
        { shortage.directory, shortage.file, FormatThousands(static_cast<int64_t>(shortage.needed)),
            FormatThousands(static_cast<int64_t>(shortage.available)) }));
    return FailureAnswer::Skip;
}

void ConsoleCopyDialog::DateNotKept(std::string_view file, std::string_view reason)
{
    PrintLine(m_texts.FilledText(msg::DateNotKept, { file, reason }));
}

void ConsoleCopyDialog::ReportNotCopied()
{
    if (m_copied < m_selected)
        PrintLine(m_texts.FilledText(
            msg::FilesNotCopied, { std::to_string(m_selected - m_copied), std::to_string(m_selected) }));
}

void ConsoleCopyDialog::PrintLine(const std::string& text)
{
    ClearProgress();
    MessageStyle style { MessageButtons::Ok, MessageIcon::Exclamation, DefaultButton::First };
    (void)m_boxes.Show(text, style);
}

void ConsoleCopyDialog::Tell(MessageId id, std::string_view argument)
{
    ClearProgress();
    m_messages.Tell(id, argument);
}

void ConsoleCopyDialog::SetField(CopyField field, std::string_view text)
{
    if (field == CopyField::Source)
        m_source = text;
    else if (field == CopyField::Destination)
        m_destination = text;
    else
        DrawProgress();
}

void ConsoleCopyDialog::SetGauge(int percent)
{
    m_percent = percent;
    DrawProgress();
}

void ConsoleCopyDialog::DrawProgress()
{
    if (!m_terminal)
        return;
    // "\r" and a cleared line: one line that follows the run.
    std::fprintf(m_stream, "\r\033[K%3d%% %s", m_percent, m_source.c_str());
    std::fflush(m_stream);
    m_drawn = true;
}

void ConsoleCopyDialog::ClearProgress()
{
    if (!m_drawn)
        return;
    std::fprintf(m_stream, "\r\033[K");
    std::fflush(m_stream);
    m_drawn = false;
}

}
