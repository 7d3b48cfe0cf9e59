/*
 * Turns each question of a copy run into a message box and maps the button pressed back to the
 * answer the run acts on. The replacement question goes straight to the boxes with its finished
 * text, while the others are worded by message id through Messages. Both are held by reference, so
 * they must outlive this object.
 */
#include "CopyQuestions.h"

namespace zarvo {

MessageCopyQuestions::MessageCopyQuestions(Messages& messages, MessageBoxes& boxes)
    : m_messages(messages)
    , m_boxes(boxes)
{
}

ReplaceAnswer MessageCopyQuestions::ConfirmReplacement(std::string_view question)
{
    MessageStyle style { MessageButtons::YesNoCancel, MessageIcon::Question, DefaultButton::Second };
    switch (m_boxes.Show(question, style)) {
    case MessageAnswer::Yes:
        return ReplaceAnswer::Replace;
    case MessageAnswer::Cancel:
        return ReplaceAnswer::Cancel;
    // No, and anything else that is neither Yes nor Cancel, leaves this one file unreplaced and
    // lets the run go on.
    default:
        return ReplaceAnswer::Skip;
    }
}

MessageAnswer MessageCopyQuestions::Ask(
    MessageId first, MessageId second, MessageStyle style, std::string_view argument)
{
    return m_messages.AskMessage(first, second, style, argument);
}

FailureAnswer MessageCopyQuestions::FileFailed(const CopyFailure& failure)
{
    // Decides both the buttons offered and how the answer is read below, so the two must stay in
    // step: CreateTarget gives Retry and Cancel, while ReadSource or TakeName gives OK and Cancel.
    const bool retryable = failure.step == CopyStep::OpenSource || failure.step == CopyStep::CreateTarget;
    MessageId first = msg::CannotOpenSource;
    switch (failure.step) {
    case CopyStep::OpenSource:
        first = msg::CannotOpenSource;
        break;
    case CopyStep::CreateTarget:
        first = msg::CannotCreateTarget;
        break;
    case CopyStep::ReadSource:
        first = msg::CannotReadSource;
        break;
    case CopyStep::WriteTarget:
        first = msg::CannotWriteTarget;
        break;
    case CopyStep::TakeName:
        first = msg::NameTakenMeanwhile;
        break;
    }
    MessageStyle style { retryable ? MessageButtons::RetryCancel : MessageButtons::OkCancel, MessageIcon::Exclamation,
        DefaultButton::First };
    const MessageAnswer answer = m_messages.AskMessage(first, msg::CancelEndsRun, style, failure.file);
    // With these buttons Skip is never the answer: whatever is not Retry ends the run.
    if (retryable)
        return answer == MessageAnswer::Retry ? FailureAnswer::Retry : FailureAnswer::Cancel;
    // Here only an explicit Cancel ends the run; any other answer leaves the file and goes on.
    return answer == MessageAnswer::Cancel ? FailureAnswer::Cancel : FailureAnswer::Skip;
}

FailureAnswer MessageCopyQuestions::NoRoom(const RoomShortage& shortage)
{
    MessageStyle style { MessageButtons::RetryCancel, MessageIcon::Information, DefaultButton::First };
    const MessageAnswer answer = m_messages.AskMessage(msg::DirectoryFull, msg::DriveFullTail, style, shortage.shown);
    // Skip is not offered for a shortage of room, so every answer but Retry ends the run.
    return answer == MessageAnswer::Retry ? FailureAnswer::Retry : FailureAnswer::Cancel;
}

void MessageCopyQuestions::Tell(MessageId id, std::string_view argument)
{
    m_messages.ShowMessage(id, argument);
}

void MessageCopyQuestions::DateNotKept(std::string_view file, std::string_view)
{
    m_messages.ShowMessage(msg::CopyDateNotSet, file);
}

}
