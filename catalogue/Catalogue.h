#pragma once
// The catalogue: the entries of the current directory that match the pattern list, the order
// they are listed in, and the texts the file list and the status line show of them.
#include "FileEntry.h"
#include "Formatting.h"
#include "ScanSummary.h"
#include "SortMode.h"
#include "frontface/FileListView.h"
#include "frontface/RefreshRequest.h"
#include "frontface/StatusLine.h"
#include "frontface/WaitCursor.h"
#include "platform/dos/DirectorySnapshot.h"
#include <optional>
#include <string>

namespace zarvo {

// Field 150 of a directory that could not be read whole.
inline constexpr const char* UnreadTotals = "Directory not read";

class Catalogue {
public:
    // The table holds at most `tableCapacity` entries: the window's list 1024, the command line
    // every match (UnboundedTableCapacity).
    Catalogue(FileListView& list, StatusLine& status, WaitCursor& cursor, int tableCapacity = WindowTableCapacity);

    // State the main window owns and settings files store.
    std::string PatternList { "*.*" };
    int16_t ViewAllFiles { 0 };
    SortMode Sort;
    std::string SelectedBytesText;
    EntryTable Table;
    // The directory the table was listed from; the commands reach the listed files through it.
    DirectorySnapshot Snapshot;
    ScanSummary LastScan;
    // The name each line begins with (View > Long File Names); the table keeps the short names.
    NameForm Names { NameForm::Short };

    // Reads the current directory once, rebuilds the table from it, orders it, fills the list
    // and field 150. A directory that cannot be read whole lists nothing and fails, so a part
    // never passes for the whole; LastScan keeps what the failure's report names. `listed`, a
    // read of the current directory made just now, is taken in place of reading it again.
    DosStatus ScanDirectory(std::optional<DirectorySnapshot> listed = std::nullopt);
    void OrderCatalogue(int count);
    void BuildListLine(int index);
    void ShowSelectionStatus();
    // View > Sort by ...: sets one flag and reorders when it was not set already.
    void SortCommand(SortKey key);
    // View > View All Files.
    void ToggleViewAll(RefreshRequest& refresh);

    int Count() const { return m_list.LineCount(); }
    FileListView& List() { return m_list; }

private:
    DosStatus FailScan(DosError error);

    FileListView& m_list;
    StatusLine& m_status;
    WaitCursor& m_cursor;
};

}
