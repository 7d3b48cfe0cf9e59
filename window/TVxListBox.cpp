/*
 * Offers index-based operations on a list widget, with additions sharing one insertion path and
 * selection reads depending on the selection mode. When the focus arrives it also reports the
 * current row to assistive technology.
 */
#include "TVxListBox.h"
#include "QtText.h"
#include <QAccessible>

namespace zarvo {

TVxListBox::TVxListBox(QWidget* parent, int id, ListOrder order)
    : QListWidget(parent)
    , m_id(id)
    , m_order(order)
{
    // The view then takes one item's size for all rows, so a delegate must not vary it.
    setUniformItemSizes(true);
    // Keeps the width left for the rows the same whether or not the items overflow.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int TVxListBox::GetCount() const
{
    return count();
}

std::string TVxListBox::GetString(int index) const
{
    const QListWidgetItem* found = item(index);
    return found ? found->text().toStdString() : std::string();
}

int TVxListBox::AddString(std::string_view text)
{
    return InsertString(text, AddedPosition(m_order, count(), text, [this](int index) { return GetString(index); }));
}

int TVxListBox::InsertString(std::string_view text, int index)
{
    index = InsertionPosition(index, count());
    if (index < 0)
        return -1;
    insertItem(index, QtText(text));
    return index;
}

int TVxListBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    // takeItem hands the item over to the caller, so without the delete it would leak.
    delete takeItem(index);
    return count();
}

void TVxListBox::ClearList()
{
    clear();
}

int TVxListBox::GetSelIndex() const
{
    if (selectionMode() != QAbstractItemView::SingleSelection)
        return currentRow();
    // The selected item, which assistive technology can select away from the caret.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int TVxListBox::SetSelIndex(int index)
{
    if (index < 0 || index >= count()) {
        // The caret stays where it was, so a multiple-selection list still answers its row from
        // GetSelIndex afterwards.
        clearSelection();
        return -1;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return index;
}

void TVxListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // After the list's own focus event, which the toolkit sends once this returns.
    QMetaObject::invokeMethod(
        this, [this] { AnnounceCurrentItem(); }, Qt::QueuedConnection);
}

void TVxListBox::AnnounceCurrentItem()
{
    // Tested when the queued call runs, since the focus may have moved on or the list been emptied
    // in the meantime.
    if (!QAccessible::isActive() || !hasFocus() || currentRow() < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

}
