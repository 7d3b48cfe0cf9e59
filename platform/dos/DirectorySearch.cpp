/*
 * Runs a DOS find-first/find-next search over a directory snapshot. FindFirst does all the
 * matching and copies the results out; FindNext only steps through those copies, so changes to the
 * snapshot in between do not show. A search built without a snapshot reads the working directory
 * at its first valid mask and keeps that reading for later FindFirst calls.
 */
#include "DirectorySearch.h"
#include "platform/host/DosAttributes.h"
#include "DosMask.h"
#include <algorithm>
#include <cstring>

namespace zarvo {

namespace {

// Hidden, system and directory entries each need their bit in the mask; the rest always pass.
bool AdmittedBy(uint8_t attributeMask, uint8_t attributes)
{
    // Each special bit needs its own permission: a hidden directory searched with only AttrHidden
    // leaves AttrDirectory over and is refused.
    constexpr uint8_t special = AttrHidden | AttrSystem | AttrDirectory;
    return (attributes & special & ~attributeMask) == 0;
}

// At the end `match` is left untouched, and further calls give the same answer.
DosStatus TakeNext(const std::vector<FindData>& matches, size_t& next, FindData& match)
{
    if (next >= matches.size())
        return DosError::NoMoreFiles;
    match = matches[next++];
    return {};
}

FindData FoundOf(const SnapshotEntry& entry)
{
    FindData found;
    found.attrib = entry.attributes;
    DosDateTime when = entry.Words();
    found.time = when.time;
    found.date = when.date;
    found.size = entry.size;
    // Copies no terminator: the zero-filled name supplies it, which holds as long as the shown
    // name has at most 12 characters.
    std::memcpy(found.name, entry.shown.text, entry.shown.length);
    return found;
}

bool ByHostName(const SnapshotEntry* a, const SnapshotEntry* b)
{
    return a->hostName < b->hostName;
}

}

bool EndsSearch(DosError error)
{
    return error == DosError::NoMoreFiles || error == DosError::FileNotFound;
}

DirectorySearch::DirectorySearch(const DirectorySnapshot& snapshot)
    : m_snapshot(&snapshot)
{
}

DosStatus DirectorySearch::FindFirst(std::string_view mask, uint8_t attributeMask, FindData& match)
{
    // Cleared before the mask is parsed, so after a bad mask FindNext cannot hand out matches of
    // an earlier search.
    m_matches.clear();
    m_next = 0;
    auto parsed = DosMask::Parse(mask);
    if (!parsed)
        return DosError::NoMoreFiles;
    if (!m_snapshot) {
        auto read = DirectorySnapshot::Read(".");
        if (!read.ok())
            return read.error();
        m_own = std::move(read.value());
        // Points into this object's own member, which would go wrong if the search could be
        // copied.
        m_snapshot = &*m_own;
    }
    std::vector<const SnapshotEntry*> found;
    for (const auto& entry : m_snapshot->Entries()) {
        if (entry.presence == Presence::Gone)
            continue;
        // Tested by kind, so a directory needs the mask bit whatever its attribute byte says.
        if (entry.kind == EntryKind::Directory && !(attributeMask & AttrDirectory))
            continue;
        if (!AdmittedBy(attributeMask, entry.attributes) || !parsed->Matches(entry.ShownName()))
            continue;
        found.push_back(&entry);
    }
    // Renamed entries come after those read.
    if (!std::is_sorted(found.begin(), found.end(), ByHostName))
        std::sort(found.begin(), found.end(), ByHostName);
    m_matches.reserve(found.size());
    for (const SnapshotEntry* entry : found)
        m_matches.push_back(FoundOf(*entry));
    return TakeNext(m_matches, m_next, match);
}

DosStatus DirectorySearch::FindNext(FindData& match)
{
    return TakeNext(m_matches, m_next, match);
}

}
