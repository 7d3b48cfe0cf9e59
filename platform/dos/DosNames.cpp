/*
 * Decides whether a host name can be shown under DOS as it stands, and makes an 8.3 alias for one
 * that cannot. ShownDosName joins the two paths: a name that passes IsLegalDosName is upper-cased,
 * and any other gets an alias built from its first character, a hash in base 36 and its extension
 * if that counts. The alias comes from the name alone, without a look at its neighbours, so two
 * names can share one; DosAliasWithHash takes the hash as an argument, so a caller can supply a
 * different one.
 */
#include "DosNames.h"
#include "base/Utf8.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cwctype>
#include <locale.h>

namespace zarvo {

namespace {

// The dot is not listed, so IsAllowedNameChar accepts it and IsLegalDosName has to deal with dots
// itself.
constexpr std::string_view ForbiddenInName = "*\\/?<>|\":+,[];= ";

bool IsAllowedNameChar(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7E && ForbiddenInName.find(c) == std::string_view::npos;
}

// Characters that survive in an alias (its first character and its extension).
bool IsAliasChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-'
        || c == '$' || c == '~';
}

char UpperAsciiChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDeviceName(std::string_view hostName)
{
    static const std::array<std::string_view, 12> devices { "AUX", "CON", "NUL", "PRN", "COM1", "COM2", "COM3", "COM4",
        "LPT1", "LPT2", "LPT3", "LOCK$" };
    // Only the part before the first dot counts, so "con.txt" is a device name too, while "config"
    // is not.
    std::string_view base = hostName.substr(0, hostName.find('.'));
    for (auto device : devices)
        if (EqualsIgnoringAsciiCase(base, device))
            return true;
    return false;
}

locale_t UnicodeLocale()
{
    // Made once and kept for the life of the process, without touching the process's own locale.
    // It is null where the C library lacks C.UTF-8; AliasHash then folds ASCII letters only.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

// FNV-1 over the first 255 bytes of the prefix upper-cased as Samba folds a name before hashing
// it: ASCII always, other letters by Unicode rules where the C library knows them; bytes that
// are not UTF-8 stay as they are. The folded text is hashed as it is made, never stored.
class AliasHasher {
public:
    void Feed(char c)
    {
        if (m_fed == Limit)
            return;
        ++m_fed;
        // FNV-1 multiplies before the xor; the other order would change the aliases. A byte such
        // as 0xC3 enters the xor as 0xFFFFFFC3 and so flips the upper bits as well.
        m_hash *= 0x01000193;
        // Bytes above 0x7F widen as signed chars, as Samba on x86 does.
        m_hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    bool Full() const { return m_fed == Limit; }
    // 31 bits remain, at most 2147483647. That is below 36^6 = 2176782336, so the six digits of an
    // alias hold the whole hash.
    uint32_t Value() const { return m_hash & 0x7fffffff; }

private:
    static constexpr size_t Limit = 255;
    uint32_t m_hash { 0xa6b93095 };
    size_t m_fed { 0 };
};

uint32_t AliasHash(std::string_view prefix)
{
    AliasHasher hasher;
    locale_t locale = UnicodeLocale();
    for (size_t pos = 0; pos < prefix.size() && !hasher.Full();) {
        auto byte = static_cast<unsigned char>(prefix[pos]);
        char32_t value = 0;
        // On success the loop relies on DecodeUtf8 to move pos past the character; only this
        // branch steps it by hand, one byte at a time.
        if (byte < 0x80 || !locale || !DecodeUtf8(prefix, pos, value)) {
            hasher.Feed(UpperAsciiChar(prefix[pos]));
            ++pos;
            continue;
        }
        char encoded[4];
        // Folding can change the encoded length, so the 255-byte limit counts folded bytes, not
        // those of the name, and may fall inside a character.
        size_t length = EncodeUtf8(static_cast<char32_t>(towupper_l(static_cast<wint_t>(value), locale)), encoded);
        for (size_t i = 0; i < length; ++i)
            hasher.Feed(encoded[i]);
    }
    return hasher.Value();
}

// The part after the last '.' when it counts as the alias's extension: 1-3 alias characters.
std::string_view AliasExtension(std::string_view hostName)
{
    size_t lastDot = hostName.rfind('.');
    if (lastDot == std::string_view::npos)
        return {};
    std::string_view candidate = hostName.substr(lastDot + 1);
    // "archive.tar.gz" yields "gz"; "page.html" yields nothing, as four characters are too many,
    // and neither does a trailing dot.
    bool counts = !candidate.empty() && candidate.size() <= 3;
    for (char c : candidate)
        counts = counts && IsAliasChar(c);
    return counts ? candidate : std::string_view();
}

// What the hash is taken of: the name without an extension that counts.
std::string_view AliasPrefix(std::string_view hostName)
{
    std::string_view extension = AliasExtension(hostName);
    // The extra 1 drops the dot: "archive.tar.gz" leaves "archive.tar". For ".txt" the prefix is
    // empty, and the hash is then the masked start value.
    return extension.empty() ? hostName : hostName.substr(0, hostName.size() - extension.size() - 1);
}

}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = UpperAsciiChar(c);
    return out;
}

int CompareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared unsigned, so bytes from 0x80 up sort after ASCII. Letters are folded to upper
        // case, which puts '_' after 'Z'.
        const auto x = static_cast<unsigned char>(UpperAsciiChar(a[i]));
        const auto y = static_cast<unsigned char>(UpperAsciiChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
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

bool IsLegalDosName(std::string_view hostName)
{
    size_t dot = hostName.find('.');
    std::string_view base = hostName.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : hostName.substr(dot + 1);
    // An empty base rules out names such as ".profile".
    if (base.empty() || base.size() > 8)
        return false;
    if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3))
        return false; // also a trailing dot
    for (char c : base)
        if (!IsAllowedNameChar(c))
            return false;
    // The split is at the first dot, so a second one lands here: "a.b.c" has the extension "b.c",
    // which fits in length but is refused.
    for (char c : extension)
        if (!IsAllowedNameChar(c) || c == '.')
            return false;
    return !IsDeviceName(hostName);
}

