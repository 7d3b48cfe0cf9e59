/*
 * Turns a host file name into the 8.3 name shown to DOS. ShownDosName upper-cases a name that
 * already passes IsLegalDosName; any other goes to DosAlias, which joins its first character, a
 * hash and, where one fits, a short extension. The hash is taken over an upper-cased copy, so
 * names differing only in ASCII case get the same alias. No other names are consulted, so nothing
 * here settles two names whose aliases come out alike.
 */
#include "DosNames.h"
#include <array>
#include <cstdint>
#include <cwctype>
#include <locale.h>

namespace zarvo {

namespace {

constexpr std::string_view ForbiddenInName = "*\\/?<>|\":+,[];= ";

// A dot passes this test, so callers have to deal with dots themselves.
bool IsAllowedNameChar(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7E && ForbiddenInName.find(c) == std::string_view::npos;
}

// Characters that survive in an alias (its first character and its extension).
bool IsAliasChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'
        || c == '-' || c == '$' || c == '~';
}

char UpperAsciiChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDeviceName(std::string_view hostName)
{
    static const std::array<std::string_view, 12> devices { "AUX", "CON", "NUL", "PRN", "COM1", "COM2",
        "COM3", "COM4", "LPT1", "LPT2", "LPT3", "LOCK$" };
    // Only the part before the first dot counts, so con.txt is as reserved as CON.
    std::string_view base = hostName.substr(0, hostName.find('.'));
    for (auto device : devices)
        if (EqualsIgnoringAsciiCase(base, device))
            return true;
    return false;
}

// One UTF-8 sequence decoded at `pos`; false (and nothing consumed) on a malformed one.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& out)
{
    auto lead = static_cast<unsigned char>(text[pos]);
    int length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || pos + length > text.size())
        return false;
    // The shift leaves the payload bits of the lead byte: 0x1F for a length of two, 0x0F for
    // three, 0x07 for four. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        value = value << 6 | (next & 0x3F);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    // Position and result change only after the last check, so on failure UpperForHash can copy a
    // single byte from the same place and try again at the next.
    pos += length;
    out = value;
    return true;
}

void AppendUtf8(std::string& out, char32_t value)
{
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | value >> 6));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | value >> 12));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | value >> 18));
        out.push_back(static_cast<char>(0x80 | (value >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

locale_t UnicodeLocale()
{
    // Made on first use and kept from then on. If it comes back null, UpperForHash folds ASCII
    // letters only.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// Upper case as Samba folds a name before hashing it: ASCII always, other letters by Unicode
// rules where the C library knows them; bytes that are not UTF-8 stay as they are.
std::string UpperForHash(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    locale_t locale = UnicodeLocale();
    for (size_t pos = 0; pos < text.size();) {
        auto byte = static_cast<unsigned char>(text[pos]);
        char32_t value = 0;
        if (byte < 0x80 || !locale || !DecodeUtf8(text, pos, value)) {
            out.push_back(UpperAsciiChar(text[pos]));
            ++pos;
            continue;
        }
        auto upper = static_cast<char32_t>(towupper_l(static_cast<wint_t>(value), locale));
        AppendUtf8(out, upper);
    }
    return out;
}

uint32_t AliasHash(std::string_view prefix)
{
    std::string upper = UpperForHash(prefix);
    // The limit counts bytes after folding, so it may cut through a UTF-8 sequence; only the hash
    // sees the result.
    if (upper.size() > 255)
        upper.resize(255);
    uint32_t hash = 0xa6b93095;
    for (char c : upper) {
        // Multiplying comes before mixing in the byte, and overflow wraps modulo 2^32. The other
        // order would give different aliases.
        hash *= 0x01000193;
        // Bytes above 0x7F widen as signed chars, as Samba on x86 does.
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    // The 31 bits left fit whole into the six base-36 digits of DosAlias: 36^6 is 2176782336, just
    // above 2^31 = 2147483648.
    return hash & 0x7fffffff;
}

}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = UpperAsciiChar(c);
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAsciiChar(a[i]) != UpperAsciiChar(b[i]))
            return false;
    return true;
}

// Splits at the first dot, so a second one lands in the extension and fails there: a.b.c has the
// extension b.c, short enough but holding a dot. Lower case is accepted.
bool IsLegalDosName(std::string_view hostName)
{
    size_t dot = hostName.find('.');
    std::string_view base = hostName.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : hostName.substr(dot + 1);
    if (base.empty() || base.size() > 8)
        return false;
    if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3))
        return false; // also a trailing dot
    for (char c : base)
        if (!IsAllowedNameChar(c))
            return false;
    for (char c : extension)
        if (!IsAllowedNameChar(c) || c == '.')
            return false;
    return !IsDeviceName(hostName);
}

std::string DosAlias(std::string_view hostName)
{
    std::string_view prefix = hostName;
    std::string extension;
    size_t lastDot = hostName.rfind('.');
    if (lastDot != std::string_view::npos) {
        std::string_view candidate = hostName.substr(lastDot + 1);
        // The tail after the last dot is kept only if it is one to three alias characters. So
        // archive.tar.gz hashes archive.tar and keeps GZ, while notes.html is hashed whole and
        // gets no extension.
        bool counts = !candidate.empty() && candidate.size() <= 3;
        for (char c : candidate)
            counts = counts && IsAliasChar(c);
        if (counts) {
            extension = UpperAscii(candidate);
            prefix = hostName.substr(0, lastDot);
        }
    }
    uint32_t hash = AliasHash(prefix);
    static constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string alias(8, ' ');
    // Taken from the whole name, since the prefix is empty for a name like .txt; its dot then
    // becomes an underscore.
    char first = hostName.empty() ? '_' : hostName[0];
    alias[0] = IsAliasChar(first) ? UpperAsciiChar(first) : '_';
    alias[6] = '~';
    // The lowest digit goes last, behind the tilde, and the next five fill positions 5 down to 1.
    // With first letter X, a hash of 38 gives X00001~2.
    alias[7] = digits[hash % 36];
    for (int position = 5; position >= 1; --position) {
        hash /= 36;
        alias[position] = digits[hash % 36];
    }
    if (!extension.empty())
        alias += "." + extension;
    return alias;
}

std::string ShownDosName(std::string_view hostName)
{
    return IsLegalDosName(hostName) ? UpperAscii(hostName) : DosAlias(hostName);
}

}
