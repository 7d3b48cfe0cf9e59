#pragma once
// The copy and move commands over a real listing of a test directory on drive d: (d:\work), in
// the fake main window, with scripted input, questions and copy dialog.
#include "fileops/CopyDialog.h"
#include "fileops/FileOpCommand.h"
#include "messages/Messages.h"
#include "platform/dos/DosDateTime.h"
#include "tests/support/FakeMainWindow.h"
#include "tests/support/TempDirectory.h"
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::test {

// Records what the dialog shows; runs the steps, pressing Cancel after `cancelAfterSteps` if set
// and calling `betweenSteps` (with the steps run so far) after each step.
class FakeCopyDialog final : public CopyDialog, public CopyProgressView {
public:
    FakeCopyDialog(Messages& messages, MessageBoxes& boxes)
        : questions(messages, boxes)
    {
    }
    MessageCopyQuestions questions;
    std::vector<int> gauge;
    std::vector<std::string> states;
    std::string source, destination;
    int steps { 0 };
    std::optional<int> cancelAfterSteps;
    std::function<void(int)> betweenSteps;

    CopyQuestions& Questions() override { return questions; }
    CopyProgressView& View() override { return *this; }
    void SetField(CopyField field, std::string_view text) override
    {
        if (field == CopyField::State)
            states.emplace_back(text);
        else
            (field == CopyField::Source ? source : destination) = std::string(text);
    }
    void SetGauge(int percent) override { gauge.push_back(percent); }
    CopyState Run(CopyEngine& engine) override
    {
        while (engine.Step() == CopyState::Running) {
            if (++steps == cancelAfterSteps)
                engine.Cancel();
            if (betweenSteps)
                betweenSteps(steps);
        }
        if (engine.State() == CopyState::Done)
            ++steps;
        return engine.State();
    }
};

// A file that takes several steps of a copy: the first moves 1 MiB, each next one at most twice
// the last.
constexpr size_t SeveralStepsBytes = size_t(9) << 20;

// The window's listing (Select) is d:\work.
class CopyRig : public testing::Test, protected FakeMainWindow {
protected:
    void SetUp() override;

    FileOpOutcome Run(FileOpMode mode, const std::vector<std::string>& typed);
    // The same through another copy dialog.
    FileOpOutcome Run(FileOpMode mode, const std::vector<std::string>& typed, CopyDialog& through);

    // A file whose bytes tell where each byte came from.
    void WriteFile(const std::string& path, size_t size, char seed = 'a') const;
    // A file of the working directory (or below it) with its date, time and attributes.
    void Make(const std::string& name, size_t size, char seed = 'a', uint8_t attributes = 0,
        DosDateTime when = { PackDosTime(10, 20, 30), PackDosDate(1996, 7, 4) }) const;
    DosDateTime WordsOf(const std::string& dosName) const;
    uint8_t AttributesOf(const std::string& dosName) const;
    std::string Contents(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // Temporaries of a replacement left in a directory (host path).
    std::vector<std::string> Temporaries(const std::string& directory) const;

    TempDirectory dir;
    std::string root; // host path of d:\ (dir.Path() is d:\work)
    FakeCopyDialog dialog { messages, boxes };
};

}
