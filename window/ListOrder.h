#pragma once
// Whether a list keeps the order texts are added in or places each added text in order.
#include <string_view>

namespace zarvo {

enum class ListOrder { AsAdded, Sorted };

// The order of a sorted list: letters compared without case, as DOS names are.
bool ComesBefore(std::string_view a, std::string_view b);

}
