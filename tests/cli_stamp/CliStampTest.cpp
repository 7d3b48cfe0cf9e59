#include "platform/DosDateTime.h"
#include "platform/DosHandles.h"
#include "settings/SettingsFormat.h"
#include "tests/support/DosWords.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

using Outcome = ProgramRun;

const DosDateTime Old = Words(1990, 1, 2, 3, 4, 6);
const DosDateTime Target = Words(1996, 3, 15, 14, 30, 0);

// Files in `files/` below the test's working directory; the program is started in the working
// directory, so the files are reached through --dir or DIR unless a test says otherwise.
class CliStampTest : public ::testing::Test {
protected:
    TempDirectory dir;
    const std::string files = dir.HostPath("files");

    void SetUp() override { dir.MakeDirectory("files"); }

    void MakeFiles(const std::vector<std::string>& names, DosDateTime when = Old)
    {
        for (const auto& name : names)
            dir.MakeFile("files/" + name, 10, when);
    }

    DosDateTime WordsOf(const std::string& name) const
    {
        auto handle = OpenFile("files\\" + name, OpenAccess::Read);
        EXPECT_TRUE(handle.ok()) << name;
        if (!handle.ok())
            return {};
        auto words = GetFileDateTime(handle.value());
        EXPECT_TRUE(CloseFile(handle.value()).ok());
        return words.ok() ? words.value() : DosDateTime {};
    }

    Outcome Zarvo(const std::vector<std::string>& args, const std::string& workingDirectory = "") const
    {
        return RunProgram(ZARVO_BINARY, args, workingDirectory.empty() ? dir.Path() : workingDirectory,
            dir.HostPath(".."));
    }
};

TEST_F(CliStampTest, StampsTheEntriesAMaskSelects)
{
    MakeFiles({ "a.txt", "b.txt", "c.doc" });

    Outcome run = Zarvo({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "*.TXT" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("b.txt"), Target);
    EXPECT_EQ(WordsOf("c.doc"), Old);
}

TEST_F(CliStampTest, WorkingDirectoryByDefaultAndAmWithoutFlag)
{
    MakeFiles({ "a.txt", "b.txt" });

    Outcome run = Zarvo({ "stamp", "--date", "3-15-1996", "--time", "0:05:59", "b.txt" }, files);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WordsOf("a.txt"), Old);
    EXPECT_EQ(WordsOf("b.txt"), Words(1996, 3, 15, 0, 5, 58));
}

TEST_F(CliStampTest, BadUsageChangesNothing)
{
    MakeFiles({ "a.txt" });
    const std::vector<std::vector<std::string>> cases {
        { "stamp" },
        { "stamp", "*.*" },
        { "stamp", "--date", "3-15-1996", "*.*" },
        { "stamp", "--time", "2:30:00", "*.*" },
        { "stamp", "--now", "--date", "3-15-1996", "--time", "2:30:00", "*.*" },
        { "stamp", "--now", "--pm", "*.*" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00", "--am", "--pm", "*.*" },
        { "stamp", "--date", "3/15/1996", "--time", "2:30:00", "*.*" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30", "*.*" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00", "--bogus", "*.*" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00", "--sort", "name", "*.*" },
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00", "sub/a.txt" },
        { "stamp", "--date" },
        { "backup", "--sort", "date" },
        { "backup", "a", "b" },
        { "restore", "--types", "*.txt" },
        { "restore", "--all" },
        { "restore", "--yes" },
        { "restore", "a", "b" },
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& arg : args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        Outcome run = Zarvo(args, files);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.err.rfind("zarvo " + args[0] + ": ", 0), 0u) << run.err;
        EXPECT_EQ(WordsOf("a.txt"), Old);
    }
    EXPECT_EQ(access((files + "/zarvo.log").c_str(), F_OK), -1);
}

TEST_F(CliStampTest, RefusedFieldIsReportedWithItsValue)
{
    MakeFiles({ "a.txt" });
    const struct {
        const char* date;
        const char* time;
        const char* value;
    } cases[] = {
        { "13-1-1996", "1:00:00", "13" },
        { "2-31-1996", "1:00:00", "31" },
        { "2-29-1997", "1:00:00", "29" },
        { "1-1-2100", "1:00:00", "2100" },
        { "1-1-1996", "1:00:60", "60" },
        { "1-1-1996", "1:60:00", "60" },
        { "x-1-1996", "1:00:00", "The month x " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date + std::string(" ") + c.time);
        Outcome run = Zarvo({ "stamp", "--dir", files, "--date", c.date, "--time", c.time, "*.*" });
        EXPECT_EQ(run.status, 1);
        auto lines = SplitLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("zarvo: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.value), std::string::npos) << lines[0];
        EXPECT_EQ(WordsOf("a.txt"), Old);
    }
}

TEST_F(CliStampTest, NamedFileThatIsNotListedFailsAndTheOthersAreStamped)
{
    MakeFiles({ "a.txt", "b.txt" });

    Outcome run = Zarvo({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "a.txt",
        "gone.txt", "b.txt" });

    EXPECT_EQ(run.status, 1);
    auto lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("gone.txt"), std::string::npos) << lines[0];
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("b.txt"), Target);
}

