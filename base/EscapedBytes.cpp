/*
 * Writes bytes as one field without blanks and reads such a field back. The writer escapes with
 * lower-case digits, while the reader takes either case and passes unescaped bytes through as they
 * are.
 */
#include "EscapedBytes.h"

namespace zarvo {

namespace {

constexpr char Hex[] = "0123456789abcdef";

bool NeedsEscape(unsigned char c)
{
    return c <= ' ' || c == 0x7f || c == '\\';
}

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

}

void AppendEscaped(std::string& text, std::string_view bytes)
{
    for (char c : bytes) {
        // Unsigned, so that 0xC3 is 195 and not a negative number below the blank, and the shift
        // gives an index from 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        if (!NeedsEscape(byte)) {
            text += c;
            continue;
        }
        text += "\\x";
        text += Hex[byte >> 4];
        text += Hex[byte & 0xf];
    }
}

std::optional<std::string> Unescaped(std::string_view field)
{
    std::string bytes;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        // An escape fills i to i + 3, so a cut one such as \x4 is refused before its digits are
        // read.
        if (i + 3 >= field.size())
            return std::nullopt;
        auto high = HexDigit(field[i + 2]);
        auto low = HexDigit(field[i + 3]);
        if (field[i + 1] != 'x' || !high || !low)
            return std::nullopt;
        bytes += static_cast<char>(*high << 4 | *low);
        i += 3;
    }
    return bytes;
}

}
