#pragma once
// The combo box the drive list builds on: the list operations the program uses on a drop-down
// list, and selecting by the start of a text.
#include "ListOrder.h"
#include <QComboBox>
#include <string>
#include <string_view>

namespace zarvo {

class TVxComboBox : public QComboBox {
    Q_OBJECT
public:
    TVxComboBox(QWidget* parent, int id, ListOrder order);
    int Id() const { return m_id; }

    virtual int GetCount() const;
    virtual std::string GetString(int index) const;
    virtual int AddString(std::string_view text);
    virtual int InsertString(std::string_view text, int index);
    virtual int DeleteString(int index);
    virtual void ClearList();
    virtual int GetSelIndex() const;
    virtual int SetSelIndex(int index);
    // Selects the first item after `startIndex` whose text begins with `text` (without case),
    // going on from the first item; -1 starts at the first. The selected index, or -1 for none
    // (the selection is left as it was).
    virtual int SetSelString(std::string_view text, int startIndex);

private:
    int m_id;
    ListOrder m_order;
};

}
