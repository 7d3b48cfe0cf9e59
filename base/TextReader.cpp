/*
 * Keeps a copy of the input with CR LF folded and moves one position through it. ReadUntil stops
 * before the delimiter, so the caller steps over it with SkipChar before the next field. Numbers
 * are read as long and checked against their range before they are narrowed to 16 bits.
 */
#include "TextReader.h"
#include <algorithm>
#include <cctype>

namespace zarvo {

TextReader::TextReader(std::string_view bytes)
{
    m_text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR of a pair is dropped; one that stands alone stays in the text.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        m_text.push_back(bytes[i]);
    }
}

std::string TextReader::ReadUntil(char delimiter, size_t maxChars)
{
    size_t start = m_position;
    while (m_position < m_text.size() && m_position - start < maxChars && m_text[m_position] != delimiter)
        ++m_position;
    return m_text.substr(start, m_position - start);
}

bool TextReader::SkipChar()
{
    if (AtEnd())
        return false;
    ++m_position;
    return true;
}

Result<long, NumberFault> TextReader::ReadDecimal(bool allowSign, long min, long max)
{
    while (m_position < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_position])))
        ++m_position;
    size_t start = m_position;
    bool negative = false;
    if (m_position < m_text.size() && (m_text[m_position] == '-' || m_text[m_position] == '+') && allowSign) {
        negative = m_text[m_position] == '-';
        ++m_position;
    }
    size_t digits = m_position;
    // The magnitude is capped one past the largest either sign allows, so any longer run of
    // digits stays out of range after the sign is applied.
    const long limit = std::max(max, -min) + 1;
    long magnitude = 0;
    while (m_position < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_position]))) {
        // For ReadInt16 the limit is 32769: 40000 becomes 32769, out of range with either sign,
        // and further digits cannot overflow the long.
        magnitude = std::min(limit, magnitude * 10 + (m_text[m_position] - '0'));
        ++m_position;
    }
    if (m_position == digits) {
        // A sign with no digit after it is given back.
        m_position = start;
        return NumberFault::NoDigit;
    }
    long value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return NumberFault::OutOfRange;
    return value;
}

Result<int16_t, NumberFault> TextReader::ReadInt16()
{
    return static_cast<int16_t>(TRY(ReadDecimal(true, INT16_MIN, INT16_MAX)));
}

Result<uint16_t, NumberFault> TextReader::ReadUInt16()
{
    return static_cast<uint16_t>(TRY(ReadDecimal(false, 0, UINT16_MAX)));
}

}
