#pragma once
// 8.3 names: which host names are legal DOS names, and the alias a Samba server shows old DOS
// clients for every other name.
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// An 8.3 name held in place (at most 12 characters): a directory of them needs no allocation each.
struct ShortName {
    char text[13] {};
    uint8_t length { 0 };
    std::string_view View() const { return { text, length }; }
};

// Name part 1-8, optional '.' and extension 1-3, allowed characters only, no device name.
bool IsLegalDosName(std::string_view hostName);
// The stable alias, as Samba's default mangling gives it ("longfilename.txt" -> "LNHQX6~C.TXT").
std::string DosAlias(std::string_view hostName);
ShortName DosAliasName(std::string_view hostName);
// The alias in two steps, so that a directory can move past an alias another entry holds: the
// 31-bit hash of the name, and the alias the name shows with a given hash.
uint32_t DosAliasHash(std::string_view hostName);
ShortName DosAliasWithHash(std::string_view hostName, uint32_t hash);
// A legal name as it is shown: upper-cased.
ShortName LegalDosName(std::string_view legalName);
// The name shown for a host name on its own: the legal name upper-cased, or its alias.
// Within a directory another entry may hold it first (see GiveShownNames).
std::string ShownDosName(std::string_view hostName);

std::string UpperAscii(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
// Byte order after ASCII upper-casing: names equal under it are equal ignoring ASCII case.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}
