#pragma once
// Whether a list keeps the order texts are added in or places each added text in order.
#include <string_view>

namespace zarvo {

enum class ListOrder { AsAdded, Sorted };

// The order of a sorted list: letters compared without case, as DOS names are.
bool ComesBefore(std::string_view a, std::string_view b);

// Where an added text goes in a list of `count` items whose texts `textAt` gives: at the end, or
// in its place in a sorted list.
template <typename TextAt> int AddedPosition(ListOrder order, int count, std::string_view text, const TextAt& textAt)
{
    if (order == ListOrder::AsAdded)
        return count;
    int index = 0;
    while (index < count && !ComesBefore(text, textAt(index)))
        ++index;
    return index;
}

// The position an insertion at `index` means (-1: the end); -1 when it lies past the end.
inline int InsertionPosition(int index, int count)
{
    if (index == -1)
        return count;
    return index < 0 || index > count ? -1 : index;
}

}
