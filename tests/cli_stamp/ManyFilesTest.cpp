// The command line lists every match, however many, and each command acts on all it names; a
// backup holds as many entries as its count line can say, and refuses more before writing.
#include "tests/support/HostFileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo::test {
namespace {

// "f000000.dat" ...: each file made empty and dated at `moment`, with one descriptor held on the
// directory, so that tens of thousands take well under a second.
std::vector<std::string> MakeFiles(const std::string& directory, int count, timespec moment)
{
    const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_GE(dirFd, 0);
    std::vector<std::string> names;
    const timespec times[2] = { moment, moment };
    for (int n = 0; n < count; ++n) {
        char name[24]; // room for any int
        std::snprintf(name, sizeof name, "f%06d.dat", n);
        const int fd = openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0) << name;
        EXPECT_EQ(futimens(fd, times), 0) << name;
        close(fd);
        names.push_back(name);
    }
    close(dirFd);
    return names;
}

time_t ModifiedAt(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mtime;
}

class ManyFilesTest : public ::testing::Test {
protected:
    TempDirectory dir;
    const std::string files = dir.HostPath("files");

    void SetUp() override { dir.MakeDirectory("files"); }

    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }

    // Every file of `names` has the time `seconds`.
    void ExpectAllAt(const std::vector<std::string>& names, time_t seconds) const
    {
        int others = 0;
        for (const auto& name : names)
            others += ModifiedAt(files + "/" + name) != seconds;
        EXPECT_EQ(others, 0);
    }
};

constexpr time_t Old = 820000000; // 1995-12-26

// 3-15-1996 2:30:00 pm here, as stamp reads it.
time_t StampedAt()
{
    std::tm local {};
    local.tm_year = 96;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 14;
    local.tm_min = 30;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST_F(ManyFilesTest, EveryCommandReachesEveryMatchBeyondTheWindowsList)
{
    const auto names = MakeFiles(files, 1500, { Old, 0 });
    const time_t Stamped = StampedAt();

    {
        SCOPED_TRACE("list");
        const ProgramRun list = Zarvo({ "list", files });
        EXPECT_EQ(list.status, 0) << list.err;
        EXPECT_EQ(SplitLines(list.out).size(), 1502u);
        EXPECT_NE(list.out.find("\nf001499.dat "), std::string::npos);
        EXPECT_NE(list.out.find("\nTotal 1500 Files ( 0 Bytes )\n"), std::string::npos);
    }
    {
        SCOPED_TRACE("stamp");
        const ProgramRun stamp
            = Zarvo({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "*.dat" });
        EXPECT_EQ(stamp.status, 0) << stamp.err;
        ExpectAllAt(names, Stamped);
    }
    {
        SCOPED_TRACE("backup, then restore");
        const ProgramRun backup = Zarvo({ "backup", files });
        EXPECT_EQ(backup.status, 0) << backup.err;
        const timespec times[2] = { { Old, 0 }, { Old, 0 } };
        for (const auto& name : names)
            ASSERT_EQ(utimensat(AT_FDCWD, (files + "/" + name).c_str(), times, 0), 0);
        const ProgramRun restore = Zarvo({ "restore", files });
        EXPECT_EQ(restore.status, 0) << restore.err;
        ExpectAllAt(names, Stamped);
    }
    {
        SCOPED_TRACE("attrib");
        const ProgramRun attrib = Zarvo({ "attrib", "--dir", files, "+a", "*.dat" });
        EXPECT_EQ(attrib.status, 0) << attrib.err;
        int marked = 0;
        for (const auto& line : SplitLines(Zarvo({ "list", "--types", "*.dat", files }).out))
            marked += line.starts_with("f") && line.ends_with(" a");
        EXPECT_EQ(marked, 1500);
    }
    {
        SCOPED_TRACE("delete");
        const ProgramRun deleted = Zarvo({ "delete", "--dir", files, "*.dat" });
        EXPECT_EQ(deleted.status, 0) << deleted.err;
        int left = 0;
        for (const auto& name : names)
            left += access((files + "/" + name).c_str(), F_OK) == 0;
        EXPECT_EQ(left, 0);
    }
}

// The count line holds 32,767: one file more and the backup is refused before anything is
// written, a first one or one over an earlier backup; a backup of 32,767 restores whole, to the
// nanosecond.
TEST_F(ManyFilesTest, BackupHoldsWhatItsCountCanSayAndRefusesMore)
{
    // An odd second and its part: only the exact times of the trailer give them back.
    const timespec backedUp { Old + 1, 250000000 };
    auto names = MakeFiles(files, 32768, backedUp);
    const std::string log = files + "/zarvo.log";
    const std::string refused = "zarvo: 32768 files are listed; a backup holds at most 32,767, so none was written.";

    const ProgramRun first = Zarvo({ "backup", files });
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(SplitLines(first.err), std::vector<std::string> { refused });
    EXPECT_NE(access(log.c_str(), F_OK), 0);

    ASSERT_EQ(unlink((files + "/" + names.back()).c_str()), 0);
    names.pop_back();
    const ProgramRun most = Zarvo({ "backup", files });
    EXPECT_EQ(most.status, 0) << most.err;
    const std::string written = ReadHostFile(log);
    EXPECT_NE(written.find("\r\n32767\r\n"), std::string::npos);

    // zarvo.log itself is listed now: 32,768 again.
    const ProgramRun over = Zarvo({ "backup", "--yes", files });
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(SplitLines(over.err), std::vector<std::string> { refused });
    EXPECT_EQ(ReadHostFile(log), written);

    const std::string last = files + "/" + names.back();
    const timespec later[2] = { { Old, 0 }, { Old + 7, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, last.c_str(), later, 0), 0);
    const ProgramRun restore = Zarvo({ "restore", files });
    EXPECT_EQ(restore.status, 0) << restore.err;
    struct stat st {};
    ASSERT_EQ(stat(last.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, backedUp.tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, backedUp.tv_nsec);
}

// A directory of 100,000 is stamped and undone whole: the journal records a run that large.
TEST_F(ManyFilesTest, AHundredThousandFilesAreStampedAndUndone)
{
    const auto names = MakeFiles(files, 100000, { Old, 0 });
    const ProgramRun shifted = Zarvo({ "stamp", "--dir", files, "--shift", "+1h", "*.dat" });
    EXPECT_EQ(shifted.status, 0) << shifted.err;
    ExpectAllAt(names, Old + 3600);
    const ProgramRun undone = Zarvo({ "undo" });
    EXPECT_EQ(undone.status, 0) << undone.err;
    ExpectAllAt(names, Old);
}

}
}
