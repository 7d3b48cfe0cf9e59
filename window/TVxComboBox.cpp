/*
 * Offers index-based operations on a drop-down list, checking indexes before they reach the
 * toolkit. Adding a text works out its position from the list's order, then takes the same path as
 * inserting at a given index.
 */
#include "TVxComboBox.h"
#include "QtText.h"
#include "base/AsciiCase.h"

namespace zarvo {

namespace {

// An empty `start` matches every text.
bool BeginsWith(std::string_view text, std::string_view start)
{
    if (start.size() > text.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (LowerAsciiChar(text[i]) != LowerAsciiChar(start[i]))
            return false;
    return true;
}

}

TVxComboBox::TVxComboBox(QWidget* parent, int id, ListOrder order)
    : QComboBox(parent)
    , m_id(id)
    , m_order(order)
{
}

int TVxComboBox::GetCount() const
{
    return count();
}

std::string TVxComboBox::GetString(int index) const
{
    return index >= 0 && index < count() ? itemText(index).toStdString() : std::string();
}

int TVxComboBox::AddString(std::string_view text)
{
    return InsertString(text, AddedPosition(m_order, count(), text, [this](int index) { return GetString(index); }));
}

int TVxComboBox::InsertString(std::string_view text, int index)
{
    // The position may differ from the index passed in, and a negative one refuses the insertion;
    // callers should use the returned value.
    index = InsertionPosition(index, count());
    if (index < 0)
        return -1;
    insertItem(index, QtText(text));
    return index;
}

int TVxComboBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    removeItem(index);
    return count();
}

void TVxComboBox::ClearList()
{
    clear();
}

int TVxComboBox::GetSelIndex() const
{
    return currentIndex();
}

int TVxComboBox::SetSelIndex(int index)
{
    if (index < 0 || index >= count()) {
        // Every index out of range clears the selection, not only -1.
        setCurrentIndex(-1);
        return -1;
    }
    setCurrentIndex(index);
    return index;
}

int TVxComboBox::SetSelString(std::string_view text, int startIndex)
{
    const int n = count();
    if (n == 0)
        return -1;
    // The search wraps and tries the start item last: with 5 items and start 3 it looks at 4, 0,
    // 1, 2, 3. For start 4, `first` is 5 and the remainder brings it back to 0.
    const int first = startIndex < 0 || startIndex >= n ? 0 : startIndex + 1;
    for (int step = 0; step < n; ++step) {
        const int index = (first + step) % n;
        if (BeginsWith(GetString(index), text)) {
            setCurrentIndex(index);
            return index;
        }
    }
    return -1;
}

}
