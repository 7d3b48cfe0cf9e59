#pragma once
// What the stamping and backup commands reach of the main window.
#include "catalogue/FileEntry.h"
#include "platform/FileListView.h"
#include "platform/Messages.h"
#include "platform/RefreshRequest.h"
#include "platform/StatusLine.h"
#include "platform/WaitCursor.h"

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
