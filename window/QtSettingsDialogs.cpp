/*
 * Builds a QFileDialog from a request and returns the chosen path, or nullopt when the dialog is
 * cancelled or has no selection.
 */
#include "QtSettingsDialogs.h"
#include <QFileDialog>

namespace zarvo {

std::optional<std::string> QtSettingsDialogs::RunFileDialog(const FileDialogRequest& request)
{
    // Opened in the working directory, which the dialog leaves as it was.
    QFileDialog dialog(
        m_owner, QString::fromStdString(request.title), QString(), QString::fromStdString(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // Open accepts only a file that exists; the other kind also takes a new name, which gets the
    // default suffix if it has none.
    if (request.kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}
