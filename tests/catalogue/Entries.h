#pragma once
// Entry tables written by hand, with Ext taken from Name as the scan takes it.
#include "catalogue/FileEntry.h"
#include <span>
#include <string>
#include <vector>

namespace zarvo::test {

inline FileEntry MakeEntry(const std::string& name, int64_t size = 0, uint16_t date = 0, uint16_t time = 0)
{
    FileEntry e;
    name.copy(e.Name, sizeof e.Name - 1);
    auto dot = name.find('.');
    std::string ext = dot == std::string::npos ? ".!!!" : name.substr(dot, 4);
    ext.copy(e.Ext, sizeof e.Ext - 1);
    e.Size = size;
    e.Date = date;
    e.Time = time;
    return e;
}

inline std::vector<std::string> NamesOf(std::span<const FileEntry> entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.emplace_back(e.Name);
    return names;
}

}
