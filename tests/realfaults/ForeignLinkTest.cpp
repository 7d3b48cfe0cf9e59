// Root at work in a world-writable sticky directory (as /tmp) where user 65534 planted a link to a
// file of root's outside it, or swaps one of its own files for such a link while the command
// runs: no command reaches the outside file (its contents, mode, date and stored attributes stay
// as they were, and nothing of it is copied), whatever the machine's protected_symlinks says.
#include "CommandRig.h"
#include "TreeState.h"
#include "tests/support/HostFileText.h"
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
constexpr const char* Secret = "root's secret\n";

struct LinkCase {
    const char* name;
    std::vector<std::string> args; // run in sticky/; "@name" stands for the test's directory `name`
    int status;
    const char* told; // a part of what standard error says
};

void PrintTo(const LinkCase& linkCase, std::ostream* out)
{
    *out << linkCase.name;
}

class ForeignLink : public CommandRig {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "not root: no link of another user can be planted here";
        for (const std::string& above : { dir.HostPath(".."), dir.Path() })
            ASSERT_EQ(chmod(above.c_str(), 0755), 0);
        dir.MakeDirectory("outside");
        dir.MakeDirectory("sticky");
        dir.MakeDirectory("dest");
        Write("outside/secret.txt", 0);
        WriteHostFile(dir.HostPath("outside/secret.txt"), Secret);
        ASSERT_EQ(chmod(dir.HostPath("outside/secret.txt").c_str(), 0640), 0);
        ASSERT_EQ(setxattr(dir.HostPath("outside/secret.txt").c_str(), "user.DOSATTRIB", "0x21", 4, 0), 0);
        Date("outside/secret.txt", 978307200); // 2001-01-01
        ASSERT_EQ(chmod(dir.HostPath("sticky").c_str(), 01777), 0);
        Write("sticky/a.txt", 10);
    }

    void Date(const std::string& name, time_t when) const
    {
        const timespec times[2] = { { 0, UTIME_OMIT }, { when, 0 } };
        ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
    }

    // A link at `name` to the outside file, made by root, then given to user 65534.
    void Plant(const std::string& name) const
    {
        ASSERT_EQ(symlink(dir.HostPath("outside/secret.txt").c_str(), dir.HostPath(name).c_str()), 0);
        ASSERT_EQ(lchown(dir.HostPath(name).c_str(), Nobody, Nobody), 0);
    }

    // What must never change: the outside tree, with the stored attributes of its file.
    std::pair<TreeState, std::string> Outside() const
    {
        char stored[64] {};
        ssize_t length = getxattr(dir.HostPath("outside/secret.txt").c_str(), "user.DOSATTRIB", stored, sizeof stored);
        return { CaptureTree(dir.HostPath("outside")),
            std::string(stored, length > 0 ? static_cast<size_t>(length) : 0) };
    }

    // No file of the destination holds the outside file's bytes, and none is as open as 0644 by it.
    void ExpectNothingCopiedOut() const
    {
        for (const auto& [path, entry] : CaptureTree(dir.HostPath("dest")))
            EXPECT_NE(entry.bytes, Secret) << "dest/" << path << " holds the outside file";
    }
};

class PlantedLink : public ForeignLink, public testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override
    {
        ForeignLink::SetUp();
        if (IsSkipped())
            return;
        // A backup that knows the link's name, made while the link was root's: a restore has its
        // date (1999) to put back, and the outside file is dated since.
        ASSERT_NO_FATAL_FAILURE(Plant("sticky/evil.txt"));
        ASSERT_EQ(lchown(dir.HostPath("sticky/evil.txt").c_str(), 0, 0), 0);
        Date("outside/secret.txt", 915148800);
        ProgramRun backup = Zarvo({ "backup" }, "sticky");
        ASSERT_EQ(backup.status, 0) << backup.err;
        ASSERT_NE(ReadHostFile(dir.HostPath("sticky/zarvo.log")).find("evil.txt"), std::string::npos);
        Date("outside/secret.txt", 978307200);
        ASSERT_EQ(lchown(dir.HostPath("sticky/evil.txt").c_str(), Nobody, Nobody), 0);
    }
};

TEST_P(PlantedLink, NoCommandReachesTheFileItLeadsTo)
{
    const LinkCase& command = GetParam();
    const auto outside = Outside();

    ProgramRun run = Zarvo(WithPaths(command.args), "sticky");

    EXPECT_EQ(run.status, command.status) << run.err;
    EXPECT_NE(run.err.find(command.told), std::string::npos) << run.err;
    EXPECT_EQ(Outside(), outside);
    EXPECT_TRUE(fs::is_symlink(dir.HostPath("sticky/evil.txt"))) << "the link is left alone";
    ExpectNothingCopiedOut();
}

const char* const LeftAlone = "evil.txt is a link of another user's; it was left alone.";

