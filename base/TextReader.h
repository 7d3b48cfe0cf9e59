#pragma once
// Reads a text file the way the old text streams did: CR LF and LF both end a line.
#include "Result.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// Why no number could be read.
enum class NumberFault {
    NoDigit, // no digit stands there: the text is left as it was
    OutOfRange, // the digits are taken, but their value does not fit
};

class TextReader {
public:
    explicit TextReader(std::string_view bytes); // CR LF is read as LF

    bool AtEnd() const { return m_position >= m_text.size(); }
    // Up to `maxChars` characters, stopping before `delimiter` (not taken) or the end.
    std::string ReadUntil(char delimiter, size_t maxChars);
    // Steps over one character; false at the end.
    bool SkipChar();
    // Leading white space skipped, then an optional sign and decimal digits.
    Result<int16_t, NumberFault> ReadInt16();
    Result<uint16_t, NumberFault> ReadUInt16();

private:
    Result<long, NumberFault> ReadDecimal(bool allowSign, long min, long max);
    std::string m_text;
    size_t m_position { 0 };
};

}
