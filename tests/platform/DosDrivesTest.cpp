#include "PlatformTestSupport.h"
#include "platform/DosDrives.h"
#include "platform/DosNames.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::TempDirectory;
using test::WriteText;

std::string WorkingDirectory()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// A drive map of the test's own: c: -> /, d: -> a fresh directory, and a link to nowhere.
class DriveMap : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(devices);
        std::filesystem::create_directories(driveD + "/Long Folder/sub");
        WriteText(driveD + "/Long Folder/notes.txt", "notes");
        std::filesystem::create_symlink("/", devices + "/c:");
        std::filesystem::create_symlink(driveD, devices + "/d:");
        std::filesystem::create_symlink(driveD + "/missing", devices + "/e:");
        std::filesystem::create_symlink("/", devices + "/com1"); // not a drive
        ASSERT_TRUE(InitialiseDrives().ok());
    }
    TempDirectory dir;
    std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
    std::string driveD = std::filesystem::path(dir.Path()).parent_path().string() + "/ddrive";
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
    std::string parent = std::filesystem::path(dir.Path()).parent_path().filename().string();
    EXPECT_EQ(current.value(), "C:\\TMP\\" + ShownDosName(parent) + "\\WORK");
}

TEST_F(DriveMap, ListsOnlyDrivesWithAnAccessibleTarget)
{
    EXPECT_EQ(AvailableDrives(), (std::vector<char> { 'C', 'D' }));
    EXPECT_EQ(CurrentDrive(), 'C');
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

    ASSERT_TRUE(SetCurrentDrive('c').ok());
    EXPECT_EQ(WorkingDirectory(), dir.Path());
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder/sub");

    ASSERT_TRUE(ChangeDirectory("..").ok());
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder);
    ASSERT_TRUE(ChangeDirectory("\\").ok());
    EXPECT_EQ(WorkingDirectory(), driveD);
    EXPECT_EQ(ChangeDirectory("..").error(), DosError::PathNotFound);
    EXPECT_EQ(ChangeDirectory("nowhere").error(), DosError::PathNotFound);
    EXPECT_EQ(ChangeDirectory(longFolder + "\\notes.txt").error(), DosError::PathNotFound);
    EXPECT_EQ(WorkingDirectory(), driveD);
}

TEST_F(DriveMap, NamingAnotherDriveChangesItsDirectoryNotTheCurrentDrive)
{
    ASSERT_TRUE(ChangeDirectory("D:\\" + longFolder).ok());
    EXPECT_EQ(CurrentDrive(), 'C');
    EXPECT_EQ(WorkingDirectory(), dir.Path());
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
    ASSERT_TRUE(SetCurrentDrive('D').ok());
    ASSERT_TRUE(ChangeDirectory(longFolder).ok());
    for (const Case& c : {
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
    EXPECT_EQ(HostPathOf("missing\\notes.txt").error(), DosError::PathNotFound);
    EXPECT_EQ(HostPathOf("notes.txt\\x").error(), DosError::PathNotFound);
}

TEST_F(DriveMap, HostPathsBecomeDosPathsOfTheLongestDrive)
{
    struct Case {
        std::string host;
        std::string dos;
    };
    for (const Case& c : {
             Case { driveD, "D:\\" },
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
    ASSERT_TRUE(ChangeDirectoryToHost(driveD + "/Long Folder/sub").ok());
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(WorkingDirectory(), driveD + "/Long Folder/sub");
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder + "\\SUB");
    EXPECT_EQ(ChangeDirectoryToHost(driveD + "/Long Folder/notes.txt").error(), DosError::PathNotFound);
    EXPECT_EQ(CurrentDrive(), 'D');
}

TEST_F(DriveMap, StartDriveHoldsTheWorkingDirectoryMostClosely)
{
    ASSERT_EQ(chdir((driveD + "/Long Folder").c_str()), 0);
    ASSERT_TRUE(InitialiseDrives().ok());
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(CurrentDirectory().value(), "D:\\" + longFolder);
    ASSERT_TRUE(SetCurrentDrive('C').ok());
    EXPECT_EQ(WorkingDirectory(), "/"); // the other drives start at their roots
}

}
}
