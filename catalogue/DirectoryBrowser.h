#pragma once
// The directory list as the window shows it: the root, each directory down to the current one,
// then the current one's subdirectories one level deeper; the drive shown as current; and the
// moves a double click or a drive choice makes. The window shows the lines and routes here.
#include "platform/dos/DirectorySnapshot.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// One line of the directory list: its text and its indentation level, 0 for the root.
struct DirectoryLine {
    std::string text;
    int level { 0 };
    bool operator==(const DirectoryLine&) const = default;
};

enum class BrowseOutcome { Moved, Refused };

// "D:", as the drive list shows a drive.
std::string DriveName(char letter);

class DirectoryBrowser {
public:
    // The drives of the drive table as the drive list shows them; the current one becomes the
    // shown drive. No drive is made current to find them.
    std::vector<std::string> ReadDrives();
    char Drive() const { return m_drive; }
    // The drive a line of the drive list names; the shown drive for no line.
    char DriveOf(std::string_view line) const;
    // Makes `letter` the current drive; refused, the shown drive stays.
    [[nodiscard]] BrowseOutcome ChangeDrive(char letter);

    // Reads CurDir on the current drive and lists the tree around it; refused, nothing changes.
    [[nodiscard]] BrowseOutcome ReadCurDir();
    // The directory line `index` leads to; none for no line and for the current directory.
    std::optional<std::string> TargetOf(int index) const;
    // Enters `target` and lists the tree there; refused, the browser and the process stay where
    // they were.
    [[nodiscard]] BrowseOutcome Enter(std::string_view target);

    const std::string& CurDir() const { return m_curDir; }
    const std::vector<DirectoryLine>& Lines() const { return m_lines; }
    int CurrentIndex() const { return m_currentIndex; }
    // The current directory as read to list its subdirectories, given up once, so that a scan
    // right after need not read it again; none when it could not be read or was given already.
    std::optional<DirectorySnapshot> TakeListing();

private:
    void ListTree();

    std::string m_curDir;
    std::vector<DirectoryLine> m_lines;
    int m_currentIndex { 0 };
    std::optional<DirectorySnapshot> m_listing;
    char m_drive { 0 };
};

}
