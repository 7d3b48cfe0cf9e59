/*
 * Turns the preview dialog's result into the command's answer: only Accepted gives Apply, so
 * Escape or the close box counts as Cancel.
 */
#include "QtChangePreview.h"
#include "PreviewDlg.h"
#include "QtText.h"
#include <QApplication>

namespace zarvo {

PreviewAnswer QtChangePreview::Confirm(const std::string& title, const std::vector<PreviewRow>& rows)
{
    PreviewDlg dialog(QtText(title), rows, m_parent ? m_parent : QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? PreviewAnswer::Apply : PreviewAnswer::Cancel;
}

}
