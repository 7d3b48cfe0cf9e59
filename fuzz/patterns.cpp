// The pattern splitter and the DOS mask matcher. The input is a pattern list, then host names
// after a NUL each. The patterns are the list cut at every ';', blanks dropped; a list is
// refused exactly when one of them is longer than 12 characters. A mask still matches what it matched once a
// character other than a wildcard or the dot becomes '?'; "*.*" matches every shown name, "*"
// those without an extension, and a shown name as a mask matches itself in either case and no
// other shown name.
#include "FuzzSupport.h"
#include "catalogue/PatternSplitter.h"
#include "platform/dos/DosMask.h"
#include "platform/dos/DosNames.h"
#include <algorithm>

using namespace zarvo;

namespace {

std::string WithoutBlanks(std::string_view list)
{
    std::string text;
    for (char c : list.substr(0, list.find('\0')))
        if (c != ' ')
            text += c;
    return text;
}

void CheckSplit(std::string_view list, const std::vector<std::string>& patterns)
{
    FUZZ_REQUIRE(patterns == fuzz::Split(WithoutBlanks(list), ';', SIZE_MAX));
    bool anyOverlong = false;
    for (const std::string& pattern : patterns) {
        FUZZ_REQUIRE(pattern.find_first_of(std::string_view(" ;\0", 3)) == std::string::npos);
        anyOverlong = anyOverlong || pattern.size() > MaxPatternLength;
    }
    const auto overlong = OverlongPattern(list);
    FUZZ_REQUIRE(overlong.has_value() == anyOverlong);
    FUZZ_REQUIRE(!overlong || overlong->size() > MaxPatternLength);
}

void CheckMask(const std::string& pattern, const std::vector<std::string>& shown)
{
    const auto mask = DosMask::Parse(pattern);
    if (!mask)
        return;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '.' || pattern[i] == '*')
            continue;
        std::string wider = pattern;
        wider[i] = '?';
        const auto widerMask = DosMask::Parse(wider);
        FUZZ_REQUIRE(widerMask.has_value());
        for (const std::string& name : shown)
            FUZZ_REQUIRE(!mask->Matches(name) || widerMask->Matches(name));
    }
}

void CheckShownNames(const std::vector<std::string>& shown)
{
    const auto all = DosMask::Parse("*.*");
    const auto bare = DosMask::Parse("*");
    for (const std::string& name : shown) {
        FUZZ_REQUIRE(all->Matches(name));
        FUZZ_REQUIRE(bare->Matches(name) == (name.find('.') == std::string::npos));
        const auto itself = DosMask::Parse(name);
        FUZZ_REQUIRE(itself.has_value());
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        FUZZ_REQUIRE(itself->Matches(lower));
        FUZZ_REQUIRE(DosMask::Parse(lower)->Matches(name));
        for (const std::string& other : shown)
            FUZZ_REQUIRE(itself->Matches(other) == (other == name));
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto pieces = fuzz::Split(fuzz::Text(data, size), '\0', 16);
    const std::string& list = pieces.front();
    std::vector<std::string> shown;
    for (size_t i = 1; i < pieces.size(); ++i)
        if (!pieces[i].empty())
            shown.push_back(ShownDosName(pieces[i]));

    const auto patterns = SplitPatternList(list);
    CheckSplit(list, patterns);
    for (const std::string& pattern : patterns)
        CheckMask(pattern, shown);
    CheckShownNames(shown);
    return 0;
}
