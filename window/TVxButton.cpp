#include "TVxButton.h"
#include <QAccessible>
#include <QPainter>

namespace zarvo {

TVxButton::TVxButton(
    QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours, int16_t& stampPM)
    : QAbstractButton(parent)
    , m_id(id)
    , m_pictures(module)
    , m_colours(colours)
    , m_stampPM(stampPM)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("AM/PM");
    // Connected first, so that whoever hears the click sees the flag already toggled.
    connect(this, &QAbstractButton::clicked, this, &TVxButton::Toggle);
    DescribeState();
}

QSize TVxButton::sizeHint() const
{
    return { 24, 20 }; // one cell of the picture
}

void TVxButton::StampPMChanged()
{
    DescribeState();
    update();
}

void TVxButton::Toggle()
{
    m_stampPM = ToggledAmPm(m_stampPM);
    StampPMChanged();
}

// Assistive technology reads the half as the description and as the checked state (PM).
void TVxButton::DescribeState()
{
    const QString half = m_stampPM != 0 ? "PM" : "AM";
    if (accessibleDescription() == half)
        return;
    setAccessibleDescription(half);
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent changed(this, checked);
    QAccessible::updateAccessibility(&changed);
}

void TVxButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ButtonPress press = isDown() ? ButtonPress::Pressed : ButtonPress::Released;
    const OwnerDrawnItem item = ClockButtonItem(m_stampPM, press, { width(), height() });
    PaintOwnerDrawnItem(painter, rect(), item, m_pictures, m_colours, font());
    // Inside the picture's own border, where the dots show against the face.
    if (hasFocus())
        PaintFocusRectangle(painter, rect().adjusted(3, 3, -3, -3), m_colours.windowText);
}

}
