#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "catalogue/Catalogue.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "platform/dos/DosNames.h"
#include "platform/host/HostFaults.h"
#include "platform/host/HostFiles.h"
#include "stamping/BackupFile.h"
#include "catalogue/CurDir.h"
#include "stamping/StampRun.h"
#include "tests/support/HostFault.h"
#include "tests/support/HostFileText.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/ZoneGuard.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

const std::string Header = "Zarvo Log File\0\0\0\0\0\0\0"s
                           "2.02\r\n";
const DosDateTime Readme = Words(1996, 3, 15, 14, 30, 0);
const DosDateTime Stamped = Words(2001, 9, 8, 7, 6, 4);

class BackupFileTest : public ::testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;
    std::string curDir;

    void SetUp() override { ReadDirectory(); }

    void ReadDirectory()
    {
        auto read = ReadCurDir();
        ASSERT_TRUE(read.ok());
        curDir = read.value();
    }

    // Lists the directory as the window does after a refresh.
    void Scan(const std::string& patterns = "*.*")
    {
        window.catalogue.PatternList = patterns;
        ASSERT_TRUE(window.catalogue.ScanDirectory().ok());
    }

    std::string BackupBytes() const { return test::ReadHostFile(dir.HostPath("zarvo.log")); }

    void WriteBackupBytes(const std::string& bytes) const { test::WriteHostFile(dir.HostPath("zarvo.log"), bytes); }

    void StampAll(DosDateTime words)
    {
        FakeMainWindow stamper;
        stamper.table = window.table;
        auto read = DirectorySnapshot::Read(".");
        ASSERT_TRUE(read.ok());
        stamper.snapshot = std::move(read.value());
        for (int i = 0; i < window.list.LineCount(); ++i)
            stamper.list.selected.push_back(i);
        stamper.list.lines = window.list.lines;
        StampTime stamp;
        stamp.StampDateTime = words;
        ASSERT_EQ(StampSelected(stamp, stamper.context), StampOutcome::Stamped);
    }

    void SetHostTime(const std::string& name, time_t seconds, long nanoseconds) const
    {
        timespec times[2] = { { 0, UTIME_OMIT }, { seconds, nanoseconds } };
        ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, 0), 0);
    }

    // A file made on the host alone, for names the DOS services would resolve to a twin.
    void PutHostFile(const std::string& name, time_t seconds, long nanoseconds) const
    {
        test::WriteHostFile(dir.HostPath(name), "x");
        SetHostTime(name, seconds, nanoseconds);
    }

    std::pair<int64_t, long> HostTime(const std::string& name) const
    {
        return { dir.ModifiedSeconds(name), dir.ModifiedNanoseconds(name) };
    }

    // A backup of the whole list, then every listed file stamped with another date.
    void BackUpThenStampAll()
    {
        Scan();
        ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
        StampAll(Stamped);
        window.boxes.shown.clear();
    }
};

// Berlin put its clocks back from 03:00 to 02:00 on 27 October 2024: 02:30 came twice, at 00:30
// and at 01:30 UTC. Each file gets its own moment back, whichever zone the restore runs in.
TEST_F(BackupFileTest, TrailerRestoresEachFileToTheNanosecondAcrossTheFallBack)
{
    const std::pair<int64_t, long> first { 1729989000, 111111111 }, second { 1729992600, 222222222 };
    for (const char* restoreZone : { "Europe/Berlin", "UTC" }) {
        SCOPED_TRACE(restoreZone);
        ZoneGuard backupZone("Europe/Berlin");
        PutHostFile("first.txt", first.first, first.second);
        PutHostFile("second.txt", second.first, second.second);
        BackUpThenStampAll();
        ZoneGuard zone(restoreZone);

        EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

        EXPECT_EQ(window.Shown(), std::vector<std::string> {});
        EXPECT_EQ(HostTime("first.txt"), first);
        EXPECT_EQ(HostTime("second.txt"), second);
        std::filesystem::remove(dir.HostPath("zarvo.log"));
    }
}

