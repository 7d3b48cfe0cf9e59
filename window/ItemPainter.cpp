/*
 * Draws a list item from its description in three steps: background, picture cell, texts.
 * ItemPictures decodes the pictures up front and lends them by reference; each paint works on its
 * own copy, in which the key colour can be replaced. Boxes are relative to the item and are moved
 * to its top left corner by ToRect.
 */
#include "ItemPainter.h"
#include "ModuleImages.h"
#include "resources/PictureNames.h"
#include <QPainter>

namespace zarvo {

ItemPictures::ItemPictures(const ResourceModule& module)
{
    for (std::string_view name : resources::PictureNames)
        m_pictures.emplace(std::string(name), ModulePicture(module, name));
}

const QImage& ItemPictures::Picture(std::string_view name) const
{
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const QImage none;
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? none : found->second;
}

QRect ToRect(const ItemBox& box, QPoint origin)
{
    // A box's right and bottom lie just outside it: left 2 and right 18 make a width of 16.
    return QRect(origin + QPoint(box.left, box.top), QSize(box.right - box.left, box.bottom - box.top));
}

QColor BackgroundColour(const SystemColours& colours, ItemSelection selection)
{
    return selection == ItemSelection::Selected ? colours.highlight : colours.window;
}

QColor TextColour(const SystemColours& colours, ItemSelection selection)
{
    return selection == ItemSelection::Selected ? colours.highlightText : colours.windowText;
}

namespace {

void PaintCell(QPainter& painter, QPoint origin, const PictureCell& cell, QImage picture)
{
    const QRect target = ToRect(cell.box, origin);
    if (picture.isNull() || target.isEmpty())
        return;
    const QRect source(
        cell.sourceX, CellTopRow(picture.height(), cell.sourceY, target.height()), target.width(), target.height());
    // Rows or columns beyond the bitmap are left as they are (the background).
    const QRect inside = source.intersected(picture.rect());
    if (inside.isEmpty())
        return;
    // What was cut off at the left or top moves the target by as much: if the source starts at
    // column -2, inside starts at 0 and is drawn 2 pixels further right.
    painter.drawImage(inside.topLeft() - source.topLeft() + target.topLeft(), picture, inside);
}

Qt::Alignment AlignmentOf(const ItemText& text)
{
    const Qt::Alignment horizontal = text.alignment == TextAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
    return horizontal | (text.rows == TextRows::Centred ? Qt::AlignVCenter : Qt::AlignTop);
}

}

void PaintOwnerDrawnItem(QPainter& painter, const QRect& itemRect, const OwnerDrawnItem& item,
    const ItemPictures& pictures, const SystemColours& colours, const QFont& font)
{
    painter.save();
    const QPoint origin = itemRect.topLeft();
    // A copy, so that replacing the key entry leaves the stored picture as it is for items in
    // another selection state.
    QImage picture = pictures.Picture(item.cell.picture);
    if (item.background == ItemBackground::FilledWithKeyReplaced) {
        const QColor background = BackgroundColour(colours, item.selection);
        painter.fillRect(itemRect, background);
        // The key entry gets the very colour just filled in, so those pixels merge with the
        // background.
        picture = WithColourEntry(std::move(picture), PictureKeyEntry, background);
    }
    PaintCell(painter, origin, item.cell, std::move(picture));
    painter.setFont(font);
    painter.setPen(TextColour(colours, item.selection));
    for (const ItemText& text : item.texts) {
        const QRect box = ToRect(text.box, origin);
        if (box.isEmpty())
            continue;
        // Parts longer than their column are cut at its edge.
        painter.setClipRect(box);
        QString shown = QString::fromStdString(text.text);
        // Elided text is measured with the painter's font, so the font must be set before this
        // loop.
        if (text.elision == TextElision::Middle)
            shown = painter.fontMetrics().elidedText(shown, Qt::ElideMiddle, box.width());
        painter.drawText(box, AlignmentOf(text) | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

void PaintFocusRectangle(QPainter& painter, const QRect& itemRect, QColor colour)
{
    painter.save();
    QPen pen(colour, 1);
    pen.setDashPattern({ 1, 1 }); // every other pixel, as focus rectangles are dotted
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A pen one pixel wide draws a rectangle one pixel larger than its size each way: for an item
    // 100 wide, 99 is passed and columns 0 to 99 are covered.
    painter.drawRect(itemRect.adjusted(0, 0, -1, -1));
    painter.restore();
}

}
