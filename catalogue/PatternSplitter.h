#pragma once
// Splits the ';'-separated pattern list into the masks the scan searches, in order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The length of an 8.3 name mask; a longer pattern is refused, never cut into others.
constexpr size_t MaxPatternLength = 12;

// Blanks are dropped wherever they stand; empty patterns are kept (they match nothing).
std::vector<std::string> SplitPatternList(std::string_view list);

// The first pattern of the list longer than MaxPatternLength, blanks dropped; nullopt when
// every pattern fits. A list holding one lists nothing.
std::optional<std::string> OverlongPattern(std::string_view list);

}