// With README.TXT beside readme.txt, the list shows readme.txt for readme.txt and an alias for
// README.TXT; once one is deleted, the other takes the shown name readme.txt. The remaining one
// still gets its own date, and the deleted one is named as it was on the host.
TEST_F(BackupFileTest, TwinLeftAfterTheOtherWasDeletedGetsItsOwnDate)
{
    const std::pair<int64_t, long> upper { 800000000, 1 }, lower { 900000000, 2 };
    for (const char* deleted : { "readme.txt", "README.TXT" }) {
        SCOPED_TRACE(deleted);
        PutHostFile("README.TXT", upper.first, upper.second);
        PutHostFile("readme.txt", lower.first, lower.second);
        BackUpThenStampAll();
        std::filesystem::remove(dir.HostPath(deleted));
        const std::string kept = deleted == std::string("readme.txt") ? "README.TXT" : "readme.txt";

        EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

        EXPECT_EQ(window.Shown(), std::vector<std::string> { "51:" + std::string(deleted) });
        EXPECT_EQ(HostTime(kept), kept == "README.TXT" ? upper : lower);
        std::filesystem::remove(dir.HostPath(kept));
        std::filesystem::remove(dir.HostPath("zarvo.log"));
    }
}

// A trailer that is not whole is not used in part: one message, then every entry by its words.
TEST_F(BackupFileTest, DamagedTrailerIsReportedAndTheEntriesWordsAreUsed)
{
    dir.MakeFile("a.txt", 5, Readme);
    dir.MakeFile("b.txt", 5, Readme);
    SetHostTime("a.txt", dir.ModifiedSeconds("a.txt"), 500000000);
    SetHostTime("b.txt", dir.ModifiedSeconds("b.txt"), 500000000);
    BackUpThenStampAll();
    const std::string whole = BackupBytes();
    const size_t trailer = whole.find("Zarvo Exact Times\r\n");
    ASSERT_NE(trailer, std::string::npos);
    const std::string entries = whole.substr(0, trailer);
    const std::string marker = "Zarvo Exact Times\r\n";
    const std::string a = "a.txt " + std::to_string(dir.ModifiedSeconds("a.txt")), b = "b.txt 1234";
    const struct {
        const char* name;
        std::string trailer;
    } cases[] = {
        { "cut inside a line", marker + a + " 500000000\r\nb.txt 12" },
        { "a line missing", marker + a + " 500000000\r\n" },
        { "marker only", marker },
        { "no marker", a + " 500000000\r\n" + b + " 0\r\n" },
        { "nanoseconds past the second", marker + a + " 500000000\r\n" + b + " 1000000000\r\n" },
        { "a number with a tail", marker + a + " 500000000\r\n" + b + "x 0\r\n" },
        { "a third field", marker + a + " 500000000\r\n" + b + " 0 0\r\n" },
        { "a name no entry can have", marker + a + " 500000000\r\nsub/b.txt 1234 0\r\n" },
        { "a broken escape", marker + a + " 500000000\r\nb\\q.txt 1234 0\r\n" },
        { "one name twice", marker + a + " 500000000\r\n" + a + " 0\r\n" },
        { "a line after the records", marker + a + " 500000000\r\n" + b + " 0\r\nmore\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBackupBytes(entries + c.trailer);
        StampAll(Stamped);
        window.boxes.shown.clear();

        EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::TrailerDamaged);

        EXPECT_EQ(window.Shown(), std::vector<std::string> { "184:zarvo.log" });
        for (const char* name : { "a.txt", "b.txt" }) {
            EXPECT_EQ(WordsOf(name), Readme) << name;
            EXPECT_EQ(dir.ModifiedNanoseconds(name), 0) << name; // set from the words, not the trailer
        }
    }
}

// A backup written before there was a trailer restores by the entries' words, without a word.
TEST_F(BackupFileTest, BackupWithoutTrailerRestoresByTheWords)
{
    dir.MakeFile("a.txt", 5, Readme);
    SetHostTime("a.txt", dir.ModifiedSeconds("a.txt"), 500000000);
    BackUpThenStampAll();
    const std::string whole = BackupBytes();
    WriteBackupBytes(whole.substr(0, whole.find("Zarvo Exact Times\r\n")));

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_EQ(window.Shown(), std::vector<std::string> {});
    EXPECT_EQ(WordsOf("a.txt"), Readme);
    EXPECT_EQ(dir.ModifiedNanoseconds("a.txt"), 0);
}

