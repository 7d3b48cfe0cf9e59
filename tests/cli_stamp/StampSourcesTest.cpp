// The date sources of zarvo stamp, run as the built program on real files: each time set
// exactly, and a dry run that prints what the run would do and changes nothing.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo::test {
namespace {

// 2024-03-15 10:15:00 UTC, with nanoseconds of its own.
constexpr timespec Modified { 1710497700, 123456789 };
constexpr timespec Accessed { 1710400000, 987654321 };

struct Times {
    timespec modified;
    timespec accessed;
    bool operator==(const Times& other) const
    {
        return modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && accessed.tv_sec == other.accessed.tv_sec && accessed.tv_nsec == other.accessed.tv_nsec;
    }
};

std::ostream& operator<<(std::ostream& out, const Times& times)
{
    return out << "modified " << times.modified.tv_sec << "." << times.modified.tv_nsec << ", accessed "
               << times.accessed.tv_sec << "." << times.accessed.tv_nsec;
}

timespec Plus(timespec moment, time_t seconds)
{
    return { moment.tv_sec + seconds, moment.tv_nsec };
}

class StampSourcesTest : public ::testing::Test {
protected:
    TempDirectory dir;
    const std::string files = dir.HostPath("files");

    void SetUp() override { dir.MakeDirectory("files"); }

    std::string PathOf(const std::string& name) const { return files + "/" + name; }

    // A file of `size` bytes with exactly these times.
    void MakeFile(const std::string& name, Times times = { Modified, Accessed }, size_t size = 1) const
    {
        std::ofstream(PathOf(name)) << std::string(size, 'x');
        SetTimes(PathOf(name), times);
    }

    static void SetTimes(const std::string& path, Times times)
    {
        const timespec both[2] = { times.accessed, times.modified };
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), both, 0), 0) << path << ": " << errno;
    }

    Times TimesOf(const std::string& name) const
    {
        struct stat st {};
        EXPECT_EQ(stat(PathOf(name).c_str(), &st), 0) << name;
        return { st.st_mtim, st.st_atim };
    }

    ProgramRun Zarvo(std::vector<std::string> args, const char* zone = "UTC") const
    {
        args.insert(args.begin(), { "stamp", "--dir", files });
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."), { {}, { { "TZ", zone } } });
    }
};

