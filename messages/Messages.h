#pragma once
// ShowMessage and AskMessage: module texts filled with one argument, shown through MessageBoxes.
#include "MessageBoxes.h"
#include "ResourceStrings.h"
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace zarvo {

class Messages {
public:
    Messages(const ResourceStrings& strings, MessageBoxes& boxes);

    // Text `id` with its "%s" filled by the argument; information icon, OK. Nothing for a
    // silenced one.
    void ShowMessage(MessageId id, std::string_view argument);
    // From now on `id` is not shown: a front end told to keep quiet about what went well.
    void Silence(MessageId id) { m_silenced.insert(id); }
    // Text `first` with its first "%s" filled by the argument and its second by text `second`;
    // the button the user chose.
    MessageAnswer AskMessage(MessageId first, MessageId second, MessageStyle style, std::string_view argument);

    // The filled texts, for tests and front ends.
    std::string ShowText(MessageId id, std::string_view argument) const;
    std::string AskText(MessageId first, MessageId second, std::string_view argument) const;
    // Text `id` with each "%s" filled by the next argument.
    std::string FilledText(MessageId id, std::initializer_list<std::string_view> arguments) const;

private:
    const ResourceStrings& m_strings;
    MessageBoxes& m_boxes;
    std::set<MessageId> m_silenced;
};

}
