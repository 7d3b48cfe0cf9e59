#pragma once
// A DOS name mask ("*.TXT", "A?.*"), expanded to 8 + 3 characters as the old search did.
#include <array>
#include <optional>
#include <string_view>

namespace zarvo {

class DosMask {
public:
    // nullopt for a mask that matches nothing: empty, a second dot, or a drive or directory part.
    static std::optional<DosMask> Parse(std::string_view mask);
    // `shownName` is an 8.3 name as the search shows it; the comparison ignores case.
    bool Matches(std::string_view shownName) const;

private:
    using Expanded = std::array<char, 11>;
    static Expanded Expand(std::string_view name, bool wildcards);
    Expanded m_pattern {};
};

}
