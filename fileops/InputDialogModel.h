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
constexpr int NewNameMaxLength = 13;     // Rename

enum class InputField { Edit, DeleteQuestion };

class InputDialogModel {
public:
    explicit InputDialogModel(const InputRequest& request);

    const std::string& Caption() const { return m_request.caption; }
    std::string DirectoryLine() const;          // field 510
    const std::string& OldText() const { return m_request.oldText; } // field 514, read-only
    std::string FirstLabel() const;             // label 511
    std::string SecondLabel() const;            // label 512
    InputField ShownField() const;
    int FieldLimit() const;                     // characters field 513 accepts
    const std::string& InitialText() const { return m_request.newText; }
    // The text OK hands back: the field's text, cut to the limit.
    std::string Accept(std::string_view fieldText) const;

    static constexpr const char* DeleteQuestionText = "Are you sure you want to delete the selected files?";

private:
    InputRequest m_request;
};

}
