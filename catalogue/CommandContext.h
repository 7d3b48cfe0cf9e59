#pragma once
// What the commands (stamp, backup and restore, the file commands) reach of the main window: the
// listing they act on and the parts of the window they show their work in. Each front end builds
// it from its one listing.
#include "catalogue/FileEntry.h"
#include "catalogue/Formatting.h"
#include "frontface/DoneReport.h"
#include "frontface/FileListView.h"
#include "frontface/RefreshRequest.h"
#include "catalogue/ScanSummary.h"
#include "frontface/StatusLine.h"
#include "frontface/WaitCursor.h"
#include "messages/Messages.h"
#include "platform/dos/DirectorySnapshot.h"
#include <string>

namespace zarvo {

class InputDialog; // the file commands' dialog (fileops/InputDialog.h); the others never open it

struct CommandContext {
    const EntryTable& table; // line i of `list` shows entry i
    DirectorySnapshot& snapshot; // the directory the table was listed from; the file commands keep it current
    const ScanSummary& scan; // how that listing went
    std::string curDir; // CurDir: the listed directory, lower case, no final backslash
    FileListView& list;
    StatusLine& status;
    WaitCursor& cursor;
    RefreshRequest& refresh;
    Messages& messages;
    InputDialog& input;
    NameForm names { NameForm::Short }; // which name the dialogs show of a file
    DoneReport* done { nullptr }; // set: told of each file as its act succeeds
};

}
