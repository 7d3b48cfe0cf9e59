#pragma once
// What the input dialog shows for a request: the directory line, the two labels, which of the
// edit field and the delete question is shown, and how much the edit field takes. The window
// draws it; the texts and limits are decided here.
#include "InputDialog.h"
#include <string>
#include <string_view>

namespace zarvo {

// MaxLen of each command's field (its text end included).
constexpr int DestinationMaxLength = 66; // Copy, Move and Delete
constexpr int NewNameMaxLength = 13; // Rename

enum class InputField { Edit, DeleteQuestion };

class InputDialogModel {
public:
    explicit InputDialogModel(const InputRequest& request);

    const std::string& Caption() const { return m_request.caption; }
    std::string DirectoryLine() const; // field 510
    const std::string& OldText() const { return m_request.oldText; } // field 514, read-only
    std::string FirstLabel() const; // label 511
    std::string SecondLabel() const; // label 512
    InputField ShownField() const;
    int FieldLimit() const; // characters field 513 accepts from typing
    const std::string& InitialText() const { return m_request.newText; }
    // What the field can hold: the limit, or the longer text the program opened it with (a
    // resolved destination shown again), which it shows whole.
    int FieldCapacity() const;
    // The text OK hands back: the field's text, cut to what it can hold, so that a longer text
    // the program put there comes back as the user saw it, never cut into another path.
    std::string Accept(std::string_view fieldText) const;

    static constexpr const char* DeleteQuestionText = "Are you sure you want to delete the selected files?";

private:
    InputRequest m_request;
};

}
