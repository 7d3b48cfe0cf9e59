#include "DosMask.h"

namespace zarvo {

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Fills one part (name or extension) of the expanded form; a '*' fills the rest of the part
// with '?' and whatever follows it in that part is ignored, as are characters beyond its width.
void FillPart(char* part, size_t width, std::string_view text, bool wildcards)
{
    for (size_t i = 0; i < text.size() && i < width; ++i) {
        if (wildcards && text[i] == '*') {
            for (size_t j = i; j < width; ++j)
                part[j] = '?';
            return;
        }
        part[i] = Upper(text[i]);
    }
}

}

DosMask::Expanded DosMask::Expand(std::string_view name, bool wildcards)
{
    Expanded expanded;
    expanded.fill(' ');
    size_t dot = name.find('.');
    FillPart(expanded.data(), 8, name.substr(0, dot), wildcards);
    if (dot != std::string_view::npos)
        FillPart(expanded.data() + 8, 3, name.substr(dot + 1), wildcards);
    return expanded;
}

std::optional<DosMask> DosMask::Parse(std::string_view mask)
{
    if (mask.empty() || mask.find_first_of(":\\/") != std::string_view::npos)
        return std::nullopt;
    size_t dot = mask.find('.');
    if (dot != std::string_view::npos && mask.find('.', dot + 1) != std::string_view::npos)
        return std::nullopt;
    DosMask parsed;
    parsed.m_pattern = Expand(mask, true);
    return parsed;
}

bool DosMask::Matches(std::string_view shownName) const
{
    Expanded name = Expand(shownName, false);
    for (size_t i = 0; i < name.size(); ++i)
        if (m_pattern[i] != '?' && m_pattern[i] != name[i])
            return false;
    return true;
}

}
