#include "platform/dos/DosDateTime.h"
#include "tests/support/DosHandles.h"
#include "settings/SettingsFormat.h"
#include "tests/support/DosWords.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

    DosDateTime WordsOf(const std::string& name) const { return test::WordsOf("files\\" + name); }

    Outcome Zarvo(const std::vector<std::string>& args, const std::string& workingDirectory = "") const
    {
        return RunProgram(
            ZARVO_BINARY, args, workingDirectory.empty() ? dir.Path() : workingDirectory, dir.HostPath(".."));
    }

    // The program run as the unprivileged user 65534, for whom the directories above `files` are
    // opened up; `files` is as the test left it.
    Outcome ZarvoAsNobody(const std::vector<std::string>& args) const
    {
        for (const std::string& path : { dir.HostPath(".."), dir.Path() })
            EXPECT_EQ(chmod(path.c_str(), 0777), 0) << path;
        std::vector<std::string> command { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY };
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/setpriv", command, dir.Path(), dir.HostPath(".."));
    }

    // A file made and dated on the host alone, for names the DOS services would not reach.
    void MakeHostFile(const std::string& name) const
    {
        std::ofstream(files + "/" + name).flush();
        auto moment = HostTimeFromDosDateTime(Old);
        ASSERT_TRUE(moment.ok());
        const timespec times[2] = { { 0, UTIME_OMIT }, { moment.value(), 0 } };
        ASSERT_EQ(utimensat(AT_FDCWD, (files + "/" + name).c_str(), times, 0), 0);
    }
};

// Unprivileged runs need root to hand the files over first.
#define REQUIRE_ROOT()                                                                                                 \
    if (geteuid() != 0)                                                                                                \
    GTEST_SKIP() << "needs root to run the program as another user"

