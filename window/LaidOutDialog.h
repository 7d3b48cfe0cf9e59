#pragma once
// A modal dialog laid out by its contents rather than by a template: caption, system menu and
// modal frame, the dialogs' font, and OK and Cancel at the right of a row of their own.
#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace zarvo {

class LaidOutDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

protected:
    LaidOutDialog(const QString& caption, QWidget* parent);
    // OK, the default, accepts; Cancel rejects; Enter on either presses it.
    QHBoxLayout* ButtonRow();
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}
