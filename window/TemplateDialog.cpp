#include "TemplateDialog.h"
#include "FocusedPushButton.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace zarvo {

TemplateDialog::TemplateDialog(const QString& caption, QSize templateUnits, PlacementRule placement, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_placement(placement)
    , m_unitsFont(DialogFont(font()))
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    setFont(DialogTextFont(m_unitsFont));
    m_templateSize
        = DialogUnitRect(QFontMetrics(m_unitsFont), 0, 0, templateUnits.width(), templateUnits.height()).size();
    PlaceOnScreen();
}

void TemplateDialog::Place(QWidget& control, int id, Units at)
{
    control.setGeometry(WholeDevicePixels(*this, DialogUnitRect(QFontMetrics(m_unitsFont), at)));
    if (id > 0)
        NameControl(control, id);
}

QLabel* TemplateDialog::AddLabel(int id, const QString& text, Qt::Alignment alignment, Units at)
{
    auto* label = new QLabel(text, this);
    // Names and paths are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    Place(*label, id, at);
    return label;
}

QPushButton* TemplateDialog::AddButton(int id, Units at)
{
    const bool ok = id == OkId;
    auto* button = new FocusedPushButton(ok ? "OK" : "Cancel", this);
    button->setDefault(ok);
    button->setAutoDefault(ok);
    connect(button, &QPushButton::clicked, this, ok ? &QDialog::accept : &QDialog::reject);
    Place(*button, id, at);
    return button;
}

void TemplateDialog::ReachRightEdge(QWidget& control, int marginUnits)
{
    const int margin = DialogUnitRect(QFontMetrics(m_unitsFont), 0, 0, marginUnits, 0).width();
    m_textWidth = std::max(m_textWidth, control.x() + control.sizeHint().width() + margin);
    PlaceOnScreen();
    control.resize(width() - margin - control.x(), control.height());
}

// No sizing border: the placement's size, or more where the machine's fonts make the template
// larger or a text asks for more, so nothing is cut.
void TemplateDialog::PlaceOnScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const QRect area = screen->geometry();
    const Placement place = m_placement(area.width(), area.height());
    const int wanted = std::max({ place.width, m_templateSize.width(), m_textWidth });
    const int width = std::min(wanted, std::max(place.width, area.width()));
    setFixedSize(width, std::max(place.height, m_templateSize.height()));
    // A widened dialog moves left as far as it needs to stay on the screen.
    move(area.x() + std::max(0, std::min(place.x, area.width() - width)), area.y() + place.y);
}

void TemplateDialog::showEvent(QShowEvent* event)
{
    PlaceOnScreen();
    QDialog::showEvent(event);
    // The first focus is drawn as one the keyboard moved: the style draws no other.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

}