// A full list of the longest names, each byte of which the trailer writes as four: still a
// backup that reads whole, not one refused as too large.
TEST_F(BackupFileTest, FullListOfTheLongestNamesRestoresWhole)
{
    for (int n = 0; n < WindowTableCapacity; ++n) {
        char number[12]; // room for any int
        std::snprintf(number, sizeof number, "%04d", n);
        PutHostFile(number + std::string(251, '\t'), 1000000000 + n, n);
    }
    BackUpThenStampAll();
    ASSERT_GT(BackupBytes().size(), size_t { 1000000 });

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_EQ(window.Shown(), std::vector<std::string> {});
    EXPECT_EQ(HostTime("1023" + std::string(251, '\t')), (std::pair<int64_t, long> { 1000001023, 1023 }));
}

TEST_F(BackupFileTest, RecordsEveryListedFileByteForByte)
{
    dir.MakeFile("readme.txt", 5, Readme);
    dir.MakeFile("B.TXT", 5, Words(2000, 1, 2, 3, 4, 5));
    Scan();
    window.list.selected = { 1 };

    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);

    EXPECT_EQ(BackupBytes(),
        Header + curDir + "\r\n2\r\n" + "b.txt\0"s + std::to_string(PackDosDate(2000, 1, 2)) + "\0"s
            + std::to_string(PackDosTime(3, 4, 5))
            + "\r\nreadme.txt\0"s
              "8303\0"s
              "29632\r\n"
            + "Zarvo Exact Times\r\nB.TXT " + std::to_string(dir.ModifiedSeconds("B.TXT")) + " 0\r\n" + "readme.txt "
            + std::to_string(dir.ModifiedSeconds("readme.txt")) + " 0\r\n");
    EXPECT_EQ(window.Shown(), std::vector<std::string> { "49:zarvo.log" });
    EXPECT_EQ(window.refresh.requests, 1);
}

TEST_F(BackupFileTest, ExistingBackupIsReplacedOnlyOnYes)
{
    dir.MakeFile("a.txt", 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    const std::string first = BackupBytes();
    const struct {
        const char* name;
        std::optional<MessageAnswer> answer;
        BackupOutcome outcome;
        bool replaced;
    } cases[] = {
        { "default answer is No", std::nullopt, BackupOutcome::Declined, false },
        { "No", MessageAnswer::No, BackupOutcome::Declined, false },
        { "Yes", MessageAnswer::Yes, BackupOutcome::Written, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBackupBytes(first);
        window.boxes.shown.clear();
        if (c.answer)
            window.boxes.answers = { *c.answer };
        Scan(); // now lists zarvo.log as well, so a new backup differs from the first

        EXPECT_EQ(BackUpEntries(curDir, window.context), c.outcome);

        ASSERT_FALSE(window.boxes.shown.empty());
        const auto& question = window.boxes.shown.front();
        EXPECT_EQ(question.text, "65:zarvo.log:71:%s");
        EXPECT_EQ(question.style.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.style.icon, MessageIcon::Exclamation);
        EXPECT_EQ(question.style.defaultButton, DefaultButton::Second);
        EXPECT_EQ(BackupBytes() != first, c.replaced);
    }
}

TEST_F(BackupFileTest, FailedWriteIsReportedAndKeepsTheEarlierBackup)
{
    dir.MakeFile("a.txt", 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    const std::string first = BackupBytes();
    Scan();
    window.boxes.shown.clear();
    window.boxes.answers = { MessageAnswer::Yes };
    FailHostCalls({ CallBit(HostCall::Write), ENOSPC }); // the disk fills as the new one is written

    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::NotWritten);

    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "65:zarvo.log:71:%s", "52:zarvo.log" }));
    EXPECT_EQ(BackupBytes(), first);
}

