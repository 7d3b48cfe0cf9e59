// Entries that go while the program reads the directory: the program is held just after the
// kernel handed it the names, the entries are removed, and it goes on with what it read.
#include "CommandRig.h"
#include "tests/support/DosWords.h"
#include "tests/support/HostFileText.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

const char* const Untraced = "this machine does not let a test trace the program it starts: the test is skipped";

class ListingRace : public CommandRig {
protected:
    void SetUp() override
    {
        dir.MakeDirectory("files/sub");
        for (const char* name : { "a.txt", "b.txt", "c.txt" })
            Write(std::string("files/") + name, 10);
    }

    // The program run in the test's directory, `gone` (relative to it) removed while it lists
    // files/; nullopt where the machine does not let the test hold the program.
    std::optional<ProgramRun> ZarvoLosing(const std::vector<std::string>& args, const std::vector<std::string>& gone)
    {
        ProgramRun run = RunProgramChangingItsListing(
            ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."), dir.HostPath("files"), [&] {
                for (const std::string& name : gone)
                    fs::remove_all(dir.HostPath(name));
            });
        if (!run.traced)
            return std::nullopt;
        EXPECT_TRUE(run.changed) << "the program never listed files/: " << run.err;
        return run;
    }
};

TEST_F(ListingRace, AFileAndADirectoryGoneWhileListedAreLeftOut)
{
    auto run = ZarvoLosing({ "list", "files" }, { "files/b.txt", "files/sub" });
    if (!run)
        GTEST_SKIP() << Untraced;
    EXPECT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(run->err, "");
    std::vector<std::string> lines = SplitLines(run->out);
    ASSERT_GE(lines.size(), 3u) << run->out;
    EXPECT_TRUE(lines[0].starts_with("a.txt ")) << run->out;
    EXPECT_TRUE(lines[1].starts_with("c.txt ")) << run->out;
    EXPECT_EQ(lines[2], "Total 2 Files ( 20 Bytes )");
}

TEST_F(ListingRace, TheOthersAreStampedAndBackedUp)
{
    auto stamp = ZarvoLosing(
        { "stamp", "--dir", "files", "--date", "3-15-1996", "--time", "14:30:00", "*.*" }, { "files/b.txt" });
    if (!stamp)
        GTEST_SKIP() << Untraced;
    EXPECT_EQ(stamp->status, 0) << stamp->err;
    EXPECT_EQ(WordsOf("files\\a.txt"), Words(1996, 3, 15, 14, 30, 0));
    EXPECT_EQ(WordsOf("files\\c.txt"), Words(1996, 3, 15, 14, 30, 0));
    EXPECT_FALSE(fs::exists(dir.HostPath("files/b.txt")));

    Write("files/b.txt", 10);
    auto backup = ZarvoLosing({ "backup", "files" }, { "files/b.txt" });
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->status, 0) << backup->err;
    const std::string log = ReadHostFile(dir.HostPath("files/zarvo.log"));
    EXPECT_NE(log.find("\r\n2\r\na.txt"), std::string::npos) << log;
    EXPECT_NE(log.find("\r\nc.txt"), std::string::npos) << log;
}

// The directory itself removed, files and all, while it is read: it is gone, not empty.
TEST_F(ListingRace, TheListedDirectoryGoneWhileListedIsReported)
{
    for (const std::vector<std::string>& args : { std::vector<std::string> { "list", "files" },
             std::vector<std::string> { "stamp", "--dir", "files", "--now", "*.*" } }) {
        SCOPED_TRACE(args[0]);
        SetUp();
        auto run = ZarvoLosing(args, { "files" });
        if (!run)
            GTEST_SKIP() << Untraced;
        EXPECT_EQ(run->status, 1) << run->out;
        EXPECT_EQ(run->out, "");
        EXPECT_NE(run->err.find("Cannot read the directory"), std::string::npos) << run->err;
    }
}

}
}
