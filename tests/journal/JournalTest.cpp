/*
 * Exercises the change journal from inside the program: stamping, attribute changes, Properties
 * and restoring each record a run, and UndoRun puts back what the files had before. The files are
 * given exact times first, so that a restore can be checked to the nanosecond. Further tests cover
 * files changed since the run, the limit on kept runs, a journal that cannot be written and
 * damaged records. They share the on-disk journal of the temporary directory, where the run
 * numbers follow the order of the commands.
 */
#include "fileops/FileAttributes.h"
#include "fileops/PropertiesCommand.h"
#include "journal/ChangeJournal.h"
#include "journal/UndoRun.h"
#include "messages/MessageIds.h"
#include "stamping/BackupFile.h"
#include "stamping/StampRun.h"
#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

// Times no DOS word can give: the undo must put back the nanoseconds.
constexpr timespec Before { 1'700'000'123, 456'789'012 };
// Stands for a change made by someone else after a run or a backup; it differs from Before in both
// seconds and nanoseconds.
constexpr timespec Later { 1'710'000'000, 987'654'321 };
const DosDateTime Target = Words(1996, 3, 15, 14, 30, 0);

// Builds the text the fake window reports for a message with one argument: the id, a colon, the
// argument.
std::string MessageOf(MessageId id, const std::string& argument)
{
    return std::to_string(id) + ":" + argument;
}

class JournalTest : public ::testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;
    StampTime stamp;

    void SetUp() override { stamp.StampDateTime = Target; }

    // A fatal failure in here returns from this helper only; the calling test goes on and is
    // marked as failed.
    void SetModified(const std::string& name, timespec moment) const
    {
        // UTIME_OMIT leaves the access time as it is.
        const timespec times[2] = { { 0, UTIME_OMIT }, moment };
        ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, 0), 0) << name;
    }

    void MakeFiles(const std::vector<std::string>& names, timespec moment = Before) const
    {
        for (const auto& name : names) {
            // The time is set after the file is made, since writing it would set a new one.
            dir.MakeFile(name, 10);
            SetModified(name, moment);
        }
    }

    // Takes the name as given, so a bare name is looked up in the process's current directory,
    // which has to be the temporary one.
    static timespec ModifiedOf(const std::string& name)
    {
        struct stat st {};
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(stat(name.c_str(), &st), 0) << name;
        return st.st_mtim;
    }

    static void ExpectModified(const std::string& name, timespec moment)
    {
        const timespec now = ModifiedOf(name);
        EXPECT_EQ(now.tv_sec, moment.tv_sec) << name;
        EXPECT_EQ(now.tv_nsec, moment.tv_nsec) << name;
    }

    StampOutcome StampAll(const std::vector<std::string>& names)
    {
        window.ListAndSelect(names);
        return StampSelected(stamp, window.context);
    }

    // Without a number, the latest run not yet undone is taken. Messages of earlier commands are
    // cleared first, so that Shown afterwards holds only what the undo said.
    UndoOutcome Undo(std::optional<uint32_t> number = std::nullopt)
    {
        window.boxes.shown.clear();
        return UndoRun(number, window.messages, nullptr);
    }

    std::string JournalPath() const { return dir.StatePath() + "/zarvo"; }
};

TEST_F(JournalTest, StampThenUndoPutsBackTheExactTimes)
{
    MakeFiles({ "a.txt", "b.txt" });
    ASSERT_EQ(StampAll({ "a.txt", "b.txt" }), StampOutcome::Stamped);
    // Confirms that the stamp took effect; otherwise the undo could pass without doing anything.
    ASSERT_EQ(WordsOf("a.txt"), Target);

    EXPECT_EQ(Undo(), UndoOutcome::Undone);

    ExpectModified("a.txt", Before);
    ExpectModified("b.txt", Before);
    EXPECT_TRUE(window.Shown().empty());
    // Undone once: nothing is left to undo.
    EXPECT_EQ(Undo(), UndoOutcome::NothingToUndo);
    // The second undo must not touch the file again.
    ExpectModified("a.txt", Before);
}

TEST_F(JournalTest, AttribAndPropertiesThenUndoPutBackTheAttributes)
{
    MakeFiles({ "a.txt", "b.txt" });
    dir.MakeFile("c.txt", 10, { 0, PackDosDate(1996, 7, 4) }, AttrArchive);
    window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });
    // The indexes refer to the list just filled: 0 and 1 are a.txt and b.txt, so c.txt is no part
    // of this run.
    ASSERT_EQ(ChangeAttributes({ 0, 1 }, { AttrReadOnly | AttrHidden, 0 }, window.context), ChangeOutcome::Changed);
    FakePropertiesDialog dialog;
    // One click turns System on, taking c.txt from archive to archive and system.
    dialog.clicks = { AttributeBox::System };
    window.ListAndSelect({ "c.txt" });
    ASSERT_EQ(PropertiesCommand(window.context, dialog, "10"), PropertiesOutcome::Written);
    ASSERT_EQ(Attributes("a.txt"), AttrReadOnly | AttrHidden);
    ASSERT_EQ(Attributes("c.txt"), AttrArchive | AttrSystem);

    EXPECT_EQ(Undo(), UndoOutcome::Undone); // Properties
    EXPECT_EQ(Attributes("c.txt"), AttrArchive);
    // The first undo reverts only the latest run, so the attributes set by attrib are still there.
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrHidden);
    EXPECT_EQ(Undo(), UndoOutcome::Undone); // attrib
    EXPECT_EQ(Attributes("a.txt"), 0);
    EXPECT_EQ(Attributes("b.txt"), 0);
    // Neither changing the attributes nor undoing it may move the modification time.
    ExpectModified("a.txt", Before);
}

