#pragma once
// Dialog 2005, the input dialog of the file commands: the current directory, the selected names
// or the old name in a read-only field, and either the field for a destination or new name or
// the delete question, as the model decides for the command.
#include "TemplateDialog.h"
#include "fileops/InputDialogModel.h"

class QLabel;
class QLineEdit;

namespace zarvo {

class InputDlg final : public TemplateDialog {
    Q_OBJECT
public:
    InputDlg(const InputDialogModel& model, QWidget* parent);

    // Field 513, the destination or the new name.
    QLineEdit& Field() const { return *m_field; }
    // What OK hands back: the field's text as the model takes it.
    std::string Text() const;

    static constexpr int DirectoryId = 510;
    static constexpr int FirstLabelId = 511;
    static constexpr int SecondLabelId = 512;
    static constexpr int FieldId = 513;
    static constexpr int OldTextId = 514;
    static constexpr int QuestionId = 515;

private:
    const InputDialogModel& m_model;
    QLineEdit* m_field;
};

}
