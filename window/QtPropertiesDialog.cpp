/*
 * Runs the properties dialog on the caller's model, which receives box clicks at once, even if
 * Cancel follows.
 */
#include "QtPropertiesDialog.h"
#include "PropDlg.h"

namespace zarvo {

DialogEnd QtPropertiesDialog::Run(PropertiesModel& model)
{
    PropDlg dialog(model, m_parent);
    return dialog.exec() == QDialog::Accepted ? DialogEnd::Ok : DialogEnd::Cancel;
}

}
