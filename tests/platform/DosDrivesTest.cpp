/*
 * The tests here check the mapping between DOS paths and host paths in both directions, and how
 * the current drive and the drives' directories stay in step with the working directory of the
 * process. One fixture builds a drive map out of symbolic links and loads it; its tests then move
 * about through the drive calls and compare the outcome with getcwd. Another fixture resolves a
 * name in a directory that has been left alone for a while, and its tests then use further paths
 * or move the process or its directories. The drive state and the working directory belong to the
 * whole process, so the order of calls within a test matters.
 */
#include "PlatformTestSupport.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/DosHandles.h"
#include "platform/dos/DosNames.h"
#include "tests/support/TempDirectory.h"
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::TempDirectory;
using test::WorkingDirectorySettles;
using test::WriteHostFile;

// An empty string stands for a getcwd failure, which includes a path that does not fit in the
// buffer with its terminator. Compared with a real path it simply fails the expectation.
std::string WorkingDirectory()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// A drive map of the test's own: c: -> /, d: -> a fresh directory, and a link to nowhere.
class DriveMap : public testing::Test {
protected:
    // The links have to stand before InitialiseDrives runs, since the tests expect the drives it
    // sets up to match them.
    void SetUp() override
    {
        std::filesystem::create_directories(devices);
        std::filesystem::create_directories(driveD + "/Long Folder/sub");
        WriteHostFile(driveD + "/Long Folder/notes.txt", "notes");
        std::filesystem::create_symlink("/", devices + "/c:");
        std::filesystem::create_symlink(driveD, devices + "/d:");
        // Nothing creates the target, so e: is a dangling link: a well-formed drive name with no
        // directory behind it.
        std::filesystem::create_symlink(driveD + "/missing", devices + "/e:");
        std::filesystem::create_symlink("/", devices + "/com1"); // not a drive
        ASSERT_TRUE(InitialiseDrives().ok());
    }
    TempDirectory dir;
    // Members are initialised in the order they are declared, so dir must stay above the two paths
    // built from it.
    std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
    // A sibling of the temporary directory, not a child: for a dir.Path() of /x/work this is
    // /x/ddrive. The process therefore starts outside D:, and C: is the one drive that holds its
    // directory.
    std::string driveD = std::filesystem::path(dir.Path()).parent_path().string() + "/ddrive";
    // The blank and the length keep this name from being a legal 8.3 name, so DOS paths show its
    // alias. It is computed here because many expectations are put together from it.
    std::string longFolder = DosAlias("Long Folder");
};

TEST(DriveMapDefault, WithoutDosdevicesDriveCIsTheHostRoot)
{
    TempDirectory dir;
    EXPECT_EQ(AvailableDrives(), std::vector<char> { 'C' });
    EXPECT_EQ(CurrentDrive(), 'C');
    auto host = HostPathOf("C:\\TMP");
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(host.value(), "/tmp");
    auto current = CurrentDirectory();
    ASSERT_TRUE(current.ok());
    // The name of the parent directory differs from run to run, so the expected path shows it
    // through ShownDosName. The rest is fixed: the temporary tree stands directly in /tmp and the
    // process works in its "work" directory.
    std::string parent = std::filesystem::path(dir.Path()).parent_path().filename().string();
    EXPECT_EQ(current.value(), "C:\\TMP\\" + ShownDosName(parent) + "\\WORK");
}

TEST_F(DriveMap, ListsOnlyDrivesWithAnAccessibleTarget)
{
    EXPECT_EQ(AvailableDrives(), (std::vector<char> { 'C', 'D' }));
    EXPECT_EQ(CurrentDrive(), 'C');
    // A drive with a dangling link is refused both when it is selected and when a path names it,
    // with the same error as a drive that is not there.
    EXPECT_EQ(SetCurrentDrive('E').error(), DosError::InvalidDrive);
    EXPECT_EQ(HostPathOf("E:\\X").error(), DosError::InvalidDrive);
}

