#pragma once
// The preview of a command's changes: one table row a file (its name, what it has, what it would
// have, why it is left), OK to make the changes, Cancel to leave everything as it is. Sized to
// show every column whole; many rows scroll.
#include "frontface/ChangePreview.h"
#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zarvo {

class PreviewDlg final : public QDialog {
    Q_OBJECT
public:
    PreviewDlg(const QString& title, const std::vector<PreviewRow>& rows, QWidget* parent);

    QTableWidget& Table() const { return *m_table; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }
    // What a row left as it is shows as its new value.
    static constexpr const char* UnchangedText = "unchanged";

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillTable(const std::vector<PreviewRow>& rows);
    void FitToScreen();

    QLabel* m_summary;
    QTableWidget* m_table;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}
