#include "TDrawDirLB.h"
#include "OwnerDrawnDelegates.h"

namespace zarvo {

TDrawDirLB::TDrawDirLB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours)
    : TVxListBox(parent, id, ListOrder::Sorted)
    , m_pictures(module)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new DirectoryItemDelegate(
        m_pictures, colours, [this] { return m_currentItem; }, this));
    // The keyboard, the mouse and the program move the caret with the selection; only assistive
    // technology's action on an item selects it alone. Looked at once the change is complete
    // (the caret follows the selection), and entering refills the list.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const int selected = GetSelIndex();
                if (selected >= 0 && selected != currentRow())
                    emit itemActionRequested();
            },
            Qt::QueuedConnection);
    });
}

void TDrawDirLB::SetLevel(int index, int level)
{
    if (QListWidgetItem* found = item(index))
        found->setData(DirectoryLevelRole, level);
}

int TDrawDirLB::Level(int index) const
{
    const QListWidgetItem* found = item(index);
    return found ? found->data(DirectoryLevelRole).toInt() : 0;
}

void TDrawDirLB::SetCurrentDirectoryItem(int index)
{
    m_currentItem = index;
    viewport()->update();
}

}
