/*
 * Runs the built program as a separate process for each command and checks the exit status and
 * text of its undo command. Earlier commands in a test write the journal that later ones read, so
 * their order fixes the run numbers. The statuses seen are 0 for success, 1 when nothing could be
 * undone and 2 for bad usage.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

// An odd second with nanoseconds, which a DOS time with its two-second steps cannot hold, so only
// an exact restore matches.
constexpr timespec Before { 1'700'000'123, 456'789'012 };

class CliUndoTest : public ::testing::Test {
protected:
    TempDirectory dir;

    void SetUp() override
    {
        for (const char* name : { "a.txt", "b.txt" }) {
            std::ofstream(dir.HostPath(name)) << name;
            const timespec times[2] = { Before, Before };
            // The stream above is a temporary that closes at the end of its statement, so no late
            // write can disturb the time set here.
            ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, 0), 0);
        }
    }

    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }
};

TEST_F(CliUndoTest, ListShowsTheRunsAndUndoRevertsTheLastThenTheNumberedOne)
{
    // Becomes run 1 with two files; the attrib below becomes run 2 with one.
    ASSERT_EQ(Zarvo({ "stamp", "--date", "3-15-1996", "--time", "14:30:00", "*.txt" }).status, 0);
    ASSERT_EQ(Zarvo({ "attrib", "+r", "a.txt" }).status, 0);

    const ProgramRun list = Zarvo({ "undo", "--list" });
    EXPECT_EQ(list.status, 0) << list.err;
    const auto lines = SplitLines(list.out);
    // The heading and two runs, oldest first. Fatal, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u) << list.out;
    EXPECT_EQ(lines[0], "RUN  WHEN                                 COMMAND     FILES  DIRECTORY");
    EXPECT_TRUE(lines[1].starts_with("  1  ")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("  stamp           2  " + dir.Path())) << lines[1];
    EXPECT_TRUE(lines[2].ends_with("  attrib          1  " + dir.Path())) << lines[2];

    // Run 1 can be undone although run 2 came later and touched a.txt as well.
    EXPECT_EQ(Zarvo({ "undo", "1" }).status, 0);
    struct stat st {};
    ASSERT_EQ(stat(dir.HostPath("b.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, Before.tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, Before.tv_nsec);
    ASSERT_EQ(stat(dir.HostPath("a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IWUSR, 0u); // the later attrib is no stamp's to undo
    EXPECT_EQ(st.st_mtim.tv_nsec, Before.tv_nsec);
    EXPECT_EQ(Zarvo({ "undo" }).status, 0); // the attrib, the last not undone
    ASSERT_EQ(stat(dir.HostPath("a.txt").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);

    const ProgramRun after = Zarvo({ "undo", "--list" });
    EXPECT_TRUE(SplitLines(after.out).at(1).ends_with("(undone)")) << after.out;
    const ProgramRun none = Zarvo({ "undo" });
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "zarvo: Nothing was undone: every run in the journal was undone already.\n");
}

TEST_F(CliUndoTest, DamagedRecordIsListedAsSuchAndRefused)
{
    ASSERT_EQ(Zarvo({ "stamp", "--now", "a.txt" }).status, 0);
    // Keeps the opening lines but drops what should follow, so the record starts well and is
    // incomplete.
    std::ofstream(dir.StatePath() + "/zarvo/run-000001", std::ios::trunc) << "zarvo change journal 1\nrun 1\n";

    const ProgramRun list = Zarvo({ "undo", "--list" });
    // A damaged record does not make listing fail; only undoing it does.
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(SplitLines(list.out).at(1), "  1  damaged");
    const ProgramRun undo = Zarvo({ "undo" });
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.err, "zarvo: Run 1 of the change journal is damaged; nothing was undone.\n");
}

TEST_F(CliUndoTest, BadRunNumbersAreBadUsage)
{
    // No run has been recorded here, yet the status is 2 and not 1: the arguments themselves are
    // at fault.
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "undo", "x" }, { "undo", "0" }, { "undo", "1", "2" }, { "undo", "--list", "1" } })
        EXPECT_EQ(Zarvo(args).status, 2) << args.back();
}

}
}