TEST_F(DriveMap, EachDriveKeepsItsOwnDirectory)
{
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    EXPECT_EQ(WorkingDirectory(), driveD);
    EXPECT_EQ(CurrentDirectory().value(), "D:\\");
    ASSERT_TRUE(ChangeDirectory("long folder\\SUB").ok());
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder/sub");
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder + "\\SUB");

    // The drive letter is taken in either case. Leaving D: must not lose its directory: on return
    // the process is back in Long Folder/sub, not at the root of D:.
    ASSERT_TRUE(SetCurrentDrive('c').ok());
    EXPECT_EQ(WorkingDirectory(), dir.Path());
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder/sub");

    ASSERT_TRUE(ChangeDirectory("..").ok());
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder);
    ASSERT_TRUE(ChangeDirectory("\\").ok());
    EXPECT_EQ(WorkingDirectory(), driveD);
    // At the root of a drive ".." is an error, although the host directory behind D: does have a
    // parent. Stepping up would leave the drive.
    EXPECT_EQ(ChangeDirectory("..").error(), DosError::PathNotFound);
    EXPECT_EQ(ChangeDirectory("nowhere").error(), DosError::PathNotFound);
    // The file exists, but a directory change onto a file gives the same error as a missing
    // directory.
    EXPECT_EQ(ChangeDirectory(longFolder + "\\notes.txt").error(), DosError::PathNotFound);
    // The three refused changes must leave the process where it was.
    EXPECT_EQ(WorkingDirectory(), driveD);
}

TEST_F(DriveMap, NamingAnotherDriveChangesItsDirectoryNotTheCurrentDrive)
{
    // C: is current, so this changes just the directory remembered for D:. The process itself must
    // not move until D: is selected further down.
    ASSERT_TRUE(ChangeDirectory("D:\\" + longFolder).ok());
    EXPECT_EQ(CurrentDrive(), 'C');
    EXPECT_EQ(WorkingDirectory(), dir.Path());
    // With no backslash after the colon the path is relative to the directory of D:, not to its
    // root, so it finds the file in Long Folder.
    auto relative = HostPathOf("D:notes.txt");
    ASSERT_TRUE(relative.ok());
    EXPECT_EQ(relative.value(), driveD + "/Long Folder/notes.txt");
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder");
}

TEST_F(DriveMap, DosPathsBecomeHostPaths)
{
    struct Case {
        std::string dos;
        std::string host;
    };
    // Makes D:\Long Folder the current directory, from which the relative cases below start.
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    ASSERT_TRUE(ChangeDirectory(longFolder).ok());
    for (const Case& c : {
             // The cases mix aliases, long names in another case, dot parts and other drives. "New
             // File.txt" does not exist: a missing last part is allowed and keeps its spelling, so
             // that a path can be formed for a file yet to be created.
             Case { "D:\\" + longFolder + "\\NOTES.TXT", driveD + "/Long Folder/notes.txt" },
             Case { "\\long folder\\notes.txt", driveD + "/Long Folder/notes.txt" },
             Case { "notes.txt", driveD + "/Long Folder/notes.txt" },
             Case { "SUB", driveD + "/Long Folder/sub" },
             Case { "sub\\..\\.\\New File.txt", driveD + "/Long Folder/New File.txt" },
             Case { "..", driveD },
             Case { "D:\\", driveD },
             Case { "C:\\tmp", "/tmp" },
         }) {
        SCOPED_TRACE(c.dos);
        auto host = HostPathOf(c.dos);
        ASSERT_TRUE(host.ok());
        EXPECT_EQ(host.value(), c.host);
    }
    // Parts before the last must exist and be directories. The first path fails because "missing"
    // is absent, the second because notes.txt is a file.
    EXPECT_EQ(HostPathOf("missing\\notes.txt").error(), DosError::PathNotFound);
    EXPECT_EQ(HostPathOf("notes.txt\\x").error(), DosError::PathNotFound);
}

