#include "PatternSplitter.h"

namespace zarvo {

std::vector<std::string> SplitPatternList(std::string_view list)
{
    list = list.substr(0, list.find('\0'));
    std::vector<std::string> patterns;
    size_t cursor = 0;
    for (;;) {
        std::string pattern;
        while (cursor < list.size() && list[cursor] != ';' && pattern.size() < MaxPatternLength) {
            if (list[cursor] != ' ')
                pattern += list[cursor];
            ++cursor;
        }
        patterns.push_back(std::move(pattern));
        // The end of the text is never stepped over: it finishes the list.
        if (cursor >= list.size())
            return patterns;
        ++cursor;
    }
}

}
