#pragma once
// Dialog 2006, the copy and move progress: the state word, the source and the destination of the
// file at hand inside a black frame, the gauge below them and Cancel. It steps the engine from a
// zero-period timer inside its own modal loop, so that it repaints and Cancel takes effect between
// any two steps, within a large file too. Its questions are message boxes owned by it.
#include "QtMessageBoxes.h"
#include "fileops/CopyDialog.h"
#include "messages/Messages.h"
#include "messages/ResourceStrings.h"
#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;
class QPushButton;

namespace zarvo {

class TGauge;

class QtCopyDialog final : public QDialog, public CopyDialog, public CopyProgressView {
    Q_OBJECT
public:
    // The dialog stands at the template's place from the parent's top left corner.
    QtCopyDialog(const ResourceStrings& strings, QWidget* parent);

    CopyQuestions& Questions() override { return m_questions; }
    CopyProgressView& View() override { return *this; }
    CopyState Run(CopyEngine& engine) override;

    void SetField(CopyField field, std::string_view text) override;
    void SetGauge(int percent) override;

    QLabel& Field(CopyField field) const { return *m_fields[static_cast<size_t>(field)]; }
    TGauge& Gauge() const { return *m_gauge; }
    QPushButton& CancelButton() const { return *m_cancel; }

private:
    void LayOut();
    void PlaceOverParent();
    void Step();

    QtMessageBoxes m_boxes;
    QtMessageBoxes m_replacementBoxes;
    Messages m_messages;
    MessageCopyQuestions m_questions;
    QTimer m_stepTimer;
    QPoint m_offset; // from the parent's top left corner
    CopyEngine* m_engine { nullptr };
    std::array<QLabel*, 3> m_fields {};
    TGauge* m_gauge { nullptr };
    QPushButton* m_cancel { nullptr };
};

}
