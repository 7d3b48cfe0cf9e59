/*
 * Cuts the pattern list at each semicolon and finds the first piece that is too long, measured
 * after its blanks are gone.
 */
#include "PatternSplitter.h"
#include <algorithm>

namespace zarvo {

std::vector<std::string> SplitPatternList(std::string_view list)
{
    list = list.substr(0, list.find('\0'));
    // Starting with one empty pattern keeps back() valid; "*.c; *.h;" gives "*.c", "*.h" and an
    // empty one.
    std::vector<std::string> patterns(1);
    for (char c : list) {
        if (c == ';')
            patterns.emplace_back();
        else if (c != ' ')
            patterns.back() += c;
    }
    return patterns;
}

std::optional<std::string> OverlongPattern(std::string_view list)
{
    const auto patterns = SplitPatternList(list);
    auto overlong = std::find_if(
        patterns.begin(), patterns.end(), [](const std::string& pattern) { return pattern.size() > MaxPatternLength; });
    if (overlong == patterns.end())
        return std::nullopt;
    return *overlong;
}

}
