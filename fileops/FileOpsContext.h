#pragma once
// What the file commands reach of the main window: the listing they act on and the parts of the
// window they show their work in.
#include "InputDialog.h"
#include "catalogue/FileEntry.h"
#include "catalogue/FileListView.h"
#include "catalogue/RefreshRequest.h"
#include "catalogue/StatusLine.h"
#include "catalogue/WaitCursor.h"
#include "messages/Messages.h"
#include "platform/DirectorySnapshot.h"
#include <string>

namespace zarvo {

struct FileOpsContext {
    const EntryTable& table;     // line i of `list` shows entry i
    DirectorySnapshot& snapshot; // the directory the table was listed from; the commands keep it current
    std::string curDir;          // CurDir: the listed directory, lower case, no final backslash
    FileListView& list;
    StatusLine& status;
    WaitCursor& cursor;
    RefreshRequest& refresh;
    Messages& messages;
    InputDialog& input;
};

}
