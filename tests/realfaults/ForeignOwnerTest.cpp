// Files and directories of root's, worked on by user 65534: in a directory that user may write
// (open), in one whose sticky bit keeps others' files (sticky, as /tmp), and in one it may only
// read (closed). Every refusal of the host is reported and changes nothing.
#include "CommandRig.h"
#include "TreeState.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

class ForeignOwner : public CommandRig, public testing::WithParamInterface<RefusalCase> {
protected:
    // Both skips come before anything is created. GTEST_SKIP returns from SetUp and the test body
    // is then not run, so the body can count on all three directories being there.
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "not root: no file of another user can be made here";
        if (access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "/usr/bin/setpriv is missing: the program cannot be run as user 65534";
        const std::pair<const char*, mode_t> layout[] = { { "open", 0777 }, { "sticky", 01777 }, { "closed", 0755 } };
        char seed = 'o';
        for (const auto& [name, mode] : layout) {
            MakeBackedUpDirectory(name, seed++);
            // chmod sets the mode exactly, whereas a mode given at creation is cut by the umask:
            // under umask 022, 0777 would come out as 0755 and open would refuse just as closed
            // does.
            ASSERT_EQ(chmod(dir.HostPath(name).c_str(), mode), 0);
        }
        // User 65534 needs search permission here to reach the three directories by path; without
        // write permission it can add or rename nothing at this level.
        ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    }
};

TEST_P(ForeignOwner, TheRefusalIsReportedAndNothingChanges)
{
    ExpectRefused(GetParam(), RunAs::Nobody);
}

// Write permission on open would be enough to delete there, so its cases change dates or
// attributes, which depend on the file's own owner and mode. The sticky bit adds an owner check to
// deleting, renaming and replacing. MoveOutOfClosed lists only closed, because its target is
// writable and the refusal comes at the deletion of the source.
INSTANTIATE_TEST_SUITE_P(Commands, ForeignOwner,
    testing::Values(
        RefusalCase { "StampInOpen", "open", { "stamp", "--now", "a.txt" }, "Cannot stamp a.txt", { "open" } },
        RefusalCase { "RestoreInOpen", "open", { "restore" }, "Cannot restore the date of b.txt", { "open" } },
        RefusalCase {
            "AttributesInOpen", "open", { "attrib", "+h", "a.txt" }, "Cannot set the attributes of a.txt", { "open" } },
        RefusalCase {
            "BackupInSticky", "sticky", { "backup", "--yes" }, "Cannot write the backup zarvo.log", { "sticky" } },
        RefusalCase { "DeleteInSticky", "sticky", { "delete", "a.txt" }, "Cannot delete a.txt", { "sticky" } },
        RefusalCase { "RenameInSticky", "sticky", { "rename", "a.txt", "c.txt" },
            "\"c.txt\" cannot be used as the new name", { "sticky" } },
        RefusalCase { "CopyIntoSticky", ".", { "copy", "--dir", "closed", "--yes", "a.txt", "@sticky" },
            "Cannot write c:\\... \\work\\sticky\\a.txt", { "sticky", "closed" } },
        RefusalCase {
            "BackupInClosed", "closed", { "backup", "--yes" }, "Cannot write the backup zarvo.log", { "closed" } },
        RefusalCase { "CopyIntoClosed", ".", { "copy", "--dir", "open", "--yes", "a.txt", "@closed" }, "Cannot create",
            { "open", "closed" } },
        RefusalCase { "MoveOutOfClosed", ".", { "move", "--dir", "closed", "--yes", "a.txt", "@open" },
            "Cannot delete a.txt", { "closed" } }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