uint32_t DosAliasHash(std::string_view hostName)
{
    // "long name.txt" and "long name.doc" hash alike and differ only in the alias's extension.
    return AliasHash(AliasPrefix(hostName));
}

ShortName DosAliasWithHash(std::string_view hostName, uint32_t hash)
{
    static constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    ShortName alias;
    // An empty name, or a first byte that cannot stand in an alias, such as a dot or part of a
    // UTF-8 character, gives '_'.
    char first = hostName.empty() ? '_' : hostName[0];
    alias.text[0] = IsAliasChar(first) ? UpperAsciiChar(first) : '_';
    alias.text[6] = '~';
    alias.text[7] = digits[hash % 36];
    // The lowest digit is already behind the '~'; the other five fill positions 5 down to 1. Hash
    // 37 for "readme file" gives "R00001~1".
    for (int position = 5; position >= 1; --position) {
        hash /= 36;
        alias.text[position] = digits[hash % 36];
    }
    alias.length = 8;
    std::string_view extension = AliasExtension(hostName);
    if (!extension.empty()) {
        alias.text[alias.length++] = '.';
        for (char c : extension)
            alias.text[alias.length++] = UpperAsciiChar(c);
    }
    return alias;
}

ShortName DosAliasName(std::string_view hostName)
{
    return DosAliasWithHash(hostName, DosAliasHash(hostName));
}

std::string DosAlias(std::string_view hostName)
{
    return std::string(DosAliasName(hostName).View());
}

ShortName LegalDosName(std::string_view legalName)
{
    ShortName shown;
    // The name must already have passed IsLegalDosName, as nothing is checked here; the cut only
    // keeps the copy inside the buffer.
    for (char c : legalName.substr(0, sizeof shown.text - 1))
        shown.text[shown.length++] = UpperAsciiChar(c);
    return shown;
}

std::string ShownDosName(std::string_view hostName)
{
    return IsLegalDosName(hostName) ? UpperAscii(hostName) : DosAlias(hostName);
}

}