TEST_F(StampSourcesTest, ShiftMovesEachTimeSetByExactlyTheOffset)
{
    MakeFile("a.txt");
    MakeFile("b.txt", { { 1000, 1 }, { 2000, 999999999 } });

    const ProgramRun run = Zarvo({ "--shift", "-0:30:00.5", "--times", "both", "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        TimesOf("a.txt"), (Times { { Modified.tv_sec - 1801, 623456789 }, { Accessed.tv_sec - 1800, 487654321 } }));
    EXPECT_EQ(TimesOf("b.txt"), (Times { { 1000 - 1801, 500000001 }, { 2000 - 1800, 499999999 } }));
}

// A day of shift is 24 hours of elapsed time, whatever the clocks do meanwhile.
struct ClockChangeCase {
    const char* name;
    const char* zone;
    time_t old;
    const char* shift;
    time_t shiftedBy;
    const char* line; // the dry run's
};

const ClockChangeCase ClockChangeCases[] = {
    { "berlin_spring_forward", "Europe/Berlin", 1711796400, "+1d", 86400,
        "would stamp a.txt: 2024-03-30 12:00:00.000000250 +01:00 -> 2024-03-31 13:00:00.000000250 +02:00" },
    { "berlin_spring_back_again", "Europe/Berlin", 1711796400 + 86400, "-24h", -86400,
        "would stamp a.txt: 2024-03-31 13:00:00.000000250 +02:00 -> 2024-03-30 12:00:00.000000250 +01:00" },
    { "new_york_fall_back", "America/New_York", 1730563200, "+1d", 86400,
        "would stamp a.txt: 2024-11-02 12:00:00.000000250 -04:00 -> 2024-11-03 11:00:00.000000250 -05:00" },
    { "sydney_autumn_back", "Australia/Sydney", 1712365200, "+1d", 86400,
        "would stamp a.txt: 2024-04-06 12:00:00.000000250 +11:00 -> 2024-04-07 11:00:00.000000250 +10:00" },
};

class ShiftAcrossClockChangeTest : public StampSourcesTest, public ::testing::WithParamInterface<ClockChangeCase> {};

TEST_P(ShiftAcrossClockChangeTest, CountsElapsedTime)
{
    const ClockChangeCase& c = GetParam();
    MakeFile("a.txt", { { c.old, 250 }, Accessed });

    const ProgramRun dry = Zarvo({ "--shift", c.shift, "--dry-run", "a.txt" }, c.zone);
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(SplitLines(dry.out), std::vector<std::string> { c.line });
    const ProgramRun run = Zarvo({ "--shift", c.shift, "a.txt" }, c.zone);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TimesOf("a.txt"), (Times { { c.old + c.shiftedBy, 250 }, Accessed }));
}

INSTANTIATE_TEST_SUITE_P(Zones, ShiftAcrossClockChangeTest, ::testing::ValuesIn(ClockChangeCases),
    [](const auto& info) { return std::string(info.param.name); });

// 2440-01-01 00:00:00 UTC and that plus 20,000 days (in 2494): beyond what ext4 (2446) and XFS
// (2486) keep.
constexpr time_t Late = 14831769600;
constexpr const char* PastTheRange = "+20000d";

TEST_F(StampSourcesTest, AShiftPastWhatTheFileSystemHoldsRefusesThatFileAndTheRestGoOn)
{
    MakeFile("probe");
    SetTimes(PathOf("probe"), { { Late + 20000 * 86400, 0 }, Accessed });
    if (TimesOf("probe").modified.tv_sec == Late + 20000 * 86400)
        GTEST_SKIP() << "this file system holds the year 2494";
    ASSERT_EQ(unlink(PathOf("probe").c_str()), 0);
    MakeFile("a.txt");
    MakeFile("late.txt", { { Late, 5 }, Accessed });

    const ProgramRun run = Zarvo({ "--shift", PastTheRange, "*.*" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        std::vector<std::string> {
            "zarvo: Cannot stamp late.txt: its file system cannot hold the new time; it was left alone." });
    EXPECT_EQ(TimesOf("a.txt"), (Times { Plus(Modified, 20000 * 86400), Accessed }));
    EXPECT_EQ(TimesOf("late.txt"), (Times { { Late, 5 }, Accessed }));
}

TEST_F(StampSourcesTest, FromNameStampsTheNamedDateAndSkipsANameWithout)
{
    MakeFile("IMG_20240315_101500.jpg");
    MakeFile("holiday.jpg");
    MakeFile("PXL_20240316_080000250.jpg");

    const ProgramRun run = Zarvo({ "--from-name", "*.jpg" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        std::vector<std::string> { "zarvo: Skipped holiday.jpg: its name holds no date in the form looked for." });
    EXPECT_EQ(TimesOf("IMG_20240315_101500.jpg"), (Times { { 1710497700, 0 }, Accessed }));
    EXPECT_EQ(TimesOf("PXL_20240316_080000250.jpg"), (Times { { 1710576000, 250000000 }, Accessed }));
    EXPECT_EQ(TimesOf("holiday.jpg"), (Times { Modified, Accessed }));
}

// Only an argument holding a '%' is a pattern: anything else is the first mask.
TEST_F(StampSourcesTest, FromNameTakesAPatternOnlyWhereItHoldsAPercent)
{
    MakeFile("15.03.2024.txt");
    MakeFile("other.txt");

    const ProgramRun run = Zarvo({ "--from-name", "%d.%m.%Y", "15.03.2024.txt" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TimesOf("15.03.2024.txt"), (Times { { 1710504000, 0 }, Accessed })); // noon
    const ProgramRun masked = Zarvo({ "--from-name", "other.txt" });
    EXPECT_EQ(masked.status, 1);
    EXPECT_EQ(SplitLines(masked.err),
        std::vector<std::string> { "zarvo: Skipped other.txt: its name holds no date in the form looked for." });
}

TEST_F(StampSourcesTest, ReferenceGivesItsExactTimes)
{
    dir.MakeDirectory("elsewhere");
    std::ofstream(dir.HostPath("elsewhere/ref")).flush();
    const Times reference { { 1234567890, 111111111 }, { 1234500000, 222222222 } };
    SetTimes(dir.HostPath("elsewhere/ref"), reference);
    MakeFile("a.txt");
    MakeFile("b.txt");

    // The reference is named from the working directory, not from --dir.
    const ProgramRun both = Zarvo({ "--reference", "elsewhere/ref", "--times", "both", "a.txt" });
    const ProgramRun modified = Zarvo({ "--reference", "elsewhere/ref", "b.txt" });

    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(modified.status, 0) << modified.err;
    EXPECT_EQ(TimesOf("a.txt"), reference);
    EXPECT_EQ(TimesOf("b.txt"), (Times { reference.modified, Accessed }));
    const ProgramRun missing = Zarvo({ "--reference", "elsewhere/none", "a.txt" });
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(SplitLines(missing.err),
        std::vector<std::string> {
            "zarvo: Cannot read the times of the reference file elsewhere/none; nothing was stamped." });
}

// The steps follow the list's order, here by size (the largest first); the seconds are set
// whole, not halved.
TEST_F(StampSourcesTest, SequenceStepsThroughTheFilesInListOrder)
{
    MakeFile("a.txt", { Modified, Accessed }, 30);
    MakeFile("b.txt", { Modified, Accessed }, 10);
    MakeFile("c.txt", { Modified, Accessed }, 20);

    const ProgramRun run
        = Zarvo({ "--sort", "size", "--date", "3-15-2024", "--time", "10:15:01", "--sequence", "1m", "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TimesOf("a.txt"), (Times { { 1710497701, 0 }, Accessed }));
    EXPECT_EQ(TimesOf("c.txt").modified.tv_sec, 1710497701 + 60);
    EXPECT_EQ(TimesOf("b.txt").modified.tv_sec, 1710497701 + 120);
}

TEST_F(StampSourcesTest, TimesAccessedLeavesTheModificationTime)
{
    MakeFile("a.txt");

    const ProgramRun run = Zarvo({ "--date", "3-15-2024", "--time", "10:15:01", "--times", "accessed", "a.txt" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TimesOf("a.txt"), (Times { Modified, { 1710497701, 0 } }));
}

TEST_F(StampSourcesTest, DryRunPrintsEachChangeAndChangesNothing)
{
    MakeFile("a.txt");
    MakeFile("holiday.jpg");
    MakeFile("IMG_20240101_000001.jpg");

    const ProgramRun shift = Zarvo({ "--shift", "+1h", "--times", "both", "--dry-run", "*.*" });
    const ProgramRun plain = Zarvo({ "--date", "3-15-2024", "--time", "10:15:01", "--dry-run", "a.txt" });
    const ProgramRun names = Zarvo({ "--from-name", "--dry-run", "*.jpg" });

    EXPECT_EQ(shift.status, 0) << shift.err;
    EXPECT_EQ(shift.err, "");
    const std::string change
        = ": 2024-03-15 10:15:00.123456789 +00:00 -> 2024-03-15 11:15:00.123456789 +00:00, accessed "
          "2024-03-14 07:06:40.987654321 +00:00 -> 2024-03-14 08:06:40.987654321 +00:00";
    EXPECT_EQ(SplitLines(shift.out),
        (std::vector<std::string> { "would stamp a.txt" + change, "would stamp holiday.jpg" + change,
            "would stamp IMG_20240101_000001.jpg" + change }));
    // The plain stamp keeps whole seconds halved, as the run would set them.
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(SplitLines(plain.out),
        std::vector<std::string> {
            "would stamp a.txt: 2024-03-15 10:15:00.123456789 +00:00 -> 2024-03-15 10:15:00.000000000 +00:00" });
    EXPECT_EQ(names.status, 1);
    EXPECT_EQ(SplitLines(names.out),
        std::vector<std::string> { "would stamp IMG_20240101_000001.jpg: 2024-03-15 10:15:00.123456789 +00:00 -> "
                                   "2024-01-01 00:00:01.000000000 +00:00" });
    EXPECT_EQ(SplitLines(names.err),
        std::vector<std::string> { "zarvo: Skipped holiday.jpg: its name holds no date in the form looked for." });
    for (const char* name : { "a.txt", "holiday.jpg", "IMG_20240101_000001.jpg" })
        EXPECT_EQ(TimesOf(name), (Times { Modified, Accessed })) << name;
}

TEST_F(StampSourcesTest, TwoDateSourcesAreRefusedAsBadUsage)
{
    MakeFile("a.txt");
    const std::vector<std::vector<std::string>> cases {
        { "--shift", "+1h", "--now", "a.txt" },
        { "--shift", "+1h", "--reference", "a.txt", "a.txt" },
        { "--from-name", "--date", "3-15-2024", "--time", "10:15:00", "a.txt" },
        { "--reference", "a.txt", "--from-name", "a.txt" },
        { "--shift", "+1h", "--sequence", "1m", "a.txt" },
        { "--shift", "1y", "a.txt" },
        { "--now", "--times", "neither", "a.txt" },
        { "--from-name", "%Y%m", "a.txt" },
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        const ProgramRun run = Zarvo(args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(TimesOf("a.txt"), (Times { Modified, Accessed }));
}

// Setting a chosen time needs ownership: another user's file is reported, the user's own stamped,
// in the run as in its dry run.
TEST_F(StampSourcesTest, AnotherUsersFileIsReportedAndTheRunGoesOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    MakeFile("mine.txt");
    MakeFile("others.txt");
    ASSERT_EQ(chown(PathOf("mine.txt").c_str(), 65534, 65534), 0);
    for (const std::string& path : { dir.HostPath(".."), dir.Path(), files })
        ASSERT_EQ(chmod(path.c_str(), 0777), 0) << path;
    const auto asNobody = [&](std::vector<std::string> args) {
        args.insert(args.begin(),
            { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY, "stamp", "--dir", files });
        return RunProgram("/usr/bin/setpriv", args, dir.Path(), dir.HostPath(".."), { {}, { { "TZ", "UTC" } } });
    };
    const std::vector<std::string> refused { "zarvo: Cannot stamp others.txt: the file cannot be opened or its date "
                                             "cannot be set." };

    const ProgramRun dry = asNobody({ "--shift", "+1h", "--dry-run", "*.*" });
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(SplitLines(dry.err), refused);
    EXPECT_EQ(SplitLines(dry.out),
        std::vector<std::string> {
            "would stamp mine.txt: 2024-03-15 10:15:00.123456789 +00:00 -> 2024-03-15 11:15:00.123456789 +00:00" });
    EXPECT_EQ(TimesOf("mine.txt"), (Times { Modified, Accessed }));
    const ProgramRun run = asNobody({ "--shift", "+1h", "*.*" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err), refused);
    EXPECT_EQ(TimesOf("mine.txt"), (Times { Plus(Modified, 3600), Accessed }));
    EXPECT_EQ(TimesOf("others.txt"), (Times { Modified, Accessed }));
}

}
}
