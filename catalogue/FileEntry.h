#pragma once
#include <array>
#include <cstdint>

namespace zarvo {

struct FileEntry {
    char Name[13] {}; // 8.3 name as the search returns it; lower-cased when its line is built
    char Ext[5] {};   // Name from its first '.', or ".!!!"; keeps the upper case of the search
    int64_t Size { 0 };
    uint16_t Date { 0 };
    uint16_t Time { 0 };
    int16_t Attrib { 0 };
};

constexpr int MaxEntries = 1024;
using EntryTable = std::array<FileEntry, MaxEntries>;

}