TEST_F(DriveMap, HostPathsBecomeDosPathsOfTheLongestDrive)
{
    struct Case {
        std::string host;
        std::string dos;
    };
    // The kernel's "..": the parent of the link's target, not the directory the link stands in.
    ASSERT_EQ(symlink((driveD + "/Long Folder/sub").c_str(), (driveD + "/hop").c_str()), 0);
    for (const Case& c : {
             // Paths under driveD lie within both C:, which is the root, and D:; the drive with
             // the longer host path wins. "/tmp" lies within C: alone. A trailing slash is
             // dropped, and a last part that does not exist yet gets the alias its name would
             // have.
             Case { driveD, "D:\\" },
             Case { driveD + "/hop/..", "D:\\" + longFolder },
             Case { driveD + "/Long Folder/notes.txt", "D:\\" + longFolder + "\\NOTES.TXT" },
             Case { driveD + "/Long Folder/sub/", "D:\\" + longFolder + "\\SUB" },
             Case { driveD + "/Long Folder/new file.txt", "D:\\" + longFolder + "\\" + DosAlias("new file.txt") },
             Case { "/tmp", "C:\\TMP" },
             Case { "/", "C:\\" },
         }) {
        SCOPED_TRACE(c.host);
        auto dos = DosPathOfHost(c.host);
        ASSERT_TRUE(dos.ok());
        EXPECT_EQ(dos.value(), c.dos);
    }
    EXPECT_EQ(DosPathOfHost(driveD + "/missing/x.txt").error(), DosError::PathNotFound);
}

TEST_F(DriveMap, HostDirectoryBecomesCurrentDriveAndAll)
{
    // One call switches the drive as well as the directory, from C: to D:.
    ASSERT_TRUE(ChangeDirectoryToHost(driveD + "/Long Folder/sub").ok());
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder/sub");
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder + "\\SUB");
    // The target is a file, so the call fails and D: must still be current.
    EXPECT_EQ(ChangeDirectoryToHost(driveD + "/Long Folder/notes.txt").error(), DosError::PathNotFound);
    EXPECT_EQ(CurrentDrive(), 'D');
}

TEST_F(DriveMap, StartDriveHoldsTheWorkingDirectoryMostClosely)
{
    // Moves the process without the drive calls and then loads the map again, so the start drive
    // has to be worked out from the working directory. Both / and driveD contain it, and driveD is
    // the closer one.
    ASSERT_EQ(chdir((driveD + "/Long Folder").c_str()), 0);
    ASSERT_TRUE(InitialiseDrives().ok());
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder);
    ASSERT_TRUE(SetCurrentDrive('C').ok());
    EXPECT_EQ(WorkingDirectory(), "/"); // the other drives start at their roots
}

// What a handle opened on the name reads.
std::string ReadThroughHandle(const std::string& name)
{
    // Failures come back as bracketed words instead of ending the test, because the ASSERT macros
    // need a function that returns void. The caller's comparison then shows which step failed.
    auto handle = OpenFile(name, OpenAccess::Read);
    if (!handle.ok())
        return "(not opened)";
    char buffer[64];
    auto got = ReadFile(handle.value(), buffer, sizeof buffer);
    EXPECT_TRUE(CloseFile(handle.value()).ok());
    // The file text carries no terminator, so the string is built from the count that was read.
    return got.ok() ? std::string(buffer, got.value()) : "(not read)";
}

