/*
 * Checks how a typed list of file patterns is split at semicolons and how a pattern too long for a
 * DOS name is found. SplitPatternList returns the patterns without judging their length, and
 * OverlongPattern reads the same kind of list and names the first that exceeds 12 characters.
 */
#include "catalogue/PatternSplitter.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(SplitPatternList, FollowsTheCollectingRule)
{
    struct Case {
        const char* name;
        const char* list;
        std::vector<std::string> expected;
    };
    // There is one more pattern than there are semicolons, empty ones included: ";;" gives three
    // and the empty text one. Blanks vanish even inside a pattern.
    const Case cases[] = {
        { "single", "*.*", { "*.*" } },
        { "two", "*.EXE;*.COM", { "*.EXE", "*.COM" } },
        { "blanks anywhere", " *.txt ; *.doc ", { "*.txt", "*.doc" } },
        { "blank inside", "*. t xt", { "*.txt" } },
        { "empty text", "", { "" } },
        { "only separators", ";;", { "", "", "" } },
        { "trailing separator", "*.txt;", { "*.txt", "" } },
        { "comma belongs to the pattern", "*.c,*.h", { "*.c,*.h" } },
        { "twelve at the end", "*.c;ABCDEFGH.TXT", { "*.c", "ABCDEFGH.TXT" } },
        { "twelve then separator", "ABCDEFGH.TXT;*.c", { "ABCDEFGH.TXT", "*.c" } },
        // A pattern past 12 characters stays whole (OverlongPattern refuses it), never cut
        // into patterns of its own.
        { "overlong", "ABCDEFGH.TXTXYZ;*.c", { "ABCDEFGH.TXTXYZ", "*.c" } },
        { "blanks do not count", "  ABCDEFGH.TXT  ", { "ABCDEFGH.TXT" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitPatternList(c.list), c.expected);
    }
}

TEST(OverlongPattern, NamesTheFirstPatternPastTwelveCharacters)
{
    struct Case {
        const char* name;
        const char* list;
        std::optional<std::string> refused;
    };
    // The limit is 8 + 1 + 3 = 12 characters, counted after the blanks are taken out:
    // "ABCDEFGH.TXT" fits, one more X is refused. No value means that no pattern is too long,
    // which holds for the empty list too.
    const Case cases[] = {
        { "holiday pictures", "holiday-pics-*.*", "holiday-pics-*.*" },
        { "by one", "ABCDEFGH.TXTX", "ABCDEFGH.TXTX" },
        { "twelve fits", "*.c;ABCDEFGH.TXT", std::nullopt },
        { "blanks do not count", "  ABCDEFGH.TXT  ", std::nullopt },
        { "named without its blanks", "*.c; Long File Name.txt ;*.h", "LongFileName.txt" },
        { "the first of two", "*.c;aaaaaaaaaaaaa;bbbbbbbbbbbbb", "aaaaaaaaaaaaa" },
        { "empty list", "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OverlongPattern(c.list), c.refused);
    }
}

}
}