TEST_F(CliStampTest, ReadOnlyFileIsStamped)
{
    MakeFiles({ "locked.txt" });
    ASSERT_EQ(chmod((files + "/locked.txt").c_str(), 0444), 0);

    Outcome run = Zarvo({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WordsOf("locked.txt"), Target);
}

TEST_F(CliStampTest, NowTakesTheSystemTime)
{
    MakeFiles({ "a.txt" });
    time_t before = time(nullptr);

    Outcome run = Zarvo({ "stamp", "--dir", files, "--now", "*.*" });

    time_t after = time(nullptr);
    EXPECT_EQ(run.status, 0) << run.err;
    auto stamped = HostTimeFromDosDateTime(WordsOf("a.txt"));
    ASSERT_TRUE(stamped.ok());
    EXPECT_GE(stamped.value(), before - 2); // two-second units
    EXPECT_LE(stamped.value(), after);
}

class CliSettingsTest : public CliStampTest {
protected:
    const std::string settingsFile = dir.HostPath("work.zvs");

    void WriteSettings(const std::string& patterns, int16_t useSettings)
    {
        StoredSettings settings;
        settings.stamp.StampMonth = 3;
        settings.stamp.StampDay = 15;
        settings.stamp.StampYear = 1996;
        settings.stamp.StampHour = 2;
        settings.stamp.StampMinute = 30;
        settings.stamp.StampSecond = 0;
        settings.stamp.StampPM = 1;
        settings.stamp.UseSettings = useSettings;
        settings.stamp.UseSystemTime = useSettings ? 0 : 1;
        settings.PatternList = patterns;
        std::ofstream(settingsFile, std::ios::binary) << FormatSettingsFile(settings, settingsFile);
    }
};

TEST_F(CliSettingsTest, SettingsFileGivesTheTimeAndThePatternList)
{
    MakeFiles({ "a.txt", "b.doc" });
    WriteSettings("*.txt", 1);

    Outcome run = Zarvo({ "stamp", "--dir", files, "--settings", "work.zvs", "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("b.doc"), Old);
}

TEST_F(CliSettingsTest, LaterOptionsOverrideTheSettingsFile)
{
    MakeFiles({ "a.txt", "b.doc" });
    WriteSettings("*.txt", 0); // "Use system time" chosen in the file

    Outcome run = Zarvo({ "stamp", "--dir", files, "--settings", "work.zvs", "--types", "*.*", "--date", "4-1-1996",
        "*.*" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(WordsOf("a.txt"), Words(1996, 4, 1, 14, 30, 0)); // the file's time and PM kept
    EXPECT_EQ(WordsOf("b.doc"), Words(1996, 4, 1, 14, 30, 0));
}

TEST_F(CliSettingsTest, FileThatIsNoSettingsFileIsRefused)
{
    MakeFiles({ "a.txt" });
    std::ofstream(settingsFile, std::ios::binary) << "zvs\0"s;

    Outcome run = Zarvo({ "stamp", "--dir", files, "--settings", settingsFile, "*.*" });

    EXPECT_EQ(run.status, 1);
    auto lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("work.zvs"), std::string::npos) << lines[0];
    EXPECT_EQ(WordsOf("a.txt"), Old);
}

TEST_F(CliStampTest, BackupStampRestore)
{
    MakeFiles({ "a.txt", "b.txt" }, Target);
    MakeFiles({ "c.doc" }, Old);

    Outcome backup = Zarvo({ "backup", files });
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_EQ(SplitLines(backup.err).size(), 1u) << backup.err; // backup written
    const std::string made = ReadHostFile(files + "/zarvo.log");
    EXPECT_EQ(made.substr(0, 27), "Zarvo Log File\0\0\0\0\0\0\0"s "2.02\r\n");

    Outcome stamp = Zarvo({ "stamp", "--dir", files, "--date", "7-4-2001", "--time", "9:00:00", "*.*" });
    EXPECT_EQ(stamp.status, 0) << stamp.err;
    EXPECT_EQ(WordsOf("a.txt"), Words(2001, 7, 4, 9, 0, 0));

    Outcome restore = Zarvo({ "restore" }, files);
    EXPECT_EQ(restore.status, 0) << restore.err;
    EXPECT_EQ(restore.err, "");
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("b.txt"), Target);
    EXPECT_EQ(WordsOf("c.doc"), Old);
    EXPECT_EQ(WordsOf("zarvo.log"), Words(2001, 7, 4, 9, 0, 0)); // it was not listed at backup time
}

TEST_F(CliStampTest, ExistingBackupIsReplacedOnlyWithYes)
{
    MakeFiles({ "a.txt" });
    ASSERT_EQ(Zarvo({ "backup", files }).status, 0);
    const std::string first = ReadHostFile(files + "/zarvo.log");

    Outcome declined = Zarvo({ "backup", files });
    EXPECT_EQ(declined.status, 1);
    auto lines = SplitLines(declined.err);
    ASSERT_EQ(lines.size(), 1u) << declined.err; // the question, nothing else
    EXPECT_NE(lines[0].find("zarvo.log"), std::string::npos) << lines[0];
    EXPECT_EQ(ReadHostFile(files + "/zarvo.log"), first);

    Outcome replaced = Zarvo({ "backup", "--yes", files });
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(SplitLines(replaced.err).size(), 2u) << replaced.err; // the question, then written
    EXPECT_NE(ReadHostFile(files + "/zarvo.log"), first); // lists zarvo.log itself now
}

TEST_F(CliStampTest, BackupWithTypesListsOnlyThoseFiles)
{
    MakeFiles({ "a.txt", "b.doc" });

    ASSERT_EQ(Zarvo({ "backup", "--types", "*.doc", files }).status, 0);

    const std::string made = ReadHostFile(files + "/zarvo.log");
    EXPECT_NE(made.find("\r\n1\r\nb.doc\0"s), std::string::npos);
    EXPECT_EQ(made.find("a.txt"), std::string::npos);
}

TEST_F(CliStampTest, RestoreWithoutBackupFails)
{
    MakeFiles({ "a.txt" });

    Outcome run = Zarvo({ "restore", files });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("zarvo.log"), std::string::npos) << run.err;
}

TEST_F(CliStampTest, RestoreOfAnotherDirectoryFails)
{
    MakeFiles({ "a.txt" }, Target);
    dir.MakeDirectory("copy");
    dir.MakeFile("copy/a.txt", 10, Old);
    ASSERT_EQ(Zarvo({ "backup", files }).status, 0);
    std::ofstream(dir.HostPath("copy/zarvo.log"), std::ios::binary) << ReadHostFile(files + "/zarvo.log");

    Outcome run = Zarvo({ "restore", dir.HostPath("copy") });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
    auto handle = OpenFile("copy\\a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    auto words = GetFileDateTime(handle.value());
    EXPECT_TRUE(CloseFile(handle.value()).ok());
    ASSERT_TRUE(words.ok());
    EXPECT_EQ(words.value(), Old);
}

}
}
