/*
 * Draws list rows in two steps: paint has the subclass's Describe turn a row into an
 * OwnerDrawnItem, then passes that value to PaintOwnerDrawnItem. The subclasses differ in the item
 * function they call and in what they ask their callbacks while describing. Pictures and colours
 * are held by reference, so they must outlive the delegate.
 */
#include "OwnerDrawnDelegates.h"
#include "QtText.h"
#include <QPainter>

namespace zarvo {

// The pictures need 16 pixels; a smaller font would cut them.
constexpr int LeastItemHeight = 16;

OwnerDrawnDelegate::OwnerDrawnDelegate(const ItemPictures& pictures, const SystemColours& colours, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pictures(pictures)
    , m_colours(colours)
{
}

void OwnerDrawnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ItemSelection selection
        = option.state & QStyle::State_Selected ? ItemSelection::Selected : ItemSelection::NotSelected;
    // Describe gets the size alone because item boxes are local to the row; the row's position
    // enters when painting.
    const OwnerDrawnItem item
        = Describe(index, selection, { option.rect.width(), option.rect.height() }, option.fontMetrics);
    PaintOwnerDrawnItem(*painter, option.rect, item, m_pictures, m_colours, option.font);
    // Drawn last, so that the item's background fill cannot cover it.
    if (option.state & QStyle::State_HasFocus)
        PaintFocusRectangle(*painter, option.rect, TextColour(m_colours, selection));
}

QSize OwnerDrawnDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A font 13 pixels high gives 16, one 20 high gives 20.
    return { option.rect.width(), std::max(option.fontMetrics.height(), LeastItemHeight) };
}

std::string OwnerDrawnDelegate::TextOf(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().toStdString();
}

FileItemDelegate::FileItemDelegate(const ItemPictures& pictures, const SystemColours& colours,
    std::function<std::optional<WideColumns>()> longNames, QObject* parent)
    : OwnerDrawnDelegate(pictures, colours, parent)
    , m_longNames(std::move(longNames))
{
}

OwnerDrawnItem FileItemDelegate::Describe(
    const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics& metrics) const
{
    // Capturing the metrics by reference is enough: the item functions measure during the call and
    // keep no copy.
    const TextWidth width = [&metrics](std::string_view text) { return metrics.horizontalAdvance(QtText(text)); };
    // Asked anew for each row described, so a change of list mode needs no new delegate.
    if (const std::optional<WideColumns> widest = m_longNames())
        return LongNameListItem(TextOf(index), selection, size, *widest, width);
    return FileListItem(TextOf(index), selection, size, width);
}

OwnerDrawnItem DriveItemDelegate::Describe(
    const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics&) const
{
    return DriveListItem(TextOf(index), selection, size);
}

DirectoryItemDelegate::DirectoryItemDelegate(
    const ItemPictures& pictures, const SystemColours& colours, std::function<int()> currentItem, QObject* parent)
    : OwnerDrawnDelegate(pictures, colours, parent)
    , m_currentItem(std::move(currentItem))
{
}

OwnerDrawnItem DirectoryItemDelegate::Describe(
    const QModelIndex& index, ItemSelection selection, ItemSize size, const QFontMetrics&) const
{
    // A row without this role gives 0, hence no indentation.
    const int level = index.data(DirectoryLevelRole).toInt();
    return DirectoryListItem(TextOf(index), level, PlaceOf(index.row(), m_currentItem()), selection, size);
}

}
