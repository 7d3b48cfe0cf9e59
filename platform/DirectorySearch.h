#pragma once
// find-first/find-next over the current directory, with the DOS mask and attribute-mask rules.
#include "DosResult.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct FindData {
    uint8_t attrib { 0 };
    uint16_t time { 0 };
    uint16_t date { 0 };
    int64_t size { 0 };
    char name[13] {}; // the 8.3 name as shown (legal name upper-cased, or its alias)
};

// One search in progress. FindFirst reads the current directory once; matches come in the byte
// order of the host names.
class DirectorySearch {
public:
    // NoMoreFiles (or FileNotFound) when nothing matches; a mask naming a drive or directory,
    // an empty mask or one with a second dot match nothing.
    DosStatus FindFirst(std::string_view mask, uint8_t attributeMask, FindData& match);
    DosStatus FindNext(FindData& match);

private:
    std::vector<FindData> m_matches;
    size_t m_next { 0 };
};

}
