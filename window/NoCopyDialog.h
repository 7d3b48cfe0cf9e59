#pragma once
// The copy dialog that the Delete command is handed: a deletion copies nothing, so the command
// never runs it. Should a run reach it all the same, it is cancelled before its first file.
#include "fileops/CopyDialog.h"

namespace zarvo {

class NoCopyDialog final : public CopyDialog, public CopyQuestions, public CopyProgressView {
public:
    CopyQuestions& Questions() override { return *this; }
    CopyProgressView& View() override { return *this; }
    CopyState Run(CopyEngine& engine) override;

    ReplaceAnswer ConfirmReplacement(std::string_view) override { return ReplaceAnswer::Cancel; }
    int Ask(MessageId, MessageId, MessageStyle, std::string_view) override { return -1; }
    void Tell(MessageId, std::string_view) override { }
    void SetField(CopyField, std::string_view) override { }
    void SetGauge(int) override { }
};

}
