/*
 * Prints a message box's text as a single line on the given stream and answers it at once, without
 * waiting for anybody. Show flattens the text, puts the place before it if one is set, and takes
 * the answer from the fixed policy and the set of buttons.
 */
#include "ConsoleMessageBoxes.h"
#include <string>

namespace zarvo {

namespace {

// Line ends and tabs of a box's layout become single blanks: one message, one line.
std::string OneLine(std::string_view text)
{
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t') {
            // A run of line ends and tabs gives one blank, and none at the start: "Disk
            // full.\r\n\tRetry?" becomes "Disk full. Retry?". Blanks already in the text are kept
            // as they are.
            if (!line.empty() && line.back() != ' ')
                line.push_back(' ');
        } else {
            line.push_back(c);
        }
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

}

ConsoleMessageBoxes::ConsoleMessageBoxes(QuestionPolicy policy, std::FILE* stream)
    : m_policy(policy)
    , m_stream(stream)
{
}

MessageAnswer ConsoleMessageBoxes::Show(std::string_view text, MessageStyle style)
{
    const std::string place = m_place.empty() ? std::string() : m_place + ": ";
    std::fprintf(m_stream, "zarvo: %s%s\n", place.c_str(), OneLine(text).c_str());
    std::fflush(m_stream);
    return Answer(style.buttons);
}

MessageAnswer ConsoleMessageBoxes::Answer(MessageButtons buttons) const
{
    const bool yes = m_policy == QuestionPolicy::AnswerYes;
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return yes ? MessageAnswer::Yes : MessageAnswer::No;
    // Declining here gives Cancel rather than No, since the box offers a Cancel button.
    case MessageButtons::YesNoCancel:
        return yes ? MessageAnswer::Yes : MessageAnswer::Cancel;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

}
