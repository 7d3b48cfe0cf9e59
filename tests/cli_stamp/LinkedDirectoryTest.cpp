// A directory named through a symbolic link means what the kernel means by it.
#include "platform/dos/DosDateTime.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/DosWords.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

const DosDateTime Old = Words(1990, 1, 2, 3, 4, 6);

// work/hop -> a/b; a/x.txt beside the link's target, x.txt beside the link.
class LinkedDirectoryTest : public ::testing::Test {
protected:
    TempDirectory dir;

    void SetUp() override
    {
        dir.MakeDirectory("a");
        dir.MakeDirectory("a/b");
        dir.MakeFile("a/x.txt", 10, Old);
        dir.MakeFile("a/b/in.txt", 10, Old);
        dir.MakeFile("x.txt", 20, Old);
        std::filesystem::create_directory_symlink("a/b", dir.HostPath("hop"));
    }

    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }

    // The host modification time in whole seconds: DOS words cannot tell 1990 from 1990.
    int64_t Seconds(const std::string& name) const { return dir.ModifiedSeconds(name); }
};

TEST_F(LinkedDirectoryTest, DotDotAfterALinkIsTheParentOfItsTarget)
{
    const int64_t before = Seconds("x.txt");

    ProgramRun run = Zarvo({ "stamp", "--dir", "hop/..", "--date", "3-15-1996", "--time", "2:30:00", "--pm", "x.txt" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Seconds("a/x.txt"), before);
    EXPECT_EQ(Seconds("x.txt"), before);
}

TEST_F(LinkedDirectoryTest, ListingDotDotAfterALinkShowsTheTargetsParent)
{
    ProgramRun run = Zarvo({ "list", dir.HostPath("hop/..") });

    EXPECT_EQ(run.status, 0) << run.err;
    // a's x.txt has 10 bytes, the one beside the link 20.
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0].rfind("x.txt 10 ", 0), 0u) << run.out;
    EXPECT_EQ(lines[1], "Total 1 File ( 10 Bytes )");
}

TEST_F(LinkedDirectoryTest, ABackupMadeThroughALinkRestoresFromTheRealPath)
{
    ASSERT_EQ(Zarvo({ "backup", "hop" }).status, 0);
    const int64_t recorded = Seconds("a/b/in.txt");
    ASSERT_EQ(
        Zarvo({ "stamp", "--dir", "a/b", "--date", "3-15-1996", "--time", "2:30:00", "--pm", "in.txt" }).status, 0);
    ASSERT_NE(Seconds("a/b/in.txt"), recorded);

    ProgramRun run = Zarvo({ "restore", dir.HostPath("a/b") });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Seconds("a/b/in.txt"), recorded);
}

}
}
