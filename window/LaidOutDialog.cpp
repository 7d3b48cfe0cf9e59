/*
 * Gives derived dialogs their caption, font and two connected buttons. The buttons exist from
 * construction on, but no layout holds them until the derived class adds ButtonRow to its own,
 * which it must do before it takes its size from sizeHint.
 */
#include "LaidOutDialog.h"
#include "DialogUnits.h"
#include "FocusedPushButton.h"
#include <QHBoxLayout>

namespace zarvo {

LaidOutDialog::LaidOutDialog(const QString& caption, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_ok(new FocusedPushButton("OK", this))
    , m_cancel(new FocusedPushButton("Cancel", this))
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    setFont(DialogTextFont(DialogFont(font())));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    // An auto-default button takes over Enter while it has the focus, so Enter on Cancel rejects
    // although OK is the default.
    m_cancel->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* LaidOutDialog::ButtonRow()
{
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width and so pushes both buttons to the right.
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    return row;
}

void LaidOutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first focus is drawn as one the keyboard moved: the style draws no other.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

}