TEST_F(JournalTest, RestoreThenUndoPutsBackWhatTheFilesHadBeforeIt)
{
    MakeFiles({ "a.txt", "b.txt" });
    window.ListAndSelect({ "a.txt", "b.txt" });
    ASSERT_EQ(BackUpEntries(window.context.curDir, window.context), BackupOutcome::Written);
    // Changed after the backup, so the restore has something to put back: Later becomes Before
    // again.
    SetModified("a.txt", Later);
    SetModified("b.txt", Later);
    ASSERT_EQ(RestoreEntries(window.context.curDir, window.context), RestoreOutcome::Restored);
    ExpectModified("a.txt", Before);

    EXPECT_EQ(Undo(), UndoOutcome::Undone);

    // The undo returns to the state just before the restore, not to the one in the backup.
    ExpectModified("a.txt", Later);
    ExpectModified("b.txt", Later);
}

// b.txt is saved again after the stamp, c.txt is replaced by another file that even has the
// stamped time, d.txt is deleted: each keeps what it has and is named; a.txt is reverted.
TEST_F(JournalTest, FilesChangedSinceTheRunKeepTheLaterChangeAndAreNamed)
{
    MakeFiles({ "a.txt", "b.txt", "c.txt", "d.txt" });
    ASSERT_EQ(StampAll({ "a.txt", "b.txt", "c.txt", "d.txt" }), StampOutcome::Stamped);
    // Read back from the disk, so that the replacement below can be given precisely the same time.
    const timespec stamped = ModifiedOf("c.txt");
    SetModified("b.txt", Later);
    std::ofstream(dir.HostPath("new.tmp")) << "another file";
    SetModified("new.tmp", stamped);
    // Renaming over c.txt puts a different file under the old name. Name and time both match the
    // record, so only the file's identity can tell them apart.
    ASSERT_EQ(rename(dir.HostPath("new.tmp").c_str(), dir.HostPath("c.txt").c_str()), 0);
    ASSERT_EQ(unlink(dir.HostPath("d.txt").c_str()), 0);

    EXPECT_EQ(Undo(), UndoOutcome::InPart);

    ExpectModified("a.txt", Before);
    ExpectModified("b.txt", Later);
    ExpectModified("c.txt", stamped);
    // One message for each file kept, in the order of the run; a.txt was reverted and is not
    // mentioned.
    EXPECT_EQ(window.Shown(),
        (std::vector<std::string> { MessageOf(msg::UndoKeepsLaterChange, "b.txt"),
            MessageOf(msg::UndoOtherFile, "c.txt"), MessageOf(msg::UndoFileGone, "d.txt") }));
}

TEST_F(JournalTest, RunNumberedIsUndoneAndTheTwentyFirstRunDropsTheOldest)
{
    MakeFiles({ "a.txt" });
    for (int run = 1; run <= 21; ++run) {
        // Run n stamps the year 2000 + n, so the year in the file tells which run set it.
        stamp.StampDateTime = Words(2000 + run, 1, 1, 12, 0, 0);
        ASSERT_EQ(StampAll({ "a.txt" }), StampOutcome::Stamped) << run;
    }
    auto journal = ChangeJournal::Open();
    ASSERT_TRUE(journal.ok());
    EXPECT_EQ(journal.value().Numbers().size(), KeptRuns);
    // The numbers are not handed out afresh: after 21 runs the oldest left is 2.
    EXPECT_EQ(journal.value().Numbers().front(), 2u);
    EXPECT_FALSE(std::filesystem::exists(JournalPath() + "/run-000001"));

    EXPECT_EQ(Undo(1), UndoOutcome::NothingToUndo);
    EXPECT_EQ(
        window.Shown(), std::vector<std::string> { MessageOf(msg::NothingToUndo, "run 1 is not in the journal") });
    // Run 21 set 2021; run 20 set 2020, which the file no longer has: it keeps 2021.
    EXPECT_EQ(Undo(20), UndoOutcome::InPart);
    EXPECT_EQ(WordsOf("a.txt"), Words(2021, 1, 1, 12, 0, 0));
    EXPECT_EQ(Undo(), UndoOutcome::Undone);
    // Run 21 found the file at 2020, so undoing it goes back to that and not to the first state.
    EXPECT_EQ(WordsOf("a.txt"), Words(2020, 1, 1, 12, 0, 0));
}