// A zarvo.log that is a link or read-only is never replaced: message 36, and the link, what it
// points to and the read-only file stay as they were.
TEST_F(BackupFileTest, LinkOrReadOnlyBackupIsRefusedAndLeftAsItIs)
{
    dir.MakeFile("a.txt", 5, Readme);
    std::filesystem::create_directory(dir.HostPath("other"));
    const std::string elsewhere = dir.HostPath("other/elsewhere.log");
    WriteHostFile(elsewhere, "someone else's file");
    std::filesystem::create_symlink(elsewhere, dir.HostPath("zarvo.log"));
    Scan();
    window.boxes.answers = { MessageAnswer::Yes };

    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::NotWritten);

    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "36:zarvo.log" }));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.HostPath("zarvo.log")));
    EXPECT_EQ(test::ReadHostFile(elsewhere), "someone else's file");
    std::filesystem::remove(elsewhere);

    std::filesystem::remove(dir.HostPath("zarvo.log"));
    WriteBackupBytes("an earlier backup");
    ASSERT_EQ(chmod(dir.HostPath("zarvo.log").c_str(), 0444), 0);
    Scan();
    window.boxes.shown.clear();
    window.boxes.answers = { MessageAnswer::Yes };

    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::NotWritten);

    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "36:zarvo.log" }));
    EXPECT_EQ(BackupBytes(), "an earlier backup");
}

// Nor is one read for a restore: what a link leads to is no backup made here, even one that
// names this directory and its files.
TEST_F(BackupFileTest, LinkBackupIsNotRestoredFrom)
{
    dir.MakeFile("a.txt", 5, Stamped);
    std::filesystem::create_directory(dir.HostPath("other"));
    const std::string elsewhere = dir.HostPath("other/elsewhere.log");
    WriteHostFile(elsewhere,
        Header + curDir
            + "\r\n1\r\na.txt\0"s
              "8303\0"s
              "29632\r\n");
    std::filesystem::create_symlink(elsewhere, dir.HostPath("zarvo.log"));

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::NotPlainFile);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "36:zarvo.log" });
    EXPECT_EQ(WordsOf("a.txt"), Stamped);
}

TEST_F(BackupFileTest, BackupFarLargerThanAnyIsRefusedAsDamagedUnread)
{
    dir.MakeFile("a.txt", 5, Stamped);
    WriteBackupBytes(Header + curDir
        + "\r\n1\r\na.txt\0"s
          "8303\0"s
          "29632\r\n");
    ASSERT_EQ(truncate(dir.HostPath("zarvo.log").c_str(), 2LL << 30), 0);

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Damaged);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "53:zarvo.log" });
    EXPECT_EQ(WordsOf("a.txt"), Stamped);
}

// A scan that read the directory in part lists a part: a backup of it would replace the record
// of the whole with a shorter one.
TEST_F(BackupFileTest, FailedScanNeverReplacesAnEarlierBackup)
{
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        dir.MakeFile(name, 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    const std::string first = BackupBytes();
    const std::pair<const char*, HostCall> failures[]
        = { { "reading the listing", HostCall::ReadDir }, { "reading an entry's status", HostCall::FstatAt } };
    for (const auto& [failing, call] : failures) {
        SCOPED_TRACE(failing);
        window.boxes.shown.clear();
        window.boxes.answers = { MessageAnswer::Yes };
        Catalogue catalogue(window.list, window.status, window.cursor);
        FailHostCalls({ CallBit(call), EIO, 1, 1 });
        EXPECT_FALSE(catalogue.ScanDirectory().ok());
        EXPECT_EQ(EndHostFault(), 1u);
        window.table = catalogue.Table;
        window.snapshot = std::move(catalogue.Snapshot);
        window.scan = catalogue.LastScan;

        EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::ScanFailed);

        // The directory as the window shows it: CurDir in upper case.
        EXPECT_EQ(window.Shown(), std::vector<std::string> { "26:" + UpperAscii(curDir) });
        EXPECT_EQ(BackupBytes(), first);
    }
}

TEST_F(BackupFileTest, MatchesLeftOutOfTheListAreCountedAndTheBackupIsPartial)
{
    for (int n = 0; n < WindowTableCapacity + 3; ++n) {
        char name[24]; // room for any int
        std::snprintf(name, sizeof name, "f%04d.dat", n);
        dir.MakeFile(name, 1, Readme);
    }
    Scan();

    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::WrittenInPart);

    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "49:zarvo.log", "27:3" }));
    EXPECT_NE(BackupBytes().find("\r\n1024\r\n"), std::string::npos);
}

