/*
 * Checks the text that ReadCurDir makes of the process's working directory. The fixture links c:
 * and d: into a fresh configuration directory and only then calls InitialiseDrives; a test next
 * changes directory by host path and reads the result back as a DOS path. The working directory
 * belongs to the whole process, so a test sets it before it reads.
 */
#include "platform/dos/DosDrives.h"
#include "catalogue/CurDir.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

// The working directory of the test as drive d:, so that CurDir reads the same on every run.
class CurDirOnDriveD : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        std::filesystem::create_directories(devices);
        // c: covers the whole host tree, so the test directory lies under both links; the expected
        // texts need the deeper one, d:, to win.
        std::filesystem::create_symlink("/", devices + "/c:");
        std::filesystem::create_symlink(dir.Path(), devices + "/d:");
        ASSERT_TRUE(InitialiseDrives().ok());
    }
    void Enter(const std::string& relative)
    {
        dir.MakeDirectory(relative);
        ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath(relative)).ok());
    }
    TempDirectory dir;
};

TEST_F(CurDirOnDriveD, ShowsEachComponentLowerCasedWithoutAFinalBackslash)
{
    // "Holiday Photo 2024.jpg" shows as its alias HCRV1I~L.JPG, "Docs" and "SUB" as themselves.
    Enter("Docs/Holiday Photo 2024.jpg/SUB");
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_EQ(curDir.value(), "d:\\docs\\hcrv1i~l.jpg\\sub");
}

TEST_F(CurDirOnDriveD, DriveRootIsTheLetterAndColon)
{
    ASSERT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_EQ(curDir.value(), "d:");
}

TEST_F(CurDirOnDriveD, LongPathIsNotCut)
{
    // Ten components of 7 characters with their backslash, two of 8 and the "d:" make 88
    // characters.
    std::string relative;
    for (int i = 0; i < 12; ++i)
        relative += (i ? "/" : "") + std::string("Level") + std::to_string(i);
    Enter(relative);
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_EQ(curDir.value(),
        "d:\\level0\\level1\\level2\\level3\\level4\\level5\\level6\\level7\\level8\\level9"
        "\\level10\\level11");
}

TEST(ReadCurDir, HostRootIsDriveCWithoutAFinalBackslash)
{
    TempDirectory dir;
    ASSERT_TRUE(ChangeDirectoryToHost("/").ok());
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_EQ(curDir.value(), "c:");
}

}
}