// The working directory INNER, with an A.TXT in it and in its subdirectory DEEPER, left alone
// long enough that its times stand for it between checks.
class SettledWorkingDirectory : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.HostPath("inner/deeper"));
        WriteHostFile(dir.HostPath("inner/a.txt"), "inner");
        WriteHostFile(dir.HostPath("inner/deeper/a.txt"), "deeper");
        ASSERT_TRUE(ChangeDirectory("INNER").ok());
        // The tests say nothing useful where a directory is read at every use. A skip in SetUp
        // also keeps the test body from running.
        if (!WorkingDirectorySettles("a.txt"))
            GTEST_SKIP() << "this file system's directories are read at every use";
        // Resolves the name once before the test body, so that whatever is remembered from a first
        // lookup is already in place when the test goes on.
        ASSERT_TRUE(HostPathOf("A.TXT").ok());
    }
    TempDirectory dir;
    std::string inner = dir.HostPath("inner");
};

TEST_F(SettledWorkingDirectory, PathsWithADirectoryPartResolveFromIt)
{
    struct Case {
        std::string dos;
        std::string host;
        std::string text;
    };
    for (const Case& c : {
             // The bare name comes first and again last: the paths through other directories in
             // between must not change what it resolves to.
             Case { "A.TXT", inner + "/a.txt", "inner" },
             Case { "DEEPER\\A.TXT", inner + "/deeper/a.txt", "deeper" },
             Case { ".\\deeper\\a.txt", inner + "/deeper/a.txt", "deeper" },
             Case { "deeper\\..\\a.txt", inner + "/a.txt", "inner" },
             Case { "..\\INNER\\DEEPER\\A.TXT", inner + "/deeper/a.txt", "deeper" },
             Case { "A.TXT", inner + "/a.txt", "inner" },
         }) {
        SCOPED_TRACE(c.dos);
        auto host = HostPathOf(c.dos);
        ASSERT_TRUE(host.ok());
        EXPECT_EQ(host.value(), c.host);
        EXPECT_EQ(ReadThroughHandle(c.dos), c.text);
    }
}

// The working directory changed behind the services' back after a name was resolved in it.
struct WorkingMove {
    const char* label;
    std::function<std::string(const std::string& inner)> move; // gives where the process is now
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MovedWorkingDirectory : public SettledWorkingDirectory, public testing::WithParamInterface<WorkingMove> {};

TEST_P(MovedWorkingDirectory, NamesResolveWhereTheProcessNowIs)
{
    // The move comes after SetUp has resolved A.TXT. A result kept from then would now give the
    // old path or, after the chdir, the text "inner" instead of "deeper".
    std::string now = GetParam().move(inner);
    auto host = HostPathOf("A.TXT");
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(host.value(), now + "/a.txt");
    EXPECT_EQ(ReadThroughHandle("A.TXT"), test::ReadHostFile(now + "/a.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, MovedWorkingDirectory,
    testing::Values(WorkingMove { "DirectoryRenamed",
                        [](const std::string& inner) {
                            // The process stays in the same directory through the rename; just the
                            // path that leads to it changes.
                            std::string renamed = inner + "-renamed";
                            EXPECT_EQ(std::rename(inner.c_str(), renamed.c_str()), 0);
                            return renamed;
                        } },
        WorkingMove { "ProcessMovedIntoASubdirectory",
            [](const std::string& inner) {
                EXPECT_EQ(chdir("deeper"), 0);
                return inner + "/deeper";
            } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettledWorkingDirectory, AParentRenamedKeepsItsFilesAndShowsInTheCurrentDirectory)
{
    std::string parent = std::filesystem::path(dir.Path()).parent_path().string();
    std::string moved = parent + "/moved";
    // Renames the directory above INNER. INNER's own entries are untouched, so the change shows in
    // the path leading to it and not in its contents.
    ASSERT_EQ(std::rename(dir.Path().c_str(), moved.c_str()), 0);
    EXPECT_EQ(ReadThroughHandle("A.TXT"), "inner");
    auto current = CurrentDirectory();
    ASSERT_TRUE(current.ok());
    EXPECT_TRUE(current.value().ends_with("\\MOVED\\INNER")) << current.value();
    EXPECT_EQ(HostPathOf("A.TXT").value(), moved + "/inner/a.txt");
}

}
}
