#pragma once
// The directory list: each directory indented by its level, with an open folder above and at
// the current directory and closed ones below it.
#include "ItemPainter.h"
#include "TVxListBox.h"

namespace zarvo {

class TDrawDirLB final : public TVxListBox {
    Q_OBJECT
public:
    TDrawDirLB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours);

    // The indentation of item `index` (0 for the root, 4 pixels a level).
    void SetLevel(int index, int level);
    int Level(int index) const;
    // The current directory's item; the drawing reads it.
    void SetCurrentDirectoryItem(int index);
    int CurrentDirectoryItem() const { return m_currentItem; }

signals:
    // An item's default accessible action (its only one, which selects it away from the caret):
    // as a double click on it.
    void itemActionRequested();

private:
    ItemPictures m_pictures;
    int m_currentItem = 0;
};

}
