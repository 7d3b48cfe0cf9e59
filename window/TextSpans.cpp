/*
 * Splits text into words at each point where a word character follows a non-word one. SpanAt
 * checks the offset and picks the unit; SpanBefore and SpanAfter call it first for the current
 * span, then for an offset just past that span's edge.
 */
#include "TextSpans.h"

namespace zarvo {

namespace {

bool IsWordCharacter(char16_t c)
{
    // Beyond ASCII every character counts as a letter: the fields hold names and numbers.
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c > 0x7f || c == u'_';
}

int Length(std::u16string_view text)
{
    return static_cast<int>(text.size());
}

bool WordStartsAt(std::u16string_view text, int position)
{
    if (position <= 0)
        return true;
    return IsWordCharacter(text[static_cast<size_t>(position)])
        && !IsWordCharacter(text[static_cast<size_t>(position - 1)]);
}

// In "ab, cd", offset 3 walks back to 0 and on to 4, giving { 0, 4 }.
TextSpan WordAt(std::u16string_view text, int offset)
{
    const int length = Length(text);
    if (length == 0)
        return {};
    // The end of the text belongs to the last word; this also keeps the index inside the text.
    int start = offset == length ? length - 1 : offset;
    while (start > 0 && !WordStartsAt(text, start))
        --start;
    int end = start + 1;
    while (end < length && !WordStartsAt(text, end))
        ++end;
    return { start, end };
}

}

TextSpan SpanAt(std::u16string_view text, int offset, TextUnit unit)
{
    const int length = Length(text);
    if (offset < 0 || offset > length)
        return {};
    switch (unit) {
    case TextUnit::Character:
        return offset == length ? TextSpan { length, length } : TextSpan { offset, offset + 1 };
    case TextUnit::Word:
        return WordAt(text, offset);
    case TextUnit::Line:
        return { 0, length };
    }
    return {};
}

TextSpan SpanBefore(std::u16string_view text, int offset, TextUnit unit)
{
    const TextSpan at = SpanAt(text, offset, unit);
    // Also catches an offset outside the text, whose empty span starts at 0.
    if (at.start == 0)
        return {};
    return SpanAt(text, at.start - 1, unit);
}

TextSpan SpanAfter(std::u16string_view text, int offset, TextUnit unit)
{
    const TextSpan at = SpanAt(text, offset, unit);
    // The second test catches an offset outside the text, whose span is { 0, 0 }.
    if (at.end >= Length(text) || at.end == at.start)
        return { Length(text), Length(text) };
    return SpanAt(text, at.end, unit);
}

}
