/*
 * Implements the window, dialog, clock and string interfaces in plain memory, so the logic can run
 * with no real window. A test sets the public fields first, lets the logic call the overrides,
 * then reads the fields back. Message box and input dialog answers are queues used up from the
 * front, with a fixed answer once they are empty. The properties dialog replays the same clicks on
 * every run. Records build up over the life of a fake unless a method clears them.
 */
#pragma once
// Scripted stand-ins for the window: they record what the logic shows and answer as told.
#include "frontface/FileListView.h"
#include "messages/MessageBoxes.h"
#include "messages/MessageTable.h"
#include "frontface/RefreshRequest.h"
#include "messages/ResourceStrings.h"
#include "stamping/StampControls.h"
#include "frontface/StatusLine.h"
#include "frontface/SystemClock.h"
#include "frontface/WaitCursor.h"
#include "fileops/InputDialog.h"
#include "fileops/PropertiesDialog.h"
#include <algorithm>
#include <deque>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace zarvo::test {

class FakeFileList final : public FileListView {
public:
    // Lines, selection and caret are independent: inserting a line moves neither of the other two.
    // With `selected` holding 1, an insert at 0 leaves 1 there, which now names the line that
    // stood at 0 before.
    std::vector<std::string> lines;
    std::vector<int> selected;
    int caret { 0 };
    int clears { 0 };

    void ClearList() override
    {
        lines.clear();
        // The selection holds positions, which would name lines that are gone. The caret keeps its
        // old value.
        selected.clear();
        ++clears;
    }
    void InsertLine(int position, std::string_view line) override
    {
        // `position` must lie between 0 and LineCount(); the upper end appends. Anything beyond is
        // undefined, as no check is made.
        lines.insert(lines.begin() + position, std::string(line));
    }
    int LineCount() const override { return static_cast<int>(lines.size()); }
    std::vector<int> SelectedPositions() const override { return selected; }
    int CaretIndex() const override { return caret; }
    void SetCaretIndex(int position) override { caret = position; }
};

class FakeStatusLine final : public StatusLine {
public:
    std::map<StatusField, std::string> fields;
    std::vector<std::string> totalsHistory; // every text field 150 was given
    void SetFieldText(StatusField field, std::string_view text) override
    {
        // Only the latest text of a field is kept here; the totals also go into a history, so a
        // test can see the texts shown in between.
        fields[field] = std::string(text);
        if (field == StatusField::Totals)
            totalsHistory.emplace_back(text);
    }
    std::string Text(StatusField field) const
    {
        auto found = fields.find(field);
        // A field never written reads the same as one set to an empty text; look in `fields` to
        // tell them apart.
        return found == fields.end() ? std::string() : found->second;
    }
};

class FakeCursor final : public WaitCursor {
public:
    bool waiting { false };
    int waits { 0 };
    void ShowWaitCursor() override
    {
        waiting = true;
        // Waits are counted but not nested: after two ShowWaitCursor calls, one ShowArrowCursor
        // ends the waiting.
        ++waits;
    }
    void ShowArrowCursor() override { waiting = false; }
};

class FakeRefresh final : public RefreshRequest {
public:
    int requests { 0 };
    void RequestRefresh() override { ++requests; }
};

// Answers each box with the next scripted answer (the style's default button when none is left).
class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        std::string text;
        MessageStyle style;
    };
    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;

    MessageAnswer Show(std::string_view text, MessageStyle style) override
    {
        // Recorded before the answer is chosen, so boxes answered by default appear in `shown`
        // too.
        shown.push_back({ std::string(text), style });
        if (!answers.empty()) {
            // Copied out first, because pop_front destroys the element. The answer is not checked
            // against the buttons of the box.
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return DefaultAnswer(style);
    }
    // Looks up the buttons of the style in display order and takes the one at the default
    // position, counted from 0. For YesNoCancel, position 2 gives Cancel; for OkCancel, position 2
    // is past the end and gives Ok.
    static MessageAnswer DefaultAnswer(MessageStyle style)
    {
        static const std::map<MessageButtons, std::vector<MessageAnswer>> buttons {
            { MessageButtons::Ok, { MessageAnswer::Ok } },
            { MessageButtons::OkCancel, { MessageAnswer::Ok, MessageAnswer::Cancel } },
            { MessageButtons::YesNo, { MessageAnswer::Yes, MessageAnswer::No } },
            { MessageButtons::YesNoCancel, { MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel } },
            { MessageButtons::RetryCancel, { MessageAnswer::Retry, MessageAnswer::Cancel } },
        };
        // A button set without a row in the table makes at() throw.
        const auto& row = buttons.at(style.buttons);
        size_t index = static_cast<size_t>(style.defaultButton);
        return row[index < row.size() ? index : 0];
    }
};

