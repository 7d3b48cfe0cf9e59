#pragma once
// A modal dialog built from its template: caption, system menu and modal frame, the controls at
// their dialog units with their ids, OK (1) and Cancel (2), and its place on the screen, which
// the dialog takes each time it is shown.
#include "DialogUnits.h"
#include "Placement.h"
#include <QDialog>

class QLabel;
class QPushButton;

namespace zarvo {

using PlacementRule = Placement (*)(int screenWidth, int screenHeight);

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // The control with the template id `id`, or null.
    QWidget* Control(int id) const { return FindControl(*this, id); }
    // The font whose base units measure the template.
    const QFont& UnitsFont() const { return m_unitsFont; }

    static constexpr int OkId = 1;
    static constexpr int CancelId = 2;

protected:
    // `templateUnits`: the template's size in dialog units; the window takes the larger of it and
    // the size `placement` gives.
    TemplateDialog(const QString& caption, QSize templateUnits, PlacementRule placement, QWidget* parent);

    // `control` at `at`; `id` -1 for the template's unnamed controls.
    void Place(QWidget& control, int id, Units at);
    QLabel* AddLabel(int id, const QString& text, Qt::Alignment alignment, Units at);
    // OK is the default button and ends the dialog with Accepted, Cancel with Rejected.
    QPushButton* AddButton(int id, Units at);
    // A text that can be longer than its box (a directory) reaches to the dialog's right edge
    // but for a margin; should it still not fit, the dialog is widened, within the screen.
    void ReachRightEdge(QWidget& control, int marginUnits);

    void showEvent(QShowEvent* event) override;

private:
    void PlaceOnScreen();

    PlacementRule m_placement;
    QFont m_unitsFont;
    QSize m_templateSize;
    int m_textWidth { 0 }; // the width the longest text asks of the dialog
};

}