// Each recorded entry is checked against what the file has by then, its own earlier writes included.
TEST_F(BackupFileTest, RestoreSeesItsOwnEarlierWrites)
{
    const DosDateTime old = Words(1990, 1, 2, 3, 4, 6);
    dir.MakeFile("a.txt", 5, old);
    const std::string entry = "a.txt\0"s;
    auto line = [&](DosDateTime words) {
        return entry + std::to_string(words.date) + "\0"s + std::to_string(words.time) + "\r\n";
    };
    WriteBackupBytes(Header + curDir + "\r\n2\r\n" + line(Readme) + line(old));

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_EQ(WordsOf("a.txt"), old);
}

TEST_F(BackupFileTest, RestorePutsBackEveryRecordedTimeBitForBit)
{
    dir.MakeFile("a.txt", 5, Readme);
    dir.MakeFile("odd.txt", 5, Words(1980, 1, 1, 0, 0, 0));
    dir.MakeFile("late.txt", 5, Words(2107, 12, 31, 23, 59, 58));
    dir.MakeFile("locked.txt", 5, Words(1999, 12, 31, 23, 59, 59), AttrReadOnly);
    SetHostTime("odd.txt", 700000001, 0); // an odd second: the words keep it as the even one below
    Scan();
    std::vector<DosDateTime> recorded;
    for (int i = 0; i < window.list.LineCount(); ++i)
        recorded.push_back({ window.table[i].Time, window.table[i].Date });
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    StampAll(Stamped);
    dir.MakeFile("new.txt", 5, Stamped); // came after the backup

    window.boxes.shown.clear();
    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_TRUE(window.Shown().empty());
    for (int i = 0; i < window.list.LineCount(); ++i) {
        SCOPED_TRACE(window.table[i].Name);
        EXPECT_EQ(WordsOf(window.table[i].Name), recorded[i]);
    }
    EXPECT_EQ(WordsOf("new.txt"), Stamped);
    EXPECT_EQ(window.refresh.requests, 2);
}

TEST_F(BackupFileTest, FileNotStampedSinceTheBackupKeepsItsExactTime)
{
    dir.MakeFile("kept.txt", 5, Readme);
    dir.MakeFile("moved.txt", 5, Readme);
    auto exact = dir.ModifiedSeconds("kept.txt");
    SetHostTime("kept.txt", exact + 1, 123456789); // same words, finer time
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    dir.MakeFile("moved.txt", 5, Stamped);

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_EQ(dir.ModifiedSeconds("kept.txt"), exact + 1);
    EXPECT_EQ(dir.ModifiedNanoseconds("kept.txt"), 123456789);
    EXPECT_EQ(WordsOf("moved.txt"), Readme);
}

TEST_F(BackupFileTest, BackupOfAnotherDirectoryTouchesNothing)
{
    dir.MakeFile("a.txt", 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    const std::string made = BackupBytes();
    dir.MakeFile("a.txt", 5, Stamped);
    std::string upper = curDir;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const struct {
        const char* name;
        std::string directoryLine;
    } cases[] = {
        { "another directory", curDir + "\\other" },
        { "same directory in upper case", upper },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = made;
        bytes.replace(Header.size(), curDir.size(), c.directoryLine);
        WriteBackupBytes(bytes);
        window.boxes.shown.clear();

        EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::OtherDirectory);

        EXPECT_EQ(window.Shown(), std::vector<std::string> { "50:zarvo.log" });
        EXPECT_EQ(WordsOf("a.txt"), Stamped);
    }
}

TEST_F(BackupFileTest, BackupCarriedToAnotherDirectoryWithTheSameNamesIsRefused)
{
    dir.MakeFile("a.txt", 5, Readme);
    dir.MakeDirectory("other");
    dir.MakeFile("other/a.txt", 5, Stamped);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    std::filesystem::copy_file(dir.HostPath("zarvo.log"), dir.HostPath("other/zarvo.log"));
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("other")).ok());
    ReadDirectory();
    window.boxes.shown.clear();

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::OtherDirectory);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "50:zarvo.log" });
    EXPECT_EQ(WordsOf("a.txt"), Stamped);
}

TEST_F(BackupFileTest, RenamedFileIsReportedAndTheOthersRestored)
{
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        dir.MakeFile(name, 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    StampAll(Stamped);
    ASSERT_TRUE(RenameFile("b.txt", "d.txt").ok());
    window.boxes.shown.clear();

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "51:b.txt" });
    EXPECT_EQ(WordsOf("a.txt"), Readme);
    EXPECT_EQ(WordsOf("c.txt"), Readme);
    EXPECT_EQ(WordsOf("d.txt"), Stamped);
}

