#pragma once
// A small modal question of one line of text: a labelled field, a line of examples under it, OK
// and Cancel. The date commands ask their offset and their pattern with it.
#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace zarvo {

struct TextQuestion {
    QString title;    // the command: "Shift Dates"
    QString label;    // the field's label, with its mnemonic: "&Offset:"
    QString examples; // what may be typed, shown under the field
    QString text;     // the field's text when the dialog opens
};

class AskTextDlg final : public QDialog {
    Q_OBJECT
public:
    AskTextDlg(const TextQuestion& question, QWidget* parent);

    QLineEdit& Field() const { return *m_field; }
    QPushButton& OkButton() const { return *m_ok; }

    // The text on OK, nothing on Cancel.
    static std::optional<std::string> Ask(const TextQuestion& question, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_field;
    QPushButton* m_ok;
};

}
