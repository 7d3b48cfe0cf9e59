/*
 * Loads texts by id, fills their "%s" marks through Fill and hands the result to the boxes; only
 * ShowMessage consults the silenced ids, so a question is asked regardless.
 */
#include "Messages.h"
#include <initializer_list>

namespace zarvo {

namespace {

// Each "%s" of the text takes the next argument as it stands; what an argument holds, '%' signs
// included, is never read as a format.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    auto next = arguments.begin();
    size_t from = 0;
    for (size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", from)) {
        filled.append(text.substr(from, at - from));
        // With too few arguments the mark is dropped and nothing takes its place; surplus
        // arguments are ignored.
        if (next != arguments.end())
            filled.append(*next++);
        // Steps over the two characters of the mark: in "No %s!" it is found at 3, and the search
        // resumes at 5.
        from = at + 2;
    }
    // A text ending in "%s" leaves `from` equal to its size, for which substr gives an empty view.
    filled.append(text.substr(from));
    return filled;
}

}

// Both are held by reference and must outlive this object.
Messages::Messages(const ResourceStrings& strings, MessageBoxes& boxes)
    : m_strings(strings)
    , m_boxes(boxes)
{
}

void Messages::ShowMessage(MessageId id, std::string_view argument)
{
    if (m_silenced.contains(id))
        return;
    m_boxes.Show(ShowText(id, argument), { MessageButtons::Ok, MessageIcon::Information, DefaultButton::First });
}

MessageAnswer Messages::AskMessage(MessageId first, MessageId second, MessageStyle style, std::string_view argument)
{
    return m_boxes.Show(AskText(first, second, argument), style);
}

std::string Messages::ShowText(MessageId id, std::string_view argument) const
{
    return Fill(m_strings.LoadString(id), { argument });
}

std::string Messages::AskText(MessageId first, MessageId second, std::string_view argument) const
{
    const std::string tail = m_strings.LoadString(second);
    return Fill(m_strings.LoadString(first), { argument, tail });
}

std::string Messages::FilledText(MessageId id, std::initializer_list<std::string_view> arguments) const
{
    return Fill(m_strings.LoadString(id), arguments);
}

}
