#pragma once
// The pieces a stamp plan is made of: which times a run sets, a file as the plan sees it, and
// why a file is skipped.
#include "messages/MessageIds.h"
#include "platform/dos/DirectorySnapshot.h"
#include <cstddef>
#include <ctime>
#include <string>

namespace zarvo {

// Which of a file's times a stamp sets (as touch -m, touch -a, touch).
enum class StampedTimes { Modified, Accessed, Both };

bool SetsModified(StampedTimes times);
bool SetsAccessed(StampedTimes times);

// A file's two times, exact.
struct FileTimes {
    timespec modified {};
    timespec accessed {};
};

// One selected file as a source sees it.
struct StampCandidate {
    size_t order { 0 }; // its place among the selected files, in list order, from 0
    std::string shownName; // as the list shows it
    std::string hostName; // its name on the host; empty where the listing lost it
    const SnapshotEntry* entry { nullptr }; // nullptr: no longer in the directory read
    FileTimes old; // its times as read, exact
};

// Why a file is left as it is: the message shown, its "%s" filled with `argument` (the file's
// host name, unless the message says otherwise).
struct StampSkip {
    MessageId message { msg::CannotStamp };
    std::string argument;
};

}