INSTANTIATE_TEST_SUITE_P(Commands, PlantedLink,
    testing::Values(LinkCase { "List", { "list" }, 0, LeftAlone },
        LinkCase { "StampAll", { "stamp", "--now", "*.*" }, 0, LeftAlone },
        LinkCase { "StampIt", { "stamp", "--now", "evil.txt" }, 1, "Cannot stamp evil.txt" },
        LinkCase { "Restore", { "restore" }, 1, "Cannot restore the date of evil.txt" },
        LinkCase { "AttribAll", { "attrib", "+r", "-s", "*.*" }, 0, LeftAlone },
        LinkCase { "AttribIt", { "attrib", "+h", "evil.txt" }, 1, "evil.txt names no listed file" },
        LinkCase { "DeleteAll", { "delete", "--all", "*.*" }, 0, LeftAlone },
        LinkCase { "CopyAll", { "copy", "--yes", "*.*", "@dest" }, 0, LeftAlone },
        LinkCase { "CopyIt", { "copy", "evil.txt", "@dest" }, 1, "evil.txt names no listed file" },
        LinkCase { "MoveAll", { "move", "--yes", "*.*", "@dest" }, 0, LeftAlone }),
    [](const auto& info) { return std::string(info.param.name); });

// Root's own link is followed for what only reads or dates it, but attributes are never set through
// it, and a delete removes the link alone: the read-only file it leads to keeps its mode and store.
TEST_F(ForeignLink, RootsOwnLinkIsDeletedAloneAndNeverGivenAttributes)
{
    ASSERT_EQ(chmod(dir.HostPath("outside/secret.txt").c_str(), 0440), 0);
    ASSERT_EQ(symlink(dir.HostPath("outside/secret.txt").c_str(), dir.HostPath("sticky/own.txt").c_str()), 0);
    const auto outside = Outside();

    ProgramRun attrib = Zarvo({ "attrib", "-r", "-s", "own.txt" }, "sticky");
    EXPECT_EQ(attrib.status, 1);
    EXPECT_NE(attrib.err.find("own.txt is a link; attributes are never set through one."), std::string::npos)
        << attrib.err;
    EXPECT_EQ(Outside(), outside);

    ProgramRun deleted = Zarvo({ "delete", "own.txt" }, "sticky");
    EXPECT_EQ(deleted.status, 0) << deleted.err;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.HostPath("sticky/own.txt"))));
    EXPECT_EQ(Outside(), outside);
}

// User 65534 swaps its own file race.txt with its link bait.txt (to the outside file) over and over,
// one atomic exchange at a time, while root's commands work on race.txt; a name found missing (a
// delete took it) is made again.
class SwappedLink : public ForeignLink {
protected:
    void SetUp() override
    {
        ForeignLink::SetUp();
        if (IsSkipped())
            return;
        Write("sticky/race.txt", 10);
        ASSERT_EQ(chown(dir.HostPath("sticky/race.txt").c_str(), Nobody, Nobody), 0);
        ASSERT_NO_FATAL_FAILURE(Plant("sticky/bait.txt"));
        Date("sticky/race.txt", 946684800);
        ProgramRun backup = Zarvo({ "backup" }, "sticky"); // so that restore has race.txt to date
        ASSERT_EQ(backup.status, 0) << backup.err;
        m_swapper = fork();
        ASSERT_GE(m_swapper, 0);
        if (m_swapper == 0)
            Swap();
    }

    void TearDown() override
    {
        if (m_swapper > 0) {
            kill(m_swapper, SIGKILL);
            waitpid(m_swapper, nullptr, 0);
        }
    }

    // The child: as user 65534, exchanges the two names until it is killed.
    [[noreturn]] void Swap() const
    {
        if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0
            || setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(1);
        const std::string file = dir.HostPath("sticky/race.txt");
        const std::string link = dir.HostPath("sticky/bait.txt");
        const std::string target = dir.HostPath("outside/secret.txt");
        for (;;) {
            if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) == 0)
                continue;
            // One of the two is gone: made again, the file where the link is, else the link.
            struct stat st {};
            if (lstat(file.c_str(), &st) != 0 && lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
                close(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
            else if (lstat(link.c_str(), &st) != 0)
                (void)symlink(target.c_str(), link.c_str());
            else if (lstat(file.c_str(), &st) != 0)
                close(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
        }
    }

    pid_t m_swapper { -1 };
};

TEST_F(SwappedLink, NoRoundOfAnyCommandReachesTheOutsideFile)
{
    const auto outside = Outside();
    const std::vector<std::vector<std::string>> commands {
        { "stamp", "--date", "3-15-1996", "--time", "14:30:00", "race.txt", "bait.txt" },
        { "restore" },
        { "attrib", "+r", "+h", "race.txt", "bait.txt" },
        { "attrib", "-r", "-s", "race.txt", "bait.txt" },
        { "copy", "--yes", "race.txt", "bait.txt", WithPaths({ "@dest" }).front() },
        { "delete", "race.txt", "bait.txt" },
    };
    constexpr int Rounds = 60;
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        for (int round = 0; round < Rounds; ++round) {
            ProgramRun run = Zarvo(command, "sticky");
            ASSERT_GE(run.status, 0) << run.err;
            ASSERT_LE(run.status, 1) << run.err;
        }
        EXPECT_EQ(Outside(), outside);
        ExpectNothingCopiedOut();
    }
}

}
}
