/*
 * Decodes and encodes single code points. The decoder looks up the lead byte for the length and
 * the allowed second byte, then gathers six bits from each later byte; pos and out change only
 * once the whole sequence has passed, so after a failure the caller still stands at the same byte.
 * The encoder chooses the form by magnitude alone and leaves it to the caller to pass a real code
 * point.
 */
#include "Utf8.h"

namespace zarvo {

namespace {

// The bytes a UTF-8 sequence may continue with after `lead`, and its length; length 0 for a byte
// that begins no sequence. Overlong forms, surrogates and code points above U+10FFFF are excluded
// by the range of the second byte.
struct Utf8Lead {
    int length;
    unsigned char secondLow, secondHigh;
};

Utf8Lead LeadOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return { 2, 0x80, 0xBF };
    if (lead == 0xE0)
        return { 3, 0xA0, 0xBF };
    // ED A0 80 would be the surrogate U+D800. This test must stay ahead of the next one, whose
    // range includes ED.
    if (lead == 0xED)
        return { 3, 0x80, 0x9F };
    if (lead >= 0xE1 && lead <= 0xEF)
        return { 3, 0x80, 0xBF };
    if (lead == 0xF0)
        return { 4, 0x90, 0xBF };
    if (lead >= 0xF1 && lead <= 0xF3)
        return { 4, 0x80, 0xBF };
    // F4 90 80 80 would be 0x110000, one past the last code point.
    if (lead == 0xF4)
        return { 4, 0x80, 0x8F };
    return { 0, 0, 0 };
}

}

bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& out)
{
    auto lead = static_cast<unsigned char>(text[pos]);
    Utf8Lead form = LeadOf(lead);
    if (form.length == 0 || pos + form.length > text.size())
        return false;
    auto second = static_cast<unsigned char>(text[pos + 1]);
    if (second < form.secondLow || second > form.secondHigh)
        return false;
    // The mask keeps the payload bits of the lead: for E2 82 AC it is 0x7F >> 3, or 0x0F, and the
    // value grows from 2 to 0x82 to 0x20AC.
    char32_t value = lead & (0x7F >> form.length);
    for (int i = 1; i < form.length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        value = value << 6 | (next & 0x3F);
    }
    pos += form.length;
    out = value;
    return true;
}

size_t EncodeUtf8(char32_t value, char* out)
{
    if (value < 0x80) {
        out[0] = static_cast<char>(value);
        return 1;
    }
    if (value < 0x800) {
        out[0] = static_cast<char>(0xC0 | value >> 6);
        out[1] = static_cast<char>(0x80 | (value & 0x3F));
        return 2;
    }
    if (value < 0x10000) {
        out[0] = static_cast<char>(0xE0 | value >> 12);
        out[1] = static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (value & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | value >> 18);
    out[1] = static_cast<char>(0x80 | (value >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (value >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (value & 0x3F));
    return 4;
}

void AppendUtf8(std::string& out, char32_t value)
{
    char encoded[4];
    out.append(encoded, EncodeUtf8(value, encoded));
}

}
