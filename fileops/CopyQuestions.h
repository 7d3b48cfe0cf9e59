#pragma once
// Every question of a copy run, and what it tells the user: the copy dialog and the command line
// answer them, tests script them. The run decides everything from the answers.
#include "messages/MessageBoxes.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

enum class ReplaceAnswer { Replace, Skip, Cancel };

// What a file's copy could not do.
// TakeName: a file took the copy's new name meanwhile, and was kept.
enum class CopyStep { OpenSource, CreateTarget, ReadSource, WriteTarget, TakeName };

struct CopyFailure {
    CopyStep step { CopyStep::OpenSource };
    std::string file; // the source or the destination (the one that failed) as shown
    std::string reason; // the system's words
};

// A file larger than the room left where it is to be written.
struct RoomShortage {
    std::string shown; // the destination directory as the window shows it
    std::string directory; // the destination directory's host path: its own file system
    std::string file; // the entry, as shown
    uint64_t needed { 0 }; // bytes
    uint64_t available { 0 };
};

enum class FailureAnswer { Retry, Skip, Cancel };

class CopyQuestions {
public:
    virtual ~CopyQuestions() = default;
    // "Confirm File Replacement": the two-part text; Yes, No (the default) and Cancel.
    virtual ReplaceAnswer ConfirmReplacement(std::string_view question) = 0;
    // EngineMessage: message `first` filled with the argument and the text of `second`; the
    // button chosen.
    virtual MessageAnswer Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument) = 0;
    // A file that cannot be copied: try it again, leave it and go on, or end the run.
    virtual FailureAnswer FileFailed(const CopyFailure& failure) = 0;
    // Not enough room for the next file: look again, leave it and go on, or end the run.
    virtual FailureAnswer NoRoom(const RoomShortage& shortage) = 0;
    // A failure that ends nothing: the file is copied, but not wholly as asked.
    virtual void Tell(MessageId id, std::string_view argument) = 0;
    // The copy was made, but it has today's date, not its source's; `reason` in the system's words.
    virtual void DateNotKept(std::string_view file, std::string_view reason) = 0;
};

// The questions as message boxes with the module's texts.
class MessageCopyQuestions final : public CopyQuestions {
public:
    MessageCopyQuestions(Messages& messages, MessageBoxes& boxes);
    ReplaceAnswer ConfirmReplacement(std::string_view question) override;
    MessageAnswer Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument) override;
    // Retry or Cancel where opening or creating failed, OK (the file is left) or Cancel where
    // reading or writing did; the reason is not shown.
    FailureAnswer FileFailed(const CopyFailure& failure) override;
    // Retry or Cancel, naming the drive.
    FailureAnswer NoRoom(const RoomShortage& shortage) override;
    void Tell(MessageId id, std::string_view argument) override;
    // Message 89; the reason is not shown.
    void DateNotKept(std::string_view file, std::string_view reason) override;

private:
    Messages& m_messages;
    MessageBoxes& m_boxes;
};

}
