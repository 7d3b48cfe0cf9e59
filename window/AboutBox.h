#pragma once
// The About box: the program's name and version, the "Stamp" picture on the button face and a
// summary of the system, worked out again when the box is shown and whenever the figures change.
#include "resources/ResourceModule.h"
#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

namespace zarvo {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    // `summary` gives the summary's text now; the box asks again each second while it is shown.
    AboutBox(const ResourceModule& module, std::function<std::string()> summary, QWidget* parent);

    QLabel* Summary() const { return m_summary; }
    QLabel* Picture() const { return m_picture; }
    QPushButton* OkButton() const { return m_ok; }

    // Control 200.
    static constexpr int SummaryId = 200;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut();
    void PlaceOnScreen();
    void RefreshSummary();
    void RefreshPicture();

    QImage m_stamp;
    std::function<std::string()> m_summaryText;
    QLabel* m_notice;
    QLabel* m_picture;
    QWidget* m_rule;
    QLabel* m_summary;
    QPushButton* m_ok;
    QTimer* m_figuresTimer;
};

}
