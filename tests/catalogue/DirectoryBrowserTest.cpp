/*
 * Drives DirectoryBrowser against real directories, with two symlinks standing for the drives C:
 * and D:. BrowserRig brings the browser to a known state: drives initialised, directories made,
 * working directory set, then drives and current directory read. From there the tests turn a
 * line's index into a path with TargetOf, pass it to Enter, or change drive, and compare the
 * lines, the current index and the current directory. The browser moves the process itself, so
 * some tests also check the process's own directory or drive.
 */
#include "catalogue/DirectoryBrowser.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

using Lines = std::vector<DirectoryLine>;

// D: is a fresh test directory, C: a second drive beside it; the browser opens at `start`
// (relative to D:'s root) after the directories are made.
struct BrowserRig {
    // The steps depend on their order: the directories must exist before the working directory can
    // move into them and before ReadCurDir lists them. EXPECT is used throughout because the fatal
    // ASSERT macros return from the function and do not compile in a constructor.
    BrowserRig(const std::vector<std::string>& directories, const std::string& start)
    {
        // Gives C: one subdirectory, so that its listing differs from that of an empty D: once the
        // drive is changed.
        std::filesystem::create_directories(otherDrive + "/onc");
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        std::filesystem::create_directories(devices);
        std::filesystem::create_directory_symlink(otherDrive, devices + "/c:");
        std::filesystem::create_directory_symlink(dir.Path(), devices + "/d:");
        EXPECT_TRUE(InitialiseDrives().ok());
        for (const std::string& name : directories)
            std::filesystem::create_directories(dir.HostPath(name));
        // An empty start means D:'s root itself.
        EXPECT_TRUE(ChangeDirectoryToHost(start.empty() ? dir.Path() : dir.HostPath(start)).ok());
        EXPECT_EQ(browser.ReadDrives(), (std::vector<std::string> { "C:", "D:" }));
        EXPECT_EQ(browser.Drive(), 'D');
        EXPECT_EQ(browser.ReadCurDir(), BrowseOutcome::Moved);
    }

    // Declared before otherDrive, whose initialiser calls dir.ConfigPath(); members are
    // initialised in the order of declaration.
    TempDirectory dir;
    std::string otherDrive = dir.ConfigPath() + "/../cdrive";
    DirectoryBrowser browser;
};

// "other" lies beside "sub" and is missing from NestedLines: above the current directory only the
// path itself is listed, not its siblings.
const std::vector<std::string> Nested { "sub/deeper/xray", "sub/deeper/yank", "other" };
const Lines NestedLines { { "d:\\", 0 }, { "sub", 1 }, { "deeper", 2 }, { "xray", 3 }, { "yank", 3 } };

struct TreeRow {
    const char* name;
    std::vector<std::string> directories;
    std::string start;
    std::string curDir;
    Lines lines;
    // Index into lines of the current directory's own line: 0 at the root, 2 for "sub/deeper",
    // where the root and "sub" come first.
    int currentIndex;
};

TEST(DirectoryBrowser, ListsTheRootThePathDownToTheCurrentDirectoryThenItsSubdirectories)
{
    const TreeRow rows[] = {
        { "root with one subdirectory", { "sub" }, "", "d:", { { "d:\\", 0 }, { "sub", 1 } }, 0 },
        { "root alone", {}, "", "d:", { { "d:\\", 0 } }, 0 },
        { "nested", Nested, "sub/deeper", "d:\\sub\\deeper", NestedLines, 2 },
        { "subdirectories lower-cased in name order", { "Zeta", "alpha", "Mid" }, "",
            "d:", { { "d:\\", 0 }, { "alpha", 1 }, { "mid", 1 }, { "zeta", 1 } }, 0 },
        { "components by their shown names", { "Docs/Holiday Photo 2024.jpg/SUB" }, "Docs/Holiday Photo 2024.jpg",
            "d:\\docs\\hcrv1i~l.jpg", { { "d:\\", 0 }, { "docs", 1 }, { "hcrv1i~l.jpg", 2 }, { "sub", 3 } }, 2 },
    };
    for (const TreeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row makes its own directories, links the drives to them and moves the
        // process there, so no row depends on the one before.
        BrowserRig rig(row.directories, row.start);
        EXPECT_EQ(rig.browser.CurDir(), row.curDir);
        EXPECT_EQ(rig.browser.Lines(), row.lines);
        EXPECT_EQ(rig.browser.CurrentIndex(), row.currentIndex);
    }
}

