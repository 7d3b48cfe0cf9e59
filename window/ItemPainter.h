#pragma once
// Paints an owner-drawn item as its value says: the background, the picture cell with its key
// colour shown as that background, the texts in their boxes; and the focus rectangle.
#include "OwnerDrawnItem.h"
#include "SystemColours.h"
#include "resources/ResourceModule.h"
#include <QFont>
#include <QImage>
#include <QRect>
#include <map>
#include <string>

class QPainter;

namespace zarvo {

// The module's pictures, decoded once for the control that draws them.
class ItemPictures {
public:
    explicit ItemPictures(const ResourceModule& module);
    // A null image when the module has no such picture: the item is drawn without it.
    const QImage& Picture(std::string_view name) const;

private:
    std::map<std::string, QImage, std::less<>> m_pictures;
};

QRect ToRect(const ItemBox& box, QPoint origin);
// The background and the text colour of a list item in its selection state.
QColor BackgroundColour(const SystemColours& colours, ItemSelection selection);
QColor TextColour(const SystemColours& colours, ItemSelection selection);

void PaintOwnerDrawnItem(QPainter& painter, const QRect& itemRect, const OwnerDrawnItem& item,
    const ItemPictures& pictures, const SystemColours& colours, const QFont& font);
// A dotted rectangle just inside the item's edges.
void PaintFocusRectangle(QPainter& painter, const QRect& itemRect, QColor colour);

}