TEST_F(BackupFileTest, FileWhoseTimeCannotBeSetIsReported)
{
    for (const char* name : { "a.txt", "b.txt" })
        dir.MakeFile(name, 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    StampAll(Stamped);
    window.boxes.shown.clear();
    FailHostCalls({ CallBit(HostCall::UtimensAt), EPERM });

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "51:a.txt" });
    EXPECT_EQ(WordsOf("b.txt"), Readme);
}

TEST_F(BackupFileTest, NamesThatReachOutsideTheDirectoryAreRefused)
{
    dir.MakeFile("../outside.txt", 5, Stamped);
    dir.MakeDirectory("sub");
    dir.MakeFile("sub/x.txt", 5, Stamped);
    dir.MakeFile("thirteenchars", 5, Stamped);
    dir.MakeFile("a.txt", 5, Stamped);
    const std::vector<std::string> refused { "..\\outside.txt", "../outside.txt", "sub\\x.txt", "sub/x.txt", "c:a.txt",
        "..", "thirteenchars" };
    std::string bytes = Header + curDir + "\r\n" + std::to_string(refused.size() + 1) + "\r\n";
    for (const auto& name : refused)
        bytes += name
            + "\0"s
              "8303\0"s
              "29632\r\n";
    bytes += "a.txt\0"s
             "8303\0"s
             "29632\r\n";
    WriteBackupBytes(bytes);

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

    std::vector<std::string> expected;
    for (const auto& name : refused)
        expected.push_back("51:" + name);
    EXPECT_EQ(window.Shown(), expected);
    EXPECT_EQ(WordsOf("a.txt"), Readme);
    EXPECT_EQ(WordsOf("sub\\x.txt"), Stamped);
    EXPECT_EQ(WordsOf("thirteenchars"), Stamped);
    EXPECT_EQ(WordsOf("..\\outside.txt"), Stamped);
}

TEST_F(BackupFileTest, DamagedBackupEndsTheRestoreAfterWhatWasRead)
{
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        dir.MakeFile(name, 5, Readme);
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    std::string bytes = BackupBytes();
    WriteBackupBytes(bytes.substr(0, bytes.find("b.txt") + 8)); // cut inside the second entry
    StampAll(Stamped);
    window.boxes.shown.clear();

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Damaged);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "53:zarvo.log" });
    EXPECT_EQ(WordsOf("a.txt"), Readme);
    EXPECT_EQ(WordsOf("b.txt"), Stamped);
    EXPECT_EQ(WordsOf("c.txt"), Stamped);
    EXPECT_EQ(window.refresh.requests, 2);
}

TEST_F(BackupFileTest, UnreadableBackupCountsAsDamaged)
{
    WriteBackupBytes(Header + curDir + "\r\n0\r\n");
    FailHostCalls({ CallBit(HostCall::OpenAt), EACCES });

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Damaged);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "53:zarvo.log" });
}

// The look for the backup fails (its directory read fails once): the backup is still read, never
// said to be missing.
TEST_F(BackupFileTest, BackupThatCannotBeLookedForIsStillRead)
{
    const DosDateTime old = Words(1990, 1, 2, 3, 4, 6);
    dir.MakeFile("a.txt", 5, Readme);
    WriteBackupBytes(
        Header + curDir + "\r\n1\r\na.txt\0"s + std::to_string(old.date) + "\0"s + std::to_string(old.time) + "\r\n");
    ArmHostFault({ CallBit(HostCall::ReadDir), 1, EIO, FaultForm::Error });

    const RestoreOutcome outcome = RestoreEntries(curDir, window.context);

    EXPECT_TRUE(DisarmHostFaults().fired);
    EXPECT_EQ(outcome, RestoreOutcome::Restored);
    EXPECT_EQ(window.Shown(), std::vector<std::string> {});
    EXPECT_EQ(WordsOf("a.txt"), old);
}