TEST(DirectoryBrowser, ListsNoFiles)
{
    BrowserRig rig({ "sub" }, "");
    // The rig has already read the directory, so the file needs a second ReadCurDir before it
    // could show up at all.
    rig.dir.MakeFile("a.txt", 1);
    ASSERT_EQ(rig.browser.ReadCurDir(), BrowseOutcome::Moved);
    EXPECT_EQ(rig.browser.Lines(), (Lines { { "d:\\", 0 }, { "sub", 1 } }));
}

// What the list was read from, files too, for a scan right after; given once, and read anew by
// every move.
TEST(DirectoryBrowser, GivesTheDirectoryItReadOnce)
{
    BrowserRig rig({ "sub" }, "");
    rig.dir.MakeFile("a.txt", 1);
    ASSERT_EQ(rig.browser.ReadCurDir(), BrowseOutcome::Moved);
    // Copies the names into strings, which stay valid whatever becomes of the snapshot.
    const auto hostNames = [](const DirectorySnapshot& listing) {
        std::vector<std::string> names;
        for (const SnapshotEntry& entry : listing.Entries())
            names.emplace_back(entry.hostName);
        return names;
    };
    std::optional<DirectorySnapshot> listing = rig.browser.TakeListing();
    ASSERT_TRUE(listing);
    EXPECT_EQ(hostNames(*listing), (std::vector<std::string> { "a.txt", "sub" }));
    // The first call handed the listing over, so the second finds none until the browser reads a
    // directory again.
    EXPECT_FALSE(rig.browser.TakeListing());

    rig.dir.MakeFile("sub/b.txt", 1);
    // Enter alone brings a new listing; no ReadCurDir is needed after it.
    ASSERT_EQ(rig.browser.Enter("d:\\sub"), BrowseOutcome::Moved);
    listing = rig.browser.TakeListing();
    ASSERT_TRUE(listing);
    EXPECT_EQ(hostNames(*listing), (std::vector<std::string> { "b.txt" }));
}

struct MoveRow {
    const char* name;
    std::vector<std::string> directories;
    std::string start;
    // Passed to TargetOf. With NestedLines 0 to 4 are lines, 2 is the current directory, and -1
    // and 5 fall outside on either side.
    int index;
    // Empty where the line leads nowhere. The root's target keeps its backslash, "d:\", although
    // CurDir shows the same place as "d:".
    std::optional<std::string> target;
    std::string curDir; // after the move
    Lines lines;
    int currentIndex;
};

TEST(DirectoryBrowser, ALineLeadsToItsDirectoryAndEnteringItListsTheTreeThere)
{
    const MoveRow rows[] = {
        { "the current directory is no move", Nested, "sub/deeper", 2, std::nullopt, "d:\\sub\\deeper", NestedLines,
            2 },
        { "no line is no move", Nested, "sub/deeper", -1, std::nullopt, "d:\\sub\\deeper", NestedLines, 2 },
        { "past the last line is no move", Nested, "sub/deeper", 5, std::nullopt, "d:\\sub\\deeper", NestedLines, 2 },
        { "down into a subdirectory", Nested, "sub/deeper", 3, "d:\\sub\\deeper\\xray", "d:\\sub\\deeper\\xray",
            { { "d:\\", 0 }, { "sub", 1 }, { "deeper", 2 }, { "xray", 3 } }, 3 },
        { "down from the root", Nested, "", 2, "d:\\sub", "d:\\sub", { { "d:\\", 0 }, { "sub", 1 }, { "deeper", 2 } },
            1 },
        { "up to a directory on the path", Nested, "sub/deeper", 1, "d:\\sub", "d:\\sub",
            { { "d:\\", 0 }, { "sub", 1 }, { "deeper", 2 } }, 1 },
        { "up to the root", Nested, "sub/deeper", 0, "d:\\", "d:", { { "d:\\", 0 }, { "other", 1 }, { "sub", 1 } }, 0 },
    };
    for (const MoveRow& row : rows) {
        SCOPED_TRACE(row.name);
        BrowserRig rig(row.directories, row.start);
        const std::optional<std::string> target = rig.browser.TargetOf(row.index);
        EXPECT_EQ(target, row.target);
        // Without a target nothing is entered, and the checks below then show that TargetOf left
        // the browser as the rig set it up.
        if (target) {
            EXPECT_EQ(rig.browser.Enter(*target), BrowseOutcome::Moved);
        }
        EXPECT_EQ(rig.browser.CurDir(), row.curDir);
        EXPECT_EQ(rig.browser.Lines(), row.lines);
        EXPECT_EQ(rig.browser.CurrentIndex(), row.currentIndex);
    }
}

