// Attributes as user 65534 sets them on files in its own directory: its own files whatever their
// mode (one it may neither read nor write included), read-only taken away and given back as it was,
// and a file of root's whose stored attributes it may not read, which it is told about.
#include "CommandRig.h"
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

constexpr uid_t Nobody = 65534;

class OwnAttributes : public CommandRig {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "not root: the files cannot be given to user 65534";
        if (access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "/usr/bin/setpriv is missing: the program cannot be run as user 65534";
        dir.MakeDirectory("own");
        ASSERT_EQ(chown(dir.HostPath("own").c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    }

    // own/NAME of `mode`, owned by `owner`.
    void Make(const std::string& name, mode_t mode, uid_t owner = Nobody) const
    {
        Write("own/" + name, 10);
        ASSERT_EQ(chown(dir.HostPath("own/" + name).c_str(), owner, owner), 0);
        ASSERT_EQ(chmod(dir.HostPath("own/" + name).c_str(), mode), 0);
    }

    mode_t ModeOf(const std::string& name) const
    {
        struct stat st {};
        EXPECT_EQ(lstat(dir.HostPath("own/" + name).c_str(), &st), 0) << name;
        return st.st_mode & 07777;
    }

    // What is stored, as root reads it.
    std::string StoredOf(const std::string& name) const
    {
        char stored[64] {};
        ssize_t length = getxattr(dir.HostPath("own/" + name).c_str(), "user.DOSATTRIB", stored, sizeof stored);
        return std::string(stored, length > 0 ? static_cast<size_t>(length) : 0);
    }
};

struct OwnModeCase {
    const char* name;
    mode_t mode;
    const char* word;
    mode_t wanted;
    const char* stored;
};

void PrintTo(const OwnModeCase& ownCase, std::ostream* out)
{
    *out << ownCase.name;
}

class OwnMode : public OwnAttributes, public testing::WithParamInterface<OwnModeCase> {};

// The mode is set by the held name, not through a descriptor opened for reading, which its owner
// may not have; the store is reached with read and write lent for the moment.
TEST_P(OwnMode, TheOwnerSetsItWhateverTheMode)
{
    const OwnModeCase& ownCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(Make("f.txt", ownCase.mode));

    ProgramRun run = ZarvoAsNobody({ "attrib", ownCase.word, "f.txt" }, "own");

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ModeOf("f.txt"), ownCase.wanted);
    EXPECT_EQ(StoredOf("f.txt"), ownCase.stored);
}

INSTANTIATE_TEST_SUITE_P(Modes, OwnMode,
    testing::Values(OwnModeCase { "ReadOnlyWriteOnly", 0200, "+r", 0000, "0x1" },
        OwnModeCase { "WritableNoAccess", 0000, "-r", 0200, "0x0" },
        OwnModeCase { "ReadOnlyNoAccess", 0000, "+r", 0000, "0x1" },
        OwnModeCase { "HiddenNoAccess", 0000, "+h", 0000, "0x3" },
        OwnModeCase { "HiddenWriteOnly", 0200, "+h", 0200, "0x2" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnAttributes, AFileItsOwnerMayNotReadIsListedAndStamped)
{
    ASSERT_NO_FATAL_FAILURE(Make("f.txt", 0000));

    ProgramRun list = ZarvoAsNobody({ "list" }, "own");
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("f.txt "), std::string::npos) << list.out;
    ProgramRun stamp = ZarvoAsNobody({ "stamp", "--date", "3-15-1996", "--time", "14:30:00", "f.txt" }, "own");
    EXPECT_EQ(stamp.status, 0) << stamp.err;
    struct stat st {};
    ASSERT_EQ(stat(dir.HostPath("own/f.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 826900200); // 1996-03-15 14:30:00 UTC
}

struct RoundTripCase {
    const char* name;
    mode_t mode;
    mode_t umask;
    mode_t after; // +r, then -r
};

void PrintTo(const RoundTripCase& roundTrip, std::ostream* out)
{
    *out << roundTrip.name;
}

class ReadOnlyRoundTrip : public OwnAttributes, public testing::WithParamInterface<RoundTripCase> {};

// Clearing read-only gives write back to each class that may read, as far as the umask lets.
TEST_P(ReadOnlyRoundTrip, GivesWriteBackToWhoMayRead)
{
    const RoundTripCase& roundTrip = GetParam();
    ASSERT_NO_FATAL_FAILURE(Make("f.txt", roundTrip.mode));
    const mode_t oldMask = umask(roundTrip.umask); // the program's, through setpriv

    ProgramRun on = ZarvoAsNobody({ "attrib", "+r", "f.txt" }, "own");
    const mode_t readOnly = ModeOf("f.txt");
    ProgramRun off = ZarvoAsNobody({ "attrib", "-r", "f.txt" }, "own");
    umask(oldMask);

    EXPECT_EQ(on.status, 0) << on.err;
    EXPECT_EQ(readOnly, roundTrip.mode & 0555);
    EXPECT_EQ(off.status, 0) << off.err;
    EXPECT_EQ(ModeOf("f.txt"), roundTrip.after);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyRoundTrip,
    testing::Values(RoundTripCase { "GroupWritable", 0664, 002, 0664 },
        RoundTripCase { "GroupWritableUnderStricterUmask", 0664, 022, 0644 },
        RoundTripCase { "GroupReadable", 0640, 002, 0660 }, RoundTripCase { "OwnerOnly", 0600, 0, 0600 },
        RoundTripCase { "EveryoneReads", 0644, 0, 0666 }),
    [](const auto& info) { return std::string(info.param.name); });

struct ClosedStoreCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const ClosedStoreCase& closed, std::ostream* out)
{
    *out << closed.name;
}

class ClosedStore : public OwnAttributes, public testing::WithParamInterface<ClosedStoreCase> {};

// A file of root's (0600, stored hidden) in 65534's own directory: that user may delete it, but
// cannot read what is stored, so nothing is done to it on the word of what it can read.
TEST_P(ClosedStore, NothingIsDoneWithoutSayingSo)
{
    ASSERT_NO_FATAL_FAILURE(Make("locked.txt", 0600, 0));
    ASSERT_EQ(setxattr(dir.HostPath("own/locked.txt").c_str(), "user.DOSATTRIB", "0x2", 3, 0), 0);
    const std::vector<TreeState> before = Capture({ "own" });

    ProgramRun run = ZarvoAsNobody(GetParam().args, "own");

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(
        run.err.find("The stored attributes of locked.txt cannot be read; it was left as it is."), std::string::npos)
        << run.err;
    EXPECT_EQ(Capture({ "own" }), before);
    EXPECT_EQ(StoredOf("locked.txt"), "0x2");
}

INSTANTIATE_TEST_SUITE_P(Commands, ClosedStore,
    testing::Values(ClosedStoreCase { "Delete", { "delete", "locked.txt" } },
        ClosedStoreCase { "DeleteAll", { "delete", "*.*" } },
        ClosedStoreCase { "Attrib", { "attrib", "+a", "locked.txt" } }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
