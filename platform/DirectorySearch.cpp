#include "DirectorySearch.h"
#include "DosAttributes.h"
#include "DosDateTime.h"
#include "DosMask.h"
#include "FaultSeam.h"
#include "HostAttributes.h"
#include "HostDirectory.h"
#include <cstring>
#include <sys/stat.h>

namespace zarvo {

namespace {

// Hidden, system and directory entries each need their bit in the mask; the rest always pass.
bool AdmittedBy(uint8_t attributeMask, uint8_t attributes)
{
    constexpr uint8_t special = AttrHidden | AttrSystem | AttrDirectory;
    return (attributes & special & ~attributeMask) == 0;
}

DosStatus TakeNext(const std::vector<FindData>& matches, size_t& next, FindData& match)
{
    if (next >= matches.size())
        return DosError::NoMoreFiles;
    match = matches[next++];
    return {};
}

}

DosStatus DirectorySearch::FindFirst(std::string_view mask, uint8_t attributeMask, FindData& match)
{
    m_matches.clear();
    m_next = 0;
    if (DosError fault = TakeFault(DosCall::FindFirst); fault != DosError::None)
        return fault;
    auto parsed = DosMask::Parse(mask);
    if (!parsed)
        return DosError::NoMoreFiles;
    auto entries = ReadHostDirectory(".");
    if (!entries.ok())
        return entries.error();
    for (const auto& entry : entries.value()) {
        if (entry.kind == EntryKind::Directory && !(attributeMask & AttrDirectory))
            continue;
        if (!parsed->Matches(entry.shownName))
            continue;
        struct stat st {};
        if (stat(entry.hostName.c_str(), &st) != 0)
            continue; // gone since the directory was read
        FindData found;
        found.attrib = DosAttributesOf(entry.hostName, entry.hostName, st);
        if (!AdmittedBy(attributeMask, found.attrib))
            continue;
        DosDateTime when = DosDateTimeFromHostTime(st.st_mtime);
        found.time = when.time;
        found.date = when.date;
        found.size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
        std::strncpy(found.name, entry.shownName.c_str(), sizeof found.name - 1);
        m_matches.push_back(found);
    }
    return TakeNext(m_matches, m_next, match);
}

DosStatus DirectorySearch::FindNext(FindData& match)
{
    if (DosError fault = TakeFault(DosCall::FindNext); fault != DosError::None)
        return fault;
    return TakeNext(m_matches, m_next, match);
}

}