// Sets one environment variable for the programs a test starts, and puts it back afterwards.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~EnvironmentGuard()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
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
        { "stamp", "--date", "3-15-1996", "--time", "2:30:00", "--sort", "colour", "*.*" },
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

    Outcome run = Zarvo(
        { "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "a.txt", "gone.txt", "b.txt" });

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

// The clock the program reads. time() reads the kernel's coarse clock, which can still show the
// second before for a tick after the program has read the next one.
time_t RealtimeSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

TEST_F(CliStampTest, NowTakesTheSystemTime)
{
    MakeFiles({ "a.txt" });
    time_t before = RealtimeSeconds();

    Outcome run = Zarvo({ "stamp", "--dir", files, "--now", "*.*" });

    time_t after = RealtimeSeconds();
    EXPECT_EQ(run.status, 0) << run.err;
    auto stamped = HostTimeFromDosDateTime(WordsOf("a.txt"));
    ASSERT_TRUE(stamped.ok());
    EXPECT_GE(stamped.value(), before - 2); // two-second units
    EXPECT_LE(stamped.value(), after);
}

struct NamedFile {
    const char* label;
    const char* typed;
    std::vector<std::string> stamped; // every other file keeps its date
};

void PrintTo(const NamedFile& c, std::ostream* out)
{
    *out << c.label;
}

class CliNamedFileTest : public CliStampTest, public testing::WithParamInterface<NamedFile> {};

// A name without wildcards names one file, by its host name or its shown name: never an 8.3 cut
// of it matched as a mask.
TEST_P(CliNamedFileTest, StampsTheOneFileItNames)
{
    const std::vector<std::string> all { "longfilename.txt", "LONGFILE.TXT", "Holiday Photo 2024.jpg", "a.txt" };
    MakeFiles(all);

    Outcome run
        = Zarvo({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", GetParam().typed });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const auto& name : all) {
        bool stamped
            = std::find(GetParam().stamped.begin(), GetParam().stamped.end(), name) != GetParam().stamped.end();
        EXPECT_EQ(WordsOf(name), stamped ? Target : Old) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CliNamedFileTest,
    testing::Values(NamedFile { "LongHostName", "longfilename.txt", { "longfilename.txt" } },
        NamedFile { "LegalNameBesideIt", "LONGFILE.TXT", { "LONGFILE.TXT" } },
        NamedFile { "ShownNameOfTheLongOne", "lnhqx6~c.txt", { "longfilename.txt" } },
        NamedFile { "LongNameWithBlanks", "Holiday Photo 2024.jpg", { "Holiday Photo 2024.jpg" } },
        NamedFile { "LegalNameInOtherCase", "A.TXT", { "a.txt" } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CliStampTest, HiddenFileNamedWithoutAllIsSaidNotToBeListed)
{
    MakeFiles({ ".hidden.txt", "a.txt" });

    Outcome run = Zarvo(
        { "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", ".hidden.txt", "a.txt" });

    EXPECT_EQ(run.status, 1);
    auto lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find(".hidden.txt is hidden or a system file and is not listed"), std::string::npos) << lines[0];
    EXPECT_EQ(WordsOf(".hidden.txt"), Old);
    EXPECT_EQ(WordsOf("a.txt"), Target);

    Outcome all = Zarvo(
        { "stamp", "--dir", files, "--all", "--date", "3-15-1996", "--time", "2:30:00", "--pm", ".hidden.txt" });
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(WordsOf(".hidden.txt"), Target);
}

// Berlin put its clocks from 02:00 to 03:00 on 29 March 2026: the time is refused once, as typed.
TEST_F(CliStampTest, SkippedLocalTimeIsRefusedOnceAndNothingStamped)
{
    MakeFiles({ "a.txt", "b.txt", "c.txt" });
    EnvironmentGuard berlin("TZ", "Europe/Berlin");

    Outcome run = Zarvo({ "stamp", "--dir", files, "--date", "3-29-2026", "--time", "2:30:00", "--am", "*.*" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        std::vector<std::string> { "zarvo: The time 3-29-2026 2:30:00 AM does not exist "
                                   "here (the clocks skip it); nothing was stamped." });
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        EXPECT_EQ(WordsOf(name), Old) << name;
}

// A directory its user may pass through but not read (mode 711) is no empty directory.
TEST_F(CliStampTest, DirectoryThatCannotBeReadIsAnErrorForEveryCommandThatListsIt)
{
    REQUIRE_ROOT();
    MakeFiles({ "a.txt" });
    ASSERT_EQ(chown((files + "/a.txt").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(files.c_str(), 0777), 0);
    Outcome readable = ZarvoAsNobody({ "list", files });
    ASSERT_EQ(readable.status, 0) << readable.err;
    struct stat before {};
    ASSERT_EQ(stat((files + "/a.txt").c_str(), &before), 0);
    ASSERT_EQ(chmod(files.c_str(), 0711), 0);

    const std::vector<std::string> commands[] = {
        { "list", files },
        { "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "*.*" },
        { "backup", files },
        { "delete", "--dir", files, "*.*" },
        { "attrib", "--dir", files, "+r", "*.*" },
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        Outcome run = ZarvoAsNobody(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        auto lines = SplitLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find("Cannot read the directory"), std::string::npos) << lines[0];
    }
    ASSERT_EQ(chmod(files.c_str(), 0777), 0);
    EXPECT_EQ(WordsOf("a.txt"), Old);
    struct stat after {};
    ASSERT_EQ(stat((files + "/a.txt").c_str(), &after), 0); // neither deleted nor made read-only
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_FALSE(std::filesystem::exists(files + "/zarvo.log"));
}

// Setting a time needs ownership only, as with touch: its owner stamps a file it cannot read or write.
TEST_F(CliStampTest, OwnerStampsAFileItCannotReadOrWrite)
{
    REQUIRE_ROOT();
    MakeFiles({ "none.txt", "writeonly.txt", "others.txt" });
    for (const char* name : { "none.txt", "writeonly.txt" })
        ASSERT_EQ(chown((files + "/" + name).c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod((files + "/none.txt").c_str(), 0), 0);
    ASSERT_EQ(chmod((files + "/writeonly.txt").c_str(), 0200), 0);
    ASSERT_EQ(chmod((files + "/others.txt").c_str(), 0666), 0); // root's: writable, yet not its to stamp
    ASSERT_EQ(chmod(files.c_str(), 0777), 0);

    Outcome run = ZarvoAsNobody({ "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "--pm", "*.*" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        std::vector<std::string> { "zarvo: Cannot stamp others.txt: the file cannot be "
                                   "opened or its date cannot be set." });
    EXPECT_EQ(WordsOf("none.txt"), Target);
    EXPECT_EQ(WordsOf("writeonly.txt"), Target);
    EXPECT_EQ(WordsOf("others.txt"), Old);
}

// A name that reaches no listed file is reported after what the stamp itself had to say.
TEST_F(CliStampTest, UnlistedNamesFollowTheStampsOwnReports)
{
    REQUIRE_ROOT();
    MakeFiles({ "others.txt" }); // root's: not nobody's to stamp
    ASSERT_EQ(chmod(files.c_str(), 0777), 0);

    Outcome run = ZarvoAsNobody(
        { "stamp", "--dir", files, "--date", "3-15-1996", "--time", "2:30:00", "zz.txt", "others.txt" });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        (std::vector<std::string> {
            "zarvo: Cannot stamp others.txt: the file cannot be opened or its date cannot be set.",
            "zarvo: Cannot stamp zz.txt: the file cannot be opened or its date cannot be set." }));
}

// A replacement's temporary beside its target is never listed, and no stamp reaches it.
TEST_F(CliStampTest, TemporariesAreNeverListedOrStamped)
{
    MakeFiles({ "a.txt" });
    MakeHostFile(".zarvo.log.zarvo~Ab12Cd");

    Outcome list = Zarvo({ "list", "--all", files });
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("Total 1 File "), std::string::npos) << list.out;

    Outcome stamp = Zarvo({ "stamp", "--dir", files, "--all", "--date", "3-15-1996", "--time", "2:30:00", "--pm", "*.*",
        ".zarvo.log.zarvo~Ab12Cd" });
    EXPECT_EQ(stamp.status, 1);
    EXPECT_EQ(SplitLines(stamp.err).size(), 1u) << stamp.err;
    EXPECT_EQ(WordsOf("a.txt"), Target);
    struct stat st {};
    ASSERT_EQ(stat((files + "/.zarvo.log.zarvo~Ab12Cd").c_str(), &st), 0);
    EXPECT_EQ(DosDateTimeFromHostTime(st.st_mtime), Old);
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

    Outcome run
        = Zarvo({ "stamp", "--dir", files, "--settings", "work.zvs", "--types", "*.*", "--date", "4-1-1996", "*.*" });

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
    EXPECT_EQ(made.substr(0, 27),
        "Zarvo Log File\0\0\0\0\0\0\0"s
        "2.02\r\n");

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
    ASSERT_EQ(lines.size(), 2u) << declined.err; // the question, then what came of it
    EXPECT_NE(lines[0].find("zarvo.log"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "zarvo: Nothing was written: --yes replaces the backup zarvo.log.");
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
