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
            // Past 12 characters the next one is dropped and the rest is a pattern of its own.
            { "overlong", "ABCDEFGH.TXTXYZ;*.c", { "ABCDEFGH.TXT", "YZ", "*.c" } },
            { "overlong by one", "ABCDEFGH.TXTX", { "ABCDEFGH.TXT", "" } },
            { "blanks do not count", "  ABCDEFGH.TXT  ", { "ABCDEFGH.TXT", "" } },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(SplitPatternList(c.list), c.expected);
        }
    }

}
}
