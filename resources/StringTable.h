#pragma once
// The module's string table: "id<TAB>text" lines; blank lines and lines starting with '#' are
// comments. Texts are taken as they stand: no escapes, one line each.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::resources {

struct StringTable {
    std::map<int, std::string> texts;
    std::vector<std::string> problems; // one per malformed or repeated line, with its line number
    bool ok() const { return problems.empty(); }
};

StringTable ParseStringTable(std::string_view source);

}
