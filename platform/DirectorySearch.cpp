/*
 * Answers a DOS-style search of the working directory by collecting the matches up front and then
 * handing them out one by one. FindFirst filters the directory listing by kind, name, host status
 * and attribute mask, and keeps what passes beside a cursor. FindNext only moves that cursor, so
 * changes made in the directory between the two calls do not show. Without a FindFirst before it,
 * FindNext has an empty list and reports NoMoreFiles.
 */
#include "DirectorySearch.h"
#include "DirectoryCache.h"
#include "DosAttributes.h"
#include "DosDateTime.h"
#include "DosMask.h"
#include "FaultSeam.h"
#include "HostAttributes.h"
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace zarvo {

namespace {

// Hidden, system and directory entries each need their bit in the mask; the rest always pass.
bool AdmittedBy(uint8_t attributeMask, uint8_t attributes)
{
    constexpr uint8_t special = AttrHidden | AttrSystem | AttrDirectory;
    // What is left after masking is a special bit the caller did not ask for: a hidden system file
    // searched for with AttrHidden alone keeps AttrSystem and is refused.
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
    // Emptied before anything can fail, so that FindNext after a failed search gives nothing from
    // the search before it.
    m_matches.clear();
    m_next = 0;
    if (DosError fault = TakeFault(DosCall::FindFirst); fault != DosError::None)
        return fault;
    auto parsed = DosMask::Parse(mask);
    if (!parsed)
        return DosError::NoMoreFiles;
    auto listing = ListHostDirectory(".");
    if (!listing.ok())
        return listing.error();
    const auto& entries = listing.value()->Entries();
    m_matches.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry.kind == EntryKind::Directory && !(attributeMask & AttrDirectory))
            continue;
        if (!parsed->Matches(entry.ShownName()))
            continue;
        const char* name = entry.hostName.data();
        struct stat st {};
        // Links are followed here, so a link is judged by what it leads to.
        if (fstatat(AT_FDCWD, name, &st, 0) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            continue; // gone since the directory was read
        FindData found;
        found.attrib = DosAttributesOf(name, entry.hostName, st);
        if (!AdmittedBy(attributeMask, found.attrib))
            continue;
        DosDateTime when = DosDateTimeFromHostTime(st.st_mtime);
        found.time = when.time;
        found.date = when.date;
        found.size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
        std::memcpy(found.name, entry.shown.text, entry.shown.length);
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