TEST(DirectoryBrowser, ADirectoryThatCannotBeEnteredLeavesTheBrowserAndTheProcessWhereTheyWere)
{
    BrowserRig rig({ "gone" }, "");
    std::filesystem::remove(rig.dir.HostPath("gone"));
    const std::optional<std::string> target = rig.browser.TargetOf(1);
    ASSERT_EQ(target, "d:\\gone");
    EXPECT_EQ(rig.browser.Enter(*target), BrowseOutcome::Refused);
    EXPECT_EQ(rig.browser.CurDir(), "d:");
    EXPECT_EQ(rig.browser.Lines(), (Lines { { "d:\\", 0 }, { "gone", 1 } }));
    // The process's own directory is checked apart from the browser's text, as a half-finished
    // move could change one and not the other. It is written in upper case with the root's
    // backslash, unlike CurDir.
    EXPECT_EQ(CurrentDirectory().value(), "D:\\");
}

struct DriveLineRow {
    const char* name;
    std::string line;
    char drive;
};

TEST(DirectoryBrowser, ADriveListLineNamesItsDriveAndNoLineTheShownOne)
{
    const DriveLineRow rows[] = {
        { "upper case", "C:", 'C' },
        { "lower case", "c:", 'C' },
        { "no line", "", 'D' },
    };
    // The rig leaves D: as the shown drive, which is what the empty line must give.
    BrowserRig rig({}, "");
    for (const DriveLineRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rig.browser.DriveOf(row.line), row.drive);
    }
}

TEST(DirectoryBrowser, ChoosingADriveMovesThereAndARefusedOneLeavesTheShownDrive)
{
    BrowserRig rig({}, "");
    ASSERT_EQ(rig.browser.ChangeDrive('C'), BrowseOutcome::Moved);
    EXPECT_EQ(rig.browser.Drive(), 'C');
    // ChangeDrive moves to the drive; the lines are compared only after this call has read the
    // directory there.
    ASSERT_EQ(rig.browser.ReadCurDir(), BrowseOutcome::Moved);
    EXPECT_EQ(rig.browser.CurDir(), "c:");
    EXPECT_EQ(rig.browser.Lines(), (Lines { { "c:\\", 0 }, { "onc", 1 } }));

    ASSERT_EQ(rig.browser.ChangeDrive('D'), BrowseOutcome::Moved);
    // The browser is back on D: by now. Removing the directory leaves the c: link pointing at
    // nothing, so C: is still a known letter but cannot be entered, whereas Q: below never had a
    // link.
    std::filesystem::remove_all(rig.otherDrive);
    EXPECT_EQ(rig.browser.ChangeDrive('C'), BrowseOutcome::Refused);
    EXPECT_EQ(rig.browser.ChangeDrive('Q'), BrowseOutcome::Refused);
    EXPECT_EQ(rig.browser.Drive(), 'D');
    EXPECT_EQ(CurrentDrive(), 'D');
}

}
}
