// A walk of a tree with another file system mounted in it, and with a directory mounted inside
// itself: the one is passed over unless --cross-devices asks, the other always, and said so.
#include "CommandRig.h"
#include "ScratchMount.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace zarvo::test {
namespace {

// z comes after both mount points in name order, so its log or heading shows that the walk went on
// past them.
class MountedTree : public CommandRig {
protected:
    void SetUp() override
    {
        for (const char* name : { "tree", "tree/a", "tree/z" })
            dir.MakeDirectory(name);
        Write("tree/a/a.txt", 1);
        Write("tree/z/z.txt", 1);
    }

    // A heading is a line ending in ':' that is the first or follows an empty one, and it is
    // returned without the colon. The lines "tree:", "", "tree/a:" give "tree" and "tree/a"; a
    // colon ending a line inside a listing is not taken.
    std::vector<std::string> Headings(const ProgramRun& run) const
    {
        std::vector<std::string> headings;
        bool headingNext = true;
        for (const std::string& line : SplitLines(run.out)) {
            if (headingNext && line.ends_with(':'))
                headings.push_back(line.substr(0, line.size() - 1));
            headingNext = line.empty();
        }
        return headings;
    }
};

TEST_F(MountedTree, TheWalkStopsAtAnotherFileSystemUnlessToldToCross)
{
    // The mount has to come before m.txt is written, or the file would lie in the directory
    // underneath, hidden by the tmpfs.
    ScratchMount mount(MountKind::SmallTmpfs, dir.HostPath("tree/mnt"));
    SKIP_UNLESS_MOUNTED(mount);
    Write("tree/mnt/m.txt", 1);

    const auto stayed = Zarvo({ "backup", "--recursive", "tree" });
    EXPECT_EQ(stayed.status, 0) << stayed.err;
    EXPECT_NE(
        stayed.err.find("zarvo: tree/mnt is on another file system and was passed over; --cross-devices enters it.\n"),
        std::string::npos)
        << stayed.err;
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("tree/mnt/zarvo.log")));
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("tree/z/zarvo.log")));

    const auto crossed = Zarvo({ "list", "--recursive", "--cross-devices", "tree" });
    EXPECT_EQ(crossed.status, 0) << crossed.err;
    EXPECT_EQ(crossed.err, "");
    EXPECT_EQ(Headings(crossed), (std::vector<std::string> { "tree", "tree/a", "tree/mnt", "tree/z" }));
}

TEST_F(MountedTree, ADirectoryMountedInsideItselfIsPassedOverAndTheRestGoesOn)
{
    // The bind keeps the device number of tree/a, so a change of device cannot reveal the loop. It
    // is not recursive: loop shows a.txt and an empty directory loop.
    ScratchMount mount(MountKind::ParentAgain, dir.HostPath("tree/a/loop"));
    SKIP_UNLESS_MOUNTED(mount);

    const auto run = Zarvo({ "list", "--recursive", "--cross-devices", "tree" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.err, "zarvo: tree/a/loop is the directory tree/a again (mounted inside itself); it was passed over.\n");
    EXPECT_EQ(Headings(run), (std::vector<std::string> { "tree", "tree/a", "tree/z" }));
}

}
}
