// The command line with settings files and backups that are cut short, endless, links, pipes or
// read-only: refused with a message and exit 1, nothing stamped or written.
#include "platform/dos/DosDateTime.h"
#include "tests/support/DosHandles.h"
#include "settings/SettingsFormat.h"
#include "tests/support/DosWords.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

// 4 July 1990, 3:04:06: the date every file starts with.
const DosDateTime Old { PackDosTime(3, 4, 6), PackDosDate(1990, 7, 4) };

class CliTextFiles : public testing::Test {
protected:
    TempDirectory dir;

    void SetUp() override { dir.MakeFile("a.txt", 10, Old); }

    DosDateTime WordsOfA() const { return WordsOf("a.txt"); }

    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }

    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

// The lines of a settings file: 15 March 1996, 2:30:00 PM, "Use settings", *.*.
const std::string Header = "ZVS\0"
                           "Zarvo\0"
                           "2.02\r\n"s;
const std::string Line2 = "1\0"
                          "0\0"
                          "0\0"
                          "0\0"
                          "0\r\n"s;
const std::string Line3 = "3-15-1996\0"
                          "2:30:0\r\n"s;
const std::string Line4 = "1\0"
                          "1\0"
                          "0\0"
                          "*.*\r\n"s;
const std::string Line5 = "work.zvs\r\n"s;

struct CutSettings {
    const char* name;
    friend void PrintTo(const CutSettings& c, std::ostream* out) { *out << c.name; }
    std::string bytes;
};

class CliCutSettings : public CliTextFiles, public testing::WithParamInterface<CutSettings> {};

TEST_P(CliCutSettings, AreRefusedAndNothingIsStamped)
{
    Put(dir.HostPath("work.zvs"), GetParam().bytes);

    ProgramRun run = Zarvo({ "stamp", "--settings", "work.zvs", "*.*" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: work.zvs is not a Zarvo settings file.\n");
    EXPECT_EQ(WordsOfA(), Old);
}

INSTANTIATE_TEST_SUITE_P(Table, CliCutSettings,
    testing::Values(CutSettings { "InsideLine2",
                        Header
                            + "1\0"
                              "0\0"s },
        CutSettings { "AfterLine2", Header + Line2 }, CutSettings { "InsideLine3", Header + Line2 + "3-15-19" },
        CutSettings { "AfterLine3", Header + Line2 + Line3 },
        CutSettings { "AfterLine4", Header + Line2 + Line3 + Line4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTextFiles, WholeSettingsFileWithoutItsLastLineEndStamps)
{
    Put(dir.HostPath("work.zvs"), Header + Line2 + Line3 + Line4 + "work.zvs");

    ProgramRun run = Zarvo({ "stamp", "--settings", "work.zvs", "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WordsOfA(), (DosDateTime { PackDosTime(14, 30, 0), PackDosDate(1996, 3, 15) }));
}

TEST_F(CliTextFiles, MissingSettingsFileIsSaidToBeMissing)
{
    for (const std::string& path : { "missing.zvs"s, dir.HostPath("nowhere/missing.zvs") }) {
        SCOPED_TRACE(path);
        ProgramRun run = Zarvo({ "stamp", "--settings", path, "*.*" });

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zarvo: The settings file missing.zvs does not exist.\n");
        EXPECT_EQ(WordsOfA(), Old);
    }
}

// Endless or huge: refused at once, without reading it through.
TEST_F(CliTextFiles, SettingsFromADevicePipeOrHugeFileAreRefused)
{
    const std::string pipe = dir.HostPath("pipe.zvs");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string huge = dir.HostPath("huge.zvs");
    Put(huge, Header + Line2 + Line3 + Line4 + Line5);
    ASSERT_EQ(truncate(huge.c_str(), 2LL << 30), 0);
    for (const std::string& path : { "/dev/zero"s, pipe, huge }) {
        SCOPED_TRACE(path);
        ProgramRun run = Zarvo({ "stamp", "--settings", path, "*.*" });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(
            run.err, "zarvo: " + std::filesystem::path(path).filename().string() + " is not a Zarvo settings file.\n");
        EXPECT_EQ(WordsOfA(), Old);
    }
}

TEST_F(CliTextFiles, BackupOverALinkIsRefusedAndTheLinkAndItsTargetStay)
{
    std::filesystem::create_directory(dir.HostPath("other"));
    const std::string elsewhere = dir.HostPath("other/elsewhere.txt");
    Put(elsewhere, "not a backup");
    std::filesystem::create_symlink(elsewhere, dir.HostPath("zarvo.log"));

    ProgramRun run = Zarvo({ "backup", "--yes" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: zarvo.log is a link, a device or read-only; it was left as it is.\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.HostPath("zarvo.log")));
    EXPECT_EQ(ReadHostFile(elsewhere), "not a backup");
    std::filesystem::remove(elsewhere);
}

TEST_F(CliTextFiles, BackupOverAPipeIsRefusedWithoutAQuestion)
{
    ASSERT_EQ(mkfifo(dir.HostPath("zarvo.log").c_str(), 0666), 0);

    ProgramRun run = Zarvo({ "backup" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: zarvo.log is a link, a device or read-only; it was left as it is.\n");
    struct stat st {};
    ASSERT_EQ(lstat(dir.HostPath("zarvo.log").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Read-only as the program shows it: no owner write bit. Root could write it; it is still refused.
TEST_F(CliTextFiles, BackupOverAReadOnlyBackupIsRefused)
{
    Put(dir.HostPath("zarvo.log"), "an earlier backup");
    ASSERT_EQ(chmod(dir.HostPath("zarvo.log").c_str(), 0444), 0);

    ProgramRun run = Zarvo({ "backup", "--yes" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: zarvo.log is a link, a device or read-only; it was left as it is.\n");
    EXPECT_EQ(ReadHostFile(dir.HostPath("zarvo.log")), "an earlier backup");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "a.txt", "zarvo.log" })); // no temporary left
}

TEST_F(CliTextFiles, RestoreWithADamagedTrailerSaysSoUsesTheWordsAndFails)
{
    ASSERT_EQ(Zarvo({ "backup" }).status, 0);
    std::string backup = ReadHostFile(dir.HostPath("zarvo.log"));
    Put(dir.HostPath("zarvo.log"), backup.substr(0, backup.size() - 4));
    ASSERT_EQ(Zarvo({ "stamp", "--date", "7-4-2001", "--time", "9:00:00", "a.txt" }).status, 0);

    ProgramRun run = Zarvo({ "restore" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: The exact times in zarvo.log are damaged; the files got the dates of its entries.\n");
    EXPECT_EQ(WordsOfA(), Old);
}

// A hand-edited backup whose last line lost its line end restores that entry too.
TEST_F(CliTextFiles, RestoreTakesALastEntryWithoutItsLineEnd)
{
    ASSERT_EQ(Zarvo({ "backup" }).status, 0);
    std::string backup = ReadHostFile(dir.HostPath("zarvo.log"));
    ASSERT_TRUE(backup.ends_with("\r\n"));
    backup.resize(backup.size() - 2);
    Put(dir.HostPath("zarvo.log"), backup);
    ASSERT_EQ(Zarvo({ "stamp", "--date", "7-4-2001", "--time", "9:00:00", "a.txt" }).status, 0);

    ProgramRun run = Zarvo({ "restore" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(WordsOfA(), Old);
}

}
}
