#pragma once
// What the stamping and backup commands reach of the main window.
#include "catalogue/FileEntry.h"
#include "catalogue/FileListView.h"
#include "messages/Messages.h"
#include "catalogue/RefreshRequest.h"
#include "catalogue/StatusLine.h"
#include "catalogue/WaitCursor.h"

namespace zarvo {

struct StampingContext {
    const EntryTable& table; // line i of `list` shows entry i
    FileListView& list;
    StatusLine& status;
    WaitCursor& cursor;
    RefreshRequest& refresh;
    Messages& messages;
};

}
