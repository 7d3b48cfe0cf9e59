/*
 * Fills the file list from a directory snapshot and keeps table, list lines and status texts in
 * step. A scan checks the patterns, takes or reads a snapshot, copies matches into the table up to
 * its capacity, then hands over to OrderCatalogue, which sorts and rebuilds every line. Line i
 * shows entry i, and the selection totals rest on that. A failed scan goes through the same
 * ordering step with an empty table, so no old lines remain.
 */
#include "Catalogue.h"
#include "Formatting.h"
#include "Ordering.h"
#include "PatternSplitter.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include <algorithm>
#include <cstring>
#include <span>

namespace zarvo {

namespace {

FileEntry EntryOf(const FindData& match)
{
    FileEntry entry;
    std::memcpy(entry.Name, match.name, sizeof entry.Name);
    entry.Name[sizeof entry.Name - 1] = '\0';
    const char* dot = std::strchr(entry.Name, '.');
    const char* ext = dot ? dot : ".!!!";
    size_t length = std::min(std::strlen(ext), sizeof entry.Ext - 1);
    std::memcpy(entry.Ext, ext, length);
    entry.Ext[length] = '\0';
    entry.Size = match.size;
    entry.Date = match.date;
    entry.Time = match.time;
    // Sign-extended from eight bits: 0x20 stays 32, but a set top bit makes the value negative, as
    // 0x80 becomes -128.
    entry.Attrib = static_cast<int16_t>(static_cast<int8_t>(match.attrib));
    return entry;
}

const char* Files(int64_t count)
{
    return count == 1 ? "File" : "Files";
}

// "Total 3 Files ( 3.50 KB )"; when the table could not hold every match the text says how
// many were found, so a cut list never passes for the whole directory.
std::string TotalsText(int listed, int64_t found, int64_t total)
{
    std::string text = "Total " + std::to_string(listed);
    if (found > listed)
        text += " of " + std::to_string(found);
    return text + " " + Files(found) + " ( " + FormatSizeUnits(total) + " )";
}

}

Catalogue::Catalogue(FileListView& list, StatusLine& status, WaitCursor& cursor, int tableCapacity)
    : Table(tableCapacity)
    , m_list(list)
    , m_status(status)
    , m_cursor(cursor)
{
}

DosStatus Catalogue::ScanDirectory(std::optional<DirectorySnapshot> listed)
{
    // Reset first, so that nothing from an earlier scan shows through, whichever way this one
    // ends.
    LastScan = ScanSummary {};
    // A pattern cut to fit would be another pattern, one that may list what the user never meant.
    if (auto overlong = OverlongPattern(PatternList)) {
        LastScan.refusedPattern = *overlong;
        return FailScan(DosError::InvalidParameter);
    }
    if (!listed) {
        auto read = DirectorySnapshot::Read(".");
        if (!read.ok())
            return FailScan(read.error());
        listed = std::move(read.value());
    }
    Snapshot = std::move(*listed);
    LastScan.refusedLinks = Snapshot.RefusedLinks();
    Table.Clear();
    // Only a first guess at the room needed, held to the capacity so that a huge directory does
    // not reserve more than the table may hold.
    Table.Reserve(std::min(Snapshot.Entries().size(), static_cast<size_t>(Table.Capacity())));
    int64_t found = 0;
    int64_t total = 0;
    const uint8_t mask = ViewAllFiles ? (AttrHidden | AttrSystem) : 0;
    for (const auto& pattern : SplitPatternList(PatternList)) {
        DirectorySearch search(Snapshot);
        FindData match;
        DosStatus status = search.FindFirst(pattern, mask, match);
        for (; status.ok(); status = search.FindNext(match)) {
            ++found;
            // The search goes on when the table is full, so that found and leftOut cover the
            // remaining matches; their bytes stay out of the total.
            if (Table.Full()) {
                LastScan.leftOut.emplace_back(match.name);
                continue;
            }
            Table.Add(EntryOf(match));
            total += match.size;
        }
        // A search ends with an error even when all went well. Only an error that does not mean
        // the end fails the scan, and it discards what earlier patterns had added.
        if (!EndsSearch(status.error()))
            return FailScan(status.error());
    }
    OrderCatalogue(Table.Count());
    m_status.SetFieldText(StatusField::Totals, TotalsText(Table.Count(), found, total));
    return {};
}

// Leaves an empty table and list behind, and hands the error back so that callers can return it
// directly. A refused pattern and refused links already recorded in LastScan are kept.
DosStatus Catalogue::FailScan(DosError error)
{
    LastScan.state = ScanState::Failed;
    LastScan.leftOut.clear();
    auto shown = CurrentDirectory();
    LastScan.directory = shown.ok() ? shown.value() : std::string(".");
    Snapshot = DirectorySnapshot {};
    Table.Clear();
    OrderCatalogue(0);
    m_status.SetFieldText(StatusField::Totals, UnreadTotals);
    return error;
}

void Catalogue::OrderCatalogue(int count)
{
    // Entries past count are neither sorted nor shown, though they stay in the table.
    count = std::clamp(count, 0, Table.Count());
    m_cursor.ShowWaitCursor();
    if (count > 1)
        ApplySortMode(Table.Entries().first(static_cast<size_t>(count)), Sort);
    // Sorting comes before the lines are built, because each line is inserted at its entry's
    // index.
    m_list.ClearList();
    for (int i = 0; i < count; ++i)
        BuildListLine(i);
    ShowSelectionStatus();
    m_cursor.ShowArrowCursor();
}

void Catalogue::BuildListLine(int index)
{
    FileEntry& e = Table[static_cast<size_t>(index)];
    const std::string sizeText = FormatThousands(e.Size);
    const std::string dateText = FormatDosDateTime(e.Date, e.Time);
    const std::string attributeText = FormatAttributes(e.Attrib);
    // Changes the name in the table itself, so later sorts and lookups see it in lower case.
    LowerCaseAscii(e.Name);
    std::string line;
    line.reserve(80);
    line.append(NameToShow(e, Snapshot, Names))
        .append(" ")
        .append(sizeText)
        .append(" ")
        .append(dateText)
        .append("   ")
        .append(attributeText);
    m_list.InsertLine(index, line);
}

void Catalogue::ShowSelectionStatus()
{
    const auto selected = m_list.SelectedPositions();
    int64_t total = 0;
    // A position outside the table adds no bytes and is never used as an index.
    for (int position : selected)
        if (position >= 0 && position < Table.Count())
            total += Table[static_cast<size_t>(position)].Size;
    const auto n = static_cast<int64_t>(selected.size());
    m_status.SetFieldText(StatusField::Selection,
        "Selected " + std::to_string(n) + " " + Files(n) + " ( " + FormatSizeUnits(total) + " )");
    SelectedBytesText = FormatThousands(total);
}

void Catalogue::SortCommand(SortKey key)
{
    // Indexed by the value of the key, so this order must match that of SortKey.
    int16_t* flags[] = { &Sort.SortByName, &Sort.SortByType, &Sort.SortBySize, &Sort.SortByDate };
    int16_t* chosen = flags[static_cast<int>(key)];
    const bool wasSet = *chosen != 0;
    for (int16_t* flag : flags)
        *flag = flag == chosen ? 1 : 0;
    // Choosing the order already set leaves the list as it is, which spares a rebuild.
    if (!wasSet)
        OrderCatalogue(Count());
}

// Only flips the flag and asks for a refresh; the list changes when a later scan reads the flag
// for its attribute mask.
void Catalogue::ToggleViewAll(RefreshRequest& refresh)
{
    ViewAllFiles = ViewAllFiles ? 0 : 1;
    refresh.RequestRefresh();
}

}
