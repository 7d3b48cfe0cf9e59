#pragma once
// A small modal question of one line of text: a labelled field, a line of examples under it, OK
// and Cancel. The date commands ask their offset and their pattern with it.
#include "LaidOutDialog.h"
#include <optional>
#include <string>

class QLineEdit;

namespace zarvo {

struct TextQuestion {
    QString title; // the command: "Shift Dates"
    QString label; // the field's label, with its mnemonic: "&Offset:"
    QString examples; // what may be typed, shown under the field
    QString text; // the field's text when the dialog opens
};

class AskTextDlg final : public LaidOutDialog {
    Q_OBJECT
public:
    AskTextDlg(const TextQuestion& question, QWidget* parent);

    QLineEdit& Field() const { return *m_field; }

    // The text on OK, nothing on Cancel.
    static std::optional<std::string> Ask(const TextQuestion& question, QWidget* parent);

private:
    QLineEdit* m_field;
};

}
