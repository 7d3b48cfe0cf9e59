#pragma once
// The program's own text forms of sizes, dates, attributes and directory paths.
#include "FileEntry.h"
#include <cstdint>
#include <string>

namespace zarvo {

// Decimal with thousands separators for 4 to 8 digits; other lengths unchanged.
std::string FormatThousands(int64_t value);
// "12 Bytes", "1.23 KB", "12.3 MB", "123 GB", "1.23 TB": the first three digits, truncated.
std::string FormatSizeUnits(int64_t value);
// "07/04/96    11:45:30 pm": month first, 12-hour clock.
std::string FormatDosDateTime(uint16_t date, uint16_t time);
// A blank, then r, h, s, a for the bits that are set.
std::string FormatAttributes(int attributes);
// "r-s-": each of r, h, s, a where it is set, a dash where it is not.
std::string AttributeLetters(uint8_t attributes);
// Shortens a long directory path to "c:\... " and its last `keep` components. Removes a final
// backslash from `path` itself, as the directory caption relies on.
std::string AbbreviatePath(int maxLength, int keep, std::string& path);

// Which name of a file the list and the dialogs show: its short name, lower-cased, or its name on
// the host (View > Long File Names).
enum class NameForm { Short, Host };
class DirectorySnapshot;
// The name of `entry` in `form`; the short name where the listing has no host name for it.
std::string NameToShow(const FileEntry& entry, const DirectorySnapshot& listing, NameForm form);

// 'A'-'Z' to 'a'-'z' only, as DOS names are lower-cased for display.
void LowerCaseAscii(char* text);
void LowerCaseAscii(std::string& text);

}
