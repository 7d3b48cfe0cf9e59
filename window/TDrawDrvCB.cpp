/*
 * Paints a closed drop-down field with the same pictures and colours that its item delegate gets
 * for the open list. The colours are kept by reference, so the object handed to the constructor
 * must outlive the control.
 */
#include "TDrawDrvCB.h"
#include "OwnerDrawnDelegates.h"
#include <QProxyStyle>
#include <QStylePainter>

namespace zarvo {

namespace {

class DropBelowStyle final : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* answer) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

}

TDrawDrvCB::TDrawDrvCB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours)
    : TVxComboBox(parent, id, ListOrder::Sorted)
    , m_pictures(module)
    , m_colours(colours)
{
    setItemDelegate(new DriveItemDelegate(m_pictures, colours, this));
    auto* style = new DropBelowStyle;
    // A widget does not take ownership of a style set on it; this parent link is what frees the
    // style along with the control.
    style->setParent(this);
    setStyle(style);
}

// The frame and the arrow as the style draws them; the field as the drive's item, shown as
// selected while the list has the focus.
void TDrawDrvCB::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The item code below paints the text and picture, so the style is given neither.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing selected the field stays an empty frame, without even a focus rectangle.
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const ItemSelection selection = hasFocus() ? ItemSelection::Selected : ItemSelection::NotSelected;
    const OwnerDrawnItem item
        = DriveListItem(currentText().toStdString(), selection, { field.width(), field.height() });
    PaintOwnerDrawnItem(painter, field, item, m_pictures, m_colours, font());
    if (hasFocus())
        PaintFocusRectangle(painter, field, TextColour(m_colours, selection));
}

}