// The journal's place cannot take a record: each run says so and changes nothing.
TEST_F(JournalTest, JournalThatCannotBeWrittenIsReportedAndNothingChanges)
{
    // Each prepare function spoils the state directory in its own way before the commands run.
    const struct {
        const char* name;
        std::function<void(const std::string& state)> prepare;
    } cases[] = {
        { "state directory is a file",
            [](const std::string& state) {
                std::filesystem::create_directories(state);
                std::ofstream(state + "/zarvo") << "not a directory";
            } },
        { "state directory is a link",
            [&](const std::string& state) {
                std::filesystem::create_directories(state);
                std::filesystem::create_directory(dir.HostPath("elsewhere"));
                std::filesystem::create_directory_symlink(dir.HostPath("elsewhere"), state + "/zarvo");
            } },
        { "record is a link",
            [&](const std::string& state) {
                std::filesystem::create_directories(state + "/zarvo");
                // Gives the directory ordinary owner rights, so that the link is the only obstacle
                // in this case.
                chmod((state + "/zarvo").c_str(), 0700);
                std::filesystem::create_symlink(dir.HostPath("elsewhere.txt"), state + "/zarvo/run-000001");
            } },
        // Root writes anywhere: the unprivileged run of this test is the one that meets it.
        { "state directory read-only",
            [](const std::string& state) {
                std::filesystem::create_directories(state + "/zarvo");
                // Readable and searchable but not writable: existing records could be read, but no
                // new one created.
                chmod((state + "/zarvo").c_str(), 0500);
            } },
    };
    MakeFiles({ "a.txt" });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the table gives each its own state directory, so no obstacle carries
        // over to the next.
        const std::string state = dir.Path() + "/state-" + std::to_string(&c - cases);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        c.prepare(state);
        // Root is not held back by the permission bits, so the run would be recorded and the
        // expectations below would fail.
        if (std::string(c.name) == "state directory read-only" && geteuid() == 0)
            continue;
        window.boxes.shown.clear();
        window.ListAndSelect({ "a.txt" });
        EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::NotRecorded);
        EXPECT_EQ(ChangeAttributes({ 0 }, { AttrReadOnly, 0 }, window.context), ChangeOutcome::NotRecorded);
        // The record has to be written before any file is touched, so a failure there leaves both
        // time and attributes as they were.
        ExpectModified("a.txt", Before);
        EXPECT_EQ(Attributes("a.txt"), 0);
        // One message from each of the two commands.
        ASSERT_EQ(window.Shown().size(), 2u);
        EXPECT_TRUE(window.Shown()[0].starts_with(std::to_string(msg::JournalNotWritten) + ":")) << window.Shown()[0];
        // Gives back write permission, without which the contents of the read-only directory could
        // not be removed.
        chmod((state + "/zarvo").c_str(), 0700);
    }
}

TEST_F(JournalTest, DamagedRecordIsRefusedWithAMessage)
{
    const struct {
        const char* name;
        // Gets the whole record and returns the bytes to put in its place.
        std::function<std::string(const std::string& record)> damage;
    } cases[] = {
        { "cut short", [](const std::string& record) { return record.substr(0, record.size() - 7); } },
        { "not a record",
            [](const std::string&) {
                // The literal is split because a hex escape runs on over hex digits and would
                // swallow the E.
                return std::string("\x7f"
                                   "ELF\x02\x01\x01",
                    7);
            } },
        { "bad number",
            [](const std::string& record) {
                std::string text = record;
                // Skips the five characters of the word and its blank, then turns the first digit
                // after them into a letter.
                text.replace(text.find("file ") + 5, 1, "x");
                return text;
            } },
        { "empty", [](const std::string&) { return std::string(); } },
    };
    MakeFiles({ "a.txt" });
    const std::string path = JournalPath() + "/run-000001";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the stamp of the previous case by hand, since its undo was refused.
        SetModified("a.txt", Before);
        ASSERT_EQ(StampAll({ "a.txt" }), StampOutcome::Stamped);
        std::ifstream in(path, std::ios::binary);
        const std::string record((std::istreambuf_iterator<char>(in)), {});
        // The temporary stream closes at the end of the statement, so the damaged record is on
        // disk before the undo reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.damage(record);

        EXPECT_EQ(Undo(), UndoOutcome::Refused);
        EXPECT_EQ(window.Shown(), std::vector<std::string> { MessageOf(msg::JournalRunDamaged, "1") });
        // A refused undo leaves the file with the stamped time.
        EXPECT_EQ(WordsOf("a.txt"), Target);
        // Empties the journal again, so that the next case's stamp is once more run 1 and lands in
        // the same path.
        std::filesystem::remove(path);
    }
}

}
}
