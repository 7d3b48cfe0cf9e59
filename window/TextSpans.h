#pragma once
// The pieces of a one-line field's text that assistive technology asks for by offset: the
// character, the word or the whole line at, before or after an offset. Worked out here, without
// the toolkit, so that every offset, the end of the text included, has an answer.
#include <string_view>

namespace zarvo {

enum class TextUnit { Character, Word, Line };

// Characters [start, end) of the text; empty (start == end) where there is nothing.
struct TextSpan {
    int start { 0 };
    int end { 0 };
    bool operator==(const TextSpan&) const = default;
};

// The unit that holds `offset`. A word is a run of letters and digits with the spaces and
// punctuation after it; at the end of the text the word is the last one and the character is
// empty. An offset outside the text gives an empty span.
TextSpan SpanAt(std::u16string_view text, int offset, TextUnit unit);
// The unit just before the one at `offset`, and the one just after it.
TextSpan SpanBefore(std::u16string_view text, int offset, TextUnit unit);
TextSpan SpanAfter(std::u16string_view text, int offset, TextUnit unit);

}