// What each command asks of the host, counted: the directory is read once (the scan's read for a
// backup), and so is the change journal's where the command changes files; each file costs a
// fixed number of status calls, whatever their number.
TEST_F(BackupFileTest, EachCommandReadsTheDirectoryOnceAndEachFileCostsItsStatusesAlone)
{
    constexpr int files = 200;
    for (int n = 0; n < files; ++n)
        dir.MakeFile("f" + std::to_string(1000 + n) + ".txt", 1, Readme);
    constexpr HostCallSet statuses
        = CallBit(HostCall::Stat) | CallBit(HostCall::Lstat) | CallBit(HostCall::Fstat) | CallBit(HostCall::FstatAt);
    auto count = [](const HostFaultRecord& record, HostCallSet kinds) {
        return std::count_if(
            record.kinds.begin(), record.kinds.end(), [&](HostCall call) { return (CallBit(call) & kinds) != 0; });
    };
    constexpr long Few = 16; // the directory's own, zarvo.log's
    struct Case {
        const char* name;
        std::function<void()> run;
        long statusesPerFile;
        long directoryReads;
    };
    const Case cases[] = {
        { "backup with its scan",
            [&] {
                Scan();
                EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
            },
            1, 1 },
        // Listed, recorded in the journal, then held.
        { "stamp", [&] { StampAll(Stamped); }, 3, 2 },
        { "restore", [&] { EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored); }, 3, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmHostFault({});
        c.run();
        const HostFaultRecord record = DisarmHostFaults();
        EXPECT_EQ(count(record, CallBit(HostCall::FdOpenDir)), c.directoryReads);
        EXPECT_LE(count(record, statuses), c.statusesPerFile * files + Few);
    }
    for (int n = 0; n < files; ++n)
        EXPECT_EQ(WordsOf("f" + std::to_string(1000 + n) + ".txt"), Readme);
}

// Enough files to be restored on several threads: each gets its own recorded time to the
// nanosecond, and each that cannot be restored is named once, in the backup's order.
TEST_F(BackupFileTest, ManyFilesRestoreAsOneByOne)
{
    constexpr int files = 700;
    auto name = [](int n) { return "f" + std::to_string(1000 + n) + ".txt"; };
    for (int n = 0; n < files; ++n) {
        dir.MakeFile(name(n), 1, Readme);
        SetHostTime(name(n), dir.ModifiedSeconds(name(n)), n * 1000 + 7);
    }
    std::vector<std::pair<int64_t, long>> recorded;
    for (int n = 0; n < files; ++n)
        recorded.push_back(HostTime(name(n)));
    Scan();
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    StampAll(Stamped);
    window.boxes.shown.clear();
    ASSERT_EQ(std::remove(dir.HostPath(name(100)).c_str()), 0); // missing
    ASSERT_EQ(std::remove(dir.HostPath(name(200)).c_str()), 0);
    dir.MakeDirectory(name(200)); // no file now
    FailHostCalls({ CallBit(HostCall::UtimensAt), EPERM, 1, 300 }); // one refused, whichever it is

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

    EXPECT_EQ(EndHostFault(), 1u);
    std::vector<std::string> expected;
    for (int n = 0; n < files; ++n) {
        SCOPED_TRACE(name(n));
        if (n == 100 || n == 200 || WordsOf(name(n)) == Stamped)
            expected.push_back("51:" + name(n));
        else
            EXPECT_EQ(HostTime(name(n)), recorded[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(expected.size(), 3u);
    EXPECT_EQ(window.Shown(), expected);
}

TEST_F(BackupFileTest, NoBackupChangesNothing)
{
    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::NoBackup);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "48:zarvo.log" });
    EXPECT_EQ(window.cursor.waits, 0);
    EXPECT_EQ(window.refresh.requests, 0);
}

TEST_F(BackupFileTest, EmptyListRoundTripsSilently)
{
    Scan("*.none");
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    EXPECT_EQ(BackupBytes(), Header + curDir + "\r\n0\r\nZarvo Exact Times\r\n");
    window.boxes.shown.clear();

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_TRUE(window.Shown().empty());
}

TEST_F(BackupFileTest, BackupWithLfLineEndsIsRead)
{
    dir.MakeFile("a.txt", 5, Stamped);
    WriteBackupBytes("Zarvo Log File\0\0\0\0\0\0\0"s
                     "2.02\n"
        + curDir
        + "\n1\na.txt\0"s
          "8303\0"s
          "29632\n");

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::Restored);

    EXPECT_TRUE(window.Shown().empty());
    EXPECT_EQ(WordsOf("a.txt"), Readme);
}

}
}
