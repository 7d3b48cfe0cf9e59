#include "QtInputDialog.h"
#include "InputDlg.h"
#include <QApplication>

namespace zarvo {

std::optional<std::string> QtInputDialog::Run(const InputRequest& request)
{
    const InputDialogModel model(request);
    // Without an owner of its own, over the window the user works in.
    InputDlg dialog(model, m_parent ? m_parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

}
