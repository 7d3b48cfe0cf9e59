// Where the process stands: paths resolved as the kernel resolves them, not by their text.
#include "platform/dos/DosDrives.h"
#include "platform/host/HostProcess.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// work/hop -> a/b, work/a/c.
class HostProcessTest : public testing::Test {
protected:
    test::TempDirectory dir;

    void SetUp() override
    {
        dir.MakeDirectory("a");
        dir.MakeDirectory("a/b");
        dir.MakeDirectory("a/c");
        std::filesystem::create_directory_symlink("a/b", dir.HostPath("hop"));
    }
};

TEST_F(HostProcessTest, RealPathsFollowLinksBeforeDotDot)
{
    EXPECT_EQ(RealHostPath("hop/..").value(), dir.HostPath("a"));
    EXPECT_EQ(RealHostPath(dir.HostPath("hop/../c")).value(), dir.HostPath("a/c"));
    EXPECT_EQ(RealHostPath("hop").value(), dir.HostPath("a/b"));
    EXPECT_EQ(RealHostPath(".").value(), dir.Path());
    EXPECT_EQ(RealHostPath("missing").error(), DosError::FileNotFound);
    EXPECT_EQ(RealHostPath("").error(), DosError::PathNotFound);
}

TEST_F(HostProcessTest, AbsolutePathsKeepTheirTextForTheKernel)
{
    EXPECT_EQ(AbsoluteHostPath("hop/../x.zvs").value(), dir.HostPath("hop/../x.zvs"));
    EXPECT_EQ(AbsoluteHostPath("/etc/../x").value(), "/etc/../x");
    EXPECT_EQ(WorkingHostDirectory().value(), dir.Path());
}

TEST_F(HostProcessTest, AHostDirectoryBecomesCurrentByItsRealPath)
{
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("hop/../c")).ok());
    EXPECT_EQ(WorkingHostDirectory().value(), dir.HostPath("a/c"));
    ASSERT_TRUE(ChangeDirectoryToHost("../b").ok());
    EXPECT_EQ(WorkingHostDirectory().value(), dir.HostPath("a/b"));
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("hop")).ok());
    // The drive's directory is the real one, so the DOS path names no link.
    EXPECT_EQ(CurrentDirectory().value(), DosPathOfHost(dir.HostPath("a/b")).value());
    EXPECT_EQ(ChangeDirectoryToHost(dir.HostPath("hop/missing")).error(), DosError::PathNotFound);
}

// A drive whose link in the map passes through another link is still the drive of its directories.
TEST_F(HostProcessTest, ADriveReachedThroughALinkHoldsTheResolvedPath)
{
    std::filesystem::create_directories(dir.ConfigPath() + "/zarvo/dosdevices");
    std::filesystem::create_directory_symlink(dir.HostPath("hop"), dir.ConfigPath() + "/zarvo/dosdevices/d:");
    ASSERT_TRUE(InitialiseDrives().ok());
    dir.MakeDirectory("a/b/sub");

    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("hop/sub")).ok());
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(CurrentDirectory().value(), "D:\\SUB");
}

}
}
