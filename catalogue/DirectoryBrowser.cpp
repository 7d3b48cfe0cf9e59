/*
 * Keeps a model of the directory tree around the current directory and moves the process through
 * it. A move first changes the drive or directory of the process; after that succeeds, the stored
 * path is replaced and ListTree rebuilds the lines from it. The lines, the current index and the
 * snapshot therefore belong together and are renewed in one place. After a drive change,
 * ReadCurDir has to run before the lines describe the new drive.
 */
#include "DirectoryBrowser.h"
#include "CurDir.h"
#include "Formatting.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostPaths.h"
#include <algorithm>
#include <cctype>
#include <utility>

namespace zarvo {

namespace {

constexpr uint8_t DirectoryAttribute = 0x10;

// The components of a CurDir after its root: "c:\a\b" gives a, b.
std::vector<std::string> Components(const std::string& curDir)
{
    // A root is kept as "c:", two characters, and substr(3) on that would throw.
    if (curDir.size() <= 3)
        return {};
    const auto parts = SplitPathComponents(std::string_view(curDir).substr(3), "\\");
    return { parts.begin(), parts.end() };
}

std::string RootOf(const std::string& curDir)
{
    return curDir.substr(0, 2) + "\\";
}

// The subdirectories of the directory read, lower-cased and in name order. This file system
// lists no "." or "..", so nothing is taken out.
std::vector<std::string> Subdirectories(const DirectorySnapshot& listing)
{
    std::vector<std::string> names;
    DirectorySearch search(listing);
    FindData match;
    // Any status but success ends the loop, so an error partway leaves the names gathered so far.
    for (DosStatus found = search.FindFirst("*.*", DirectoryAttribute, match); found.ok();
         found = search.FindNext(match)) {
        // A DOS search given the directory attribute returns plain files as well, so these are
        // dropped here.
        if ((match.attrib & DirectoryAttribute) == 0)
            continue;
        std::string name = match.name;
        LowerCaseAscii(name);
        names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end());
    return names;
}

}

std::string DriveName(char letter)
{
    return { letter, ':' };
}

std::vector<std::string> DirectoryBrowser::ReadDrives()
{
    std::vector<std::string> names;
    for (char letter : AvailableDrives())
        names.push_back(DriveName(letter));
    m_drive = CurrentDrive();
    return names;
}

char DirectoryBrowser::DriveOf(std::string_view line) const
{
    return line.empty() ? m_drive : static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
}

BrowseOutcome DirectoryBrowser::ChangeDrive(char letter)
{
    if (!SetCurrentDrive(letter).ok())
        return BrowseOutcome::Refused;
    // Set only after the change succeeded; the path and the lines still belong to the former
    // drive.
    m_drive = letter;
    return BrowseOutcome::Moved;
}

BrowseOutcome DirectoryBrowser::ReadCurDir()
{
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    auto curDir = zarvo::ReadCurDir();
    if (!curDir.ok())
        return BrowseOutcome::Refused;
    m_curDir = curDir.value();
    ListTree();
    return BrowseOutcome::Moved;
}

std::optional<std::string> DirectoryBrowser::TargetOf(int index) const
{
    if (index < 0 || index == m_currentIndex || index >= static_cast<int>(m_lines.size()))
        return std::nullopt;
    // Lines past the current one are its subdirectories. At a root the path is "c:", so the joined
    // text is still right: "c:" and "dos" give "c:\dos".
    if (index > m_currentIndex)
        return m_curDir + "\\" + m_lines[static_cast<size_t>(index)].text;
    // The root and the first `index` components.
    std::string target = RootOf(m_curDir);
    const std::vector<std::string> components = Components(m_curDir);
    // RootOf already ends in a backslash, so one is added only from the second component on. In
    // "c:\a\b", index 0 gives "c:\" and index 1 gives "c:\a".
    for (int k = 0; k < index; ++k)
        target += (k > 0 ? "\\" : "") + components[static_cast<size_t>(k)];
    return target;
}

BrowseOutcome DirectoryBrowser::Enter(std::string_view target)
{
    auto entered = EnterCurDir(target, m_curDir);
    if (!entered.ok())
        return BrowseOutcome::Refused;
    m_curDir = entered.value();
    ListTree();
    return BrowseOutcome::Moved;
}

void DirectoryBrowser::ListTree()
{
    const std::vector<std::string> components = Components(m_curDir);
    const int current = static_cast<int>(components.size());
    m_lines.clear();
    m_lines.push_back({ RootOf(m_curDir), 0 });
    for (int k = 1; k <= current; ++k)
        m_lines.push_back({ components[static_cast<size_t>(k - 1)], k });
    // Emptied before the read, so that after a failed one TakeListing cannot hand out the former
    // directory's snapshot. The lines down to the current directory remain in that case.
    m_listing.reset();
    if (auto read = DirectorySnapshot::Read("."); read.ok()) {
        m_listing = std::move(read.value());
        for (std::string& name : Subdirectories(*m_listing))
            m_lines.push_back({ std::move(name), current + 1 });
    }
    m_currentIndex = current;
}

std::optional<DirectorySnapshot> DirectoryBrowser::TakeListing()
{
    // A moved-from optional would still count as holding a value; the exchange leaves it empty, so
    // a second call gives none.
    return std::exchange(m_listing, std::nullopt);
}

}
