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
    case MessageAnswer::Yes: return ReplaceAnswer::Replace;
    case MessageAnswer::Cancel: return ReplaceAnswer::Cancel;
    default: return ReplaceAnswer::Skip;
    }
}

int MessageCopyQuestions::Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument)
{
    return m_messages.AskMessage(first, second, style, argument);
}

void MessageCopyQuestions::Tell(MessageId id, std::string_view argument)
{
    m_messages.ShowMessage(id, argument);
}

}
