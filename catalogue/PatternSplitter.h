#pragma once
// Splits the ';'-separated pattern list into the masks the scan searches, in order.
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The length of an 8.3 name mask: collecting stops there and the next character is dropped.
constexpr size_t MaxPatternLength = 12;

// Blanks are dropped wherever they stand; empty patterns are kept (they match nothing).
std::vector<std::string> SplitPatternList(std::string_view list);

}
