/*
 * Puts an InputRequest to the user in a stock QInputDialog and returns the typed text, or nullopt
 * when the dialog is not accepted.
 */
#include "QtLineInputDialog.h"
#include <QInputDialog>
#include <QLineEdit>

namespace zarvo {

std::optional<std::string> QtLineInputDialog::Run(const InputRequest& request)
{
    QInputDialog dialog(m_owner);
    dialog.setWindowTitle(QString::fromStdString(request.caption));
    dialog.setLabelText(QString::fromStdString("Current Directory:  " + request.prompt + "\n" + request.oldText));
    dialog.setTextValue(QString::fromStdString(request.newText));
    // The limit is set on the line edit inside the dialog: a maxLength of 80 lets 79 characters in
    // and cuts a longer newText.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMaxLength(request.maxLength - 1);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

}
