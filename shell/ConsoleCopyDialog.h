#pragma once
// The copy dialog on the command line: the steps run in a loop; on a terminal one line of
// standard error shows the gauge and the current file, elsewhere nothing shows while it works.
// The replacement question is answered by --yes: Yes with it, No without, and a line says so.
// A file that cannot be copied (or finds no room) is left with a line giving the system's
// reason, and the run goes on; the command ends by saying how many were not copied.
// SIGINT, SIGTERM or SIGHUP ends the run after the step at hand, as Cancel would.
#include "fileops/CopyDialog.h"
#include "messages/MessageBoxes.h"
#include "messages/Messages.h"
#include "platform/host/InterruptRequests.h"
#include <cstdio>
#include <string>

namespace zarvo {

// WouldReplace: a dry run's Yes, which the line of what it would do says already.
enum class ReplacePolicy { Replace, Keep, WouldReplace };

class ConsoleCopyDialog final : public CopyDialog, public CopyQuestions, public CopyProgressView {
public:
    ConsoleCopyDialog(Messages& messages, MessageBoxes& boxes, ReplacePolicy policy, std::FILE* stream = stderr);

    CopyQuestions& Questions() override { return *this; }
    CopyProgressView& View() override { return *this; }
    CopyState Run(CopyEngine& engine) override;
    // The request that ended the last run, None when it ran to its end; and a line that says
    // what it left, `verb` "copy" or "move".
    InterruptRequest StoppedBy() const { return m_stoppedBy; }
    std::string StoppedLine(const std::string& verb) const;

    ReplaceAnswer ConfirmReplacement(std::string_view question) override;
    MessageAnswer Ask(MessageId first, MessageId second, MessageStyle style, std::string_view argument) override;
    FailureAnswer FileFailed(const CopyFailure& failure) override;
    FailureAnswer NoRoom(const RoomShortage& shortage) override;
    void Tell(MessageId id, std::string_view argument) override;
    void DateNotKept(std::string_view file, std::string_view reason) override;

    void SetField(CopyField field, std::string_view text) override;
    void SetGauge(int percent) override;

    // After a run that came to its end: "2 of 31 files were not copied.", or nothing when every
    // file was.
    void ReportNotCopied();

private:
    void ClearProgress();
    void PrintLine(const std::string& text);
    void DrawProgress();

    Messages& m_texts;
    MessageCopyQuestions m_messages;
    MessageBoxes& m_boxes;
    ReplacePolicy m_policy;
    std::FILE* m_stream;
    bool m_terminal;
    bool m_drawn { false };
    int m_percent { 0 };
    InterruptRequest m_stoppedBy { InterruptRequest::None };
    size_t m_copiedBefore { 0 }; // files copied (or renamed) when the run was stopped
    size_t m_renamedBefore { 0 }; // of those, the ones a move renamed
    std::string m_source;
    std::string m_destination;
    size_t m_selected { 0 };
    size_t m_copied { 0 };
};

}
