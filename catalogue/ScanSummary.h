#pragma once
// What the last scan of the current directory came to, for the commands that act on its list
// later. The scan itself says why it failed in its result.
#include <string>
#include <vector>

namespace zarvo {

enum class ScanState { Complete, Failed };

struct ScanSummary {
    ScanState state { ScanState::Complete }; // Failed: the list is empty, not the directory
    std::string directory; // the directory as shown, for the message of a failed scan
    std::string refusedPattern; // a pattern too long to search for, which failed the scan
    // Shown names of the matches the table could not hold, in the order they were found.
    std::vector<std::string> leftOut;
    // Host names of the links left alone: they belong to another user (DirectorySnapshot).
    std::vector<std::string> refusedLinks;
};

}
