#include "TDrawDirLB.h"
#include "OwnerDrawnDelegates.h"

namespace zarvo {

TDrawDirLB::TDrawDirLB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours)
    : TVxListBox(parent, id, ListOrder::Sorted)
    , m_pictures(module)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new DirectoryItemDelegate(m_pictures, colours, [this] { return m_currentItem; }, this));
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
