#pragma once
// What the stamping and backup commands reach of the main window.
#include "catalogue/FileEntry.h"
#include "catalogue/ScanSummary.h"
#include "catalogue/FileListView.h"
#include "messages/Messages.h"
#include "catalogue/RefreshRequest.h"
#include "catalogue/StatusLine.h"
#include "catalogue/WaitCursor.h"
#include "platform/DirectorySnapshot.h"

namespace zarvo {

struct StampingContext {
    const EntryTable& table; // line i of `list` shows entry i
    DirectorySnapshot& snapshot; // the directory the table was listed from
    const ScanSummary& scan;     // how that listing went
    FileListView& list;
    StatusLine& status;
    WaitCursor& cursor;
    RefreshRequest& refresh;
    Messages& messages;
};

}
