#pragma once
// Reads a text file the way the old text streams did: CR LF and LF both end a line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

class TextReader {
public:
    explicit TextReader(std::string_view bytes); // CR LF is read as LF

    bool AtEnd() const { return m_position >= m_text.size(); }
    // Up to `maxChars` characters, stopping before `delimiter` (not taken) or the end.
    std::string ReadUntil(char delimiter, size_t maxChars);
    // Steps over one character; false at the end.
    bool SkipChar();
    // Leading white space skipped, then an optional sign and decimal digits; nullopt when no
    // digit stands there or the value does not fit.
    std::optional<int16_t> ReadInt16();
    std::optional<uint16_t> ReadUInt16();

private:
    std::optional<long> ReadDecimal(bool allowSign, long min, long max);
    std::string m_text;
    size_t m_position { 0 };
};

}
