/*
 * Derives the input dialog's texts and limits from a copy of the request, so the caller may change
 * or drop its own while the dialog is open. The mode bits choose the labels and the field shown; a
 * mode without copy, move or delete is treated as a rename.
 */
#include "InputDialogModel.h"
#include <algorithm>

namespace zarvo {

InputDialogModel::InputDialogModel(const InputRequest& request)
    : m_request(request)
{
}

std::string InputDialogModel::DirectoryLine() const
{
    return "Current Directory:  " + m_request.prompt;
}

std::string InputDialogModel::FirstLabel() const
{
    if (m_request.mode & (ModeCopy | ModeMove | ModeDelete))
        return "Selected:";
    return "Old Name:";
}

std::string InputDialogModel::SecondLabel() const
{
    if (m_request.mode & (ModeCopy | ModeMove))
        return "Destination:";
    if (m_request.mode & ModeDelete)
        return " ";
    return "New Name:";
}

InputField InputDialogModel::ShownField() const
{
    return (m_request.mode & ModeDelete) ? InputField::DeleteQuestion : InputField::Edit;
}

int InputDialogModel::FieldLimit() const
{
    // One place is for the text end: 66 gives 65 characters and 13 gives 12. The floor of 0 keeps
    // the cast in Accept from seeing a negative number.
    return m_request.maxLength > 0 ? m_request.maxLength - 1 : 0;
}

int InputDialogModel::FieldCapacity() const
{
    // With a limit of 65, an opening text of 70 characters raises the capacity to 70.
    return std::max(FieldLimit(), static_cast<int>(m_request.newText.size()));
}

std::string InputDialogModel::Accept(std::string_view fieldText) const
{
    return std::string(fieldText.substr(0, static_cast<size_t>(FieldCapacity())));
}

}
