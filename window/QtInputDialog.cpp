#include "QtInputDialog.h"
#include "InputDlg.h"

namespace zarvo {

std::optional<std::string> QtInputDialog::Run(const InputRequest& request)
{
    const InputDialogModel model(request);
    InputDlg dialog(model, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

}