// Every message as "<id>:%s" (a first text of a pair "<id>:%s:%s") so tests can tell which
// message was shown with which argument.
class FakeStrings final : public ResourceStrings {
public:
    std::string LoadString(MessageId id) const override
    {
        const auto row = msg::Find(id);
        std::string text = std::to_string(id);
        // At least one "%s" is added, even for a message without arguments or an id that is not
        // found. Id 12 with two arguments gives "12:%s:%s", with none "12:%s".
        for (int i = 0; i < std::max(row ? row->arguments : 1, 1); ++i)
            text += ":%s";
        return text;
    }
};

class FakeStampControls final : public StampControls {
public:
    std::map<StampField, std::string> text;
    // Fields in the order of the undo calls; their entries in `text` stay as they were.
    std::vector<StampField> undone;
    bool useSettings { true };
    bool useSystemTime { false };
    int clockRedraws { 0 };

    std::string FieldText(StampField field) const override
    {
        auto found = text.find(field);
        return found == text.end() ? std::string() : found->second;
    }
    void SetFieldText(StampField field, std::string_view value) override { text[field] = std::string(value); }
    void UndoAndFocus(StampField field) override { undone.push_back(field); }
    bool IsChecked(StampRadio radio) const override
    {
        return radio == StampRadio::UseSettings ? useSettings : useSystemTime;
    }
    // The two flags are not exclusive as real radio buttons are: checking one leaves the other
    // alone, so the logic has to clear it itself.
    void SetChecked(StampRadio radio, bool checked) override
    {
        (radio == StampRadio::UseSettings ? useSettings : useSystemTime) = checked;
    }
    void RedrawClockButton() override { ++clockRedraws; }
};

class FakeClock final : public SystemClock {
public:
    // Stands still until the test assigns another time.
    SystemDateTime now;
    SystemDateTime Now() const override { return now; }
};

// The input dialog: keeps each request, answers with the scripted texts, then Cancel.
class FakeInputDialog final : public InputDialog {
public:
    std::vector<InputRequest> asked;
    std::deque<std::optional<std::string>> answers; // nothing left: Cancel

    std::optional<std::string> Run(const InputRequest& request) override
    {
        asked.push_back(request);
        if (answers.empty())
            return std::nullopt;
        // An empty optional in the queue scripts a Cancel between two texts.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Clicks the scripted boxes, then ends with the scripted button; keeps what it was shown.
class FakePropertiesDialog final : public PropertiesDialog {
public:
    // Toggled in this order and not used up, so a second run clicks the same boxes again; a box
    // listed twice is toggled twice.
    std::vector<AttributeBox> clicks;
    DialogEnd end { DialogEnd::Ok };
    int runs { 0 };
    std::string selectedText, dirText, sizeText;
    std::vector<BoxState> shownStates; // read-only, hidden, system, archive as the dialog opened

    DialogEnd Run(PropertiesModel& model) override
    {
        ++runs;
        selectedText = model.SelectedText();
        dirText = model.DirText();
        sizeText = model.SizeText();
        // The states and texts describe the latest run only, while `runs` counts them all.
        shownStates.clear();
        for (auto box : { AttributeBox::ReadOnly, AttributeBox::Hidden, AttributeBox::System, AttributeBox::Archive })
            shownStates.push_back(model.State(box));
        // Comes after the states are read, so those show the dialog as it opened. The model is
        // changed whatever `end` says, which leaves it to the caller to act on the returned
        // button.
        for (AttributeBox box : clicks)
            model.Toggle(box);
        return end;
    }
};

}
