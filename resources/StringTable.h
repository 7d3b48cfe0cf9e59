#pragma once
// The module's string table: "id<TAB>text" lines; blank lines and lines starting with '#' are
// comments. Texts are taken as they stand: no escapes, one line each.
#include "base/Result.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::resources {

// Every text that could be read, and a line for each malformed or repeated line: the module check
// lists all of them beside what the rules find.
struct StringTable {
    std::map<int, std::string> texts;
    std::vector<std::string> problems; // with the line number
};

StringTable ParseStringTable(std::string_view source);

// The texts of a table without a malformed or repeated line; else the first such line.
Result<std::map<int, std::string>, std::string> ReadStringTexts(std::string_view source);

}
