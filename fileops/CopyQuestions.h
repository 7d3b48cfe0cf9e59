#pragma once
// Every question of a copy run, and what it tells the user: the copy dialog and the command line
// answer them, tests script them. The run decides everything from the answers.
#include "messages/MessageBoxes.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include <string>
#include <string_view>

namespace zarvo {

enum class ReplaceAnswer { Replace, Skip, Cancel };

class CopyQuestions {
public:
    virtual ~CopyQuestions() = default;
    // "Confirm File Replacement": the two-part text; Yes, No (the default) and Cancel.
    virtual ReplaceAnswer ConfirmReplacement(std::string_view question) = 0;
    // EngineMessage: message `first` filled with the argument and the text of `second`.
    // Cancel -1; Retry or Yes 1; any other answer 0.
    virtual int Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument) = 0;
    // A failure that ends nothing: the file is copied, but not wholly as asked.
    virtual void Tell(MessageId id, std::string_view argument) = 0;
};

// The questions as message boxes with the module's texts.
class MessageCopyQuestions final : public CopyQuestions {
public:
    MessageCopyQuestions(Messages& messages, MessageBoxes& boxes);
    ReplaceAnswer ConfirmReplacement(std::string_view question) override;
    int Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument) override;
    void Tell(MessageId id, std::string_view argument) override;

private:
    Messages& m_messages;
    MessageBoxes& m_boxes;
};

}
