#pragma once
// The list box the owner-drawn lists build on: the list operations the program uses, by index.
#include "ListOrder.h"
#include <QListWidget>
#include <string>
#include <string_view>

namespace zarvo {

class TVxListBox : public QListWidget {
    Q_OBJECT
public:
    TVxListBox(QWidget* parent, int id, ListOrder order);
    int Id() const { return m_id; }

    virtual int GetCount() const;
    // The text at `index`; empty when there is no such item.
    virtual std::string GetString(int index) const;
    // Where the text went: at the end, or in its place in a sorted list.
    virtual int AddString(std::string_view text);
    // At `index`, or at the end for -1; -1 when `index` is past the end.
    virtual int InsertString(std::string_view text, int index);
    // The items left, or -1 when there is no such item.
    virtual int DeleteString(int index);
    virtual void ClearList();
    // The selected item of a single-selection list, the caret of a multiple-selection one; -1 for none.
    virtual int GetSelIndex() const;
    // Selects `index` alone; -1 clears the selection and answers -1, as does an index past the end.
    virtual int SetSelIndex(int index);

protected:
    // Assistive technology hears the current item, not only the list, when the focus arrives.
    void focusInEvent(QFocusEvent* event) override;
    // The list, then its current item, as the focus; nothing while the list has no focus.
    void AnnounceCurrentItem();

private:
    int m_id;
    ListOrder m_order;
};

}
