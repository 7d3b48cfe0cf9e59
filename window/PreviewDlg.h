#pragma once
// The preview of a command's changes: one table row a file (its name, what it has, what it would
// have, why it is left), OK to make the changes, Cancel to leave everything as it is. Sized to
// show every column whole; many rows scroll.
#include "LaidOutDialog.h"
#include "frontface/ChangePreview.h"
#include <vector>

class QLabel;
class QTableWidget;

namespace zarvo {

class PreviewDlg final : public LaidOutDialog {
    Q_OBJECT
public:
    PreviewDlg(const QString& title, const std::vector<PreviewRow>& rows, QWidget* parent);

    QTableWidget& Table() const { return *m_table; }
    // What a row left as it is shows as its new value.
    static constexpr const char* UnchangedText = "unchanged";

private:
    void FillTable(const std::vector<PreviewRow>& rows);
    void FitToScreen();

    QLabel* m_summary;
    QTableWidget* m_table;
};

}
