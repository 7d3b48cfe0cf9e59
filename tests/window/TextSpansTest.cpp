// The pieces of a field's text that assistive technology asks for, at every offset.
#include "window/TextSpans.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Checks SpanAt, SpanBefore and SpanAfter together: each case gives one text, offset and unit, and
// the three pieces expected around that offset. The cases include an empty text and offsets at and
// past its end.
struct SpanCase {
    const char* name;
    std::u16string_view text;
    int offset;
    TextUnit unit;
    // Start is included and end is not; equal values mean an empty piece, placed at that position.
    TextSpan at, before, after;
};

TEST(TextSpans, EveryOffsetHasItsPieceTheEndOfTheTextIncluded)
{
    // In "*.txt *.doc" offset 2 is the first letter of txt. Its word runs over the blank and the
    // marks to 8, where doc begins; the leading marks, 0 to 2, are the piece before.
    const SpanCase cases[] = {
        { "the word at the end of a year is the year", u"2026", 4, TextUnit::Word, { 0, 4 }, { 0, 0 }, { 4, 4 } },
        { "a word inside", u"2026", 1, TextUnit::Word, { 0, 4 }, { 0, 0 }, { 4, 4 } },
        { "a word takes the blanks and marks after it", u"*.txt *.doc", 2, TextUnit::Word, { 2, 8 }, { 0, 2 },
            { 8, 11 } },
        { "the last character", u"2026", 3, TextUnit::Character, { 3, 4 }, { 2, 3 }, { 4, 4 } },
        { "no character at the end", u"2026", 4, TextUnit::Character, { 4, 4 }, { 3, 4 }, { 4, 4 } },
        { "the line is the whole text", u"d:\\work", 3, TextUnit::Line, { 0, 7 }, { 0, 0 }, { 7, 7 } },
        { "an empty field", u"", 0, TextUnit::Word, { 0, 0 }, { 0, 0 }, { 0, 0 } },
        { "an offset past the end", u"12", 5, TextUnit::Word, { 0, 0 }, { 0, 0 }, { 2, 2 } },
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TextSpan at = SpanAt(c.text, c.offset, c.unit);
        const TextSpan before = SpanBefore(c.text, c.offset, c.unit);
        const TextSpan after = SpanAfter(c.text, c.offset, c.unit);
        EXPECT_EQ(std::pair(at.start, at.end), std::pair(c.at.start, c.at.end));
        EXPECT_EQ(std::pair(before.start, before.end), std::pair(c.before.start, c.before.end));
        EXPECT_EQ(std::pair(after.start, after.end), std::pair(c.after.start, c.after.end));
    }
}

}
}
