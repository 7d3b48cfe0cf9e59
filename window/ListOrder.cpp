/*
 * Compares two texts byte by byte without ASCII case; equal texts give false, so AddedPosition
 * puts a duplicate after its equals.
 */
#include "ListOrder.h"
#include "base/AsciiCase.h"
#include <algorithm>

namespace zarvo {

bool ComesBefore(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Unsigned, so that bytes from 128 up sort after ASCII even where char is signed.
        return static_cast<unsigned char>(LowerAsciiChar(x)) < static_cast<unsigned char>(LowerAsciiChar(y));
    });
}

}
