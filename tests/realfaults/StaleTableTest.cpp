// The directory changes between the listing and the command, as it may while the window shows a
// list until its next refresh: the listing is done through the logic, then the file system is
// changed, then the command runs on the table of the listing. What took an entry's place is
// never touched, and the entry is reported.
#include "catalogue/Catalogue.h"
#include "platform/host/HostFiles.h"
#include "stamping/BackupFile.h"
#include "catalogue/CurDir.h"
#include "stamping/StampRun.h"
#include "tests/support/CopyRig.h"
#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "tests/support/HostFileText.h"
#include "tests/support/TempDirectory.h"
#include "TreeState.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

const DosDateTime Listed = Words(1996, 7, 4, 10, 20, 30);
const DosDateTime Target = Words(1999, 12, 31, 23, 59, 58);

// What stands under b.txt when the command runs.
enum class Change { Removed, ADirectory, APipe, ALinkOutside };

struct ChangeCase {
    const char* name;
    Change change;
};

const auto Changes = testing::Values(ChangeCase { "Removed", Change::Removed },
    ChangeCase { "ReplacedByADirectory", Change::ADirectory }, ChangeCase { "ReplacedByAPipe", Change::APipe },
    ChangeCase { "ReplacedByALinkOutside", Change::ALinkOutside });

const auto ChangeName = [](const auto& info) { return std::string(info.param.name); };

// b.txt of the test's directory changed, and what the change left: outside the listed directory
// (elsewhere/, where the link leads) and in b.txt's place, for the test to check it was left alone.
class ChangedEntry {
public:
    ChangedEntry(const TempDirectory& dir, Change change)
        : m_dir(dir)
        , m_outside(dir.HostPath("../elsewhere"))
    {
        const std::string path = dir.HostPath("b.txt");
        fs::remove(path);
        fs::create_directories(m_outside);
        WriteHostFile(m_outside + "/victim.txt", "not to be touched");
        switch (change) {
        case Change::Removed:
            break;
        case Change::ADirectory:
            fs::create_directory(path);
            break;
        case Change::APipe:
            mkfifo(path.c_str(), 0644);
            break;
        case Change::ALinkOutside:
            fs::create_symlink(m_outside + "/victim.txt", path);
            break;
        }
        m_outsideBefore = CaptureTree(m_outside);
        m_inPlace = CaptureTree(dir.Path());
    }

    void ExpectLeftAlone() const
    {
        EXPECT_EQ(CaptureTree(m_outside), m_outsideBefore);
        TreeState now = CaptureTree(m_dir.Path());
        EXPECT_EQ(now.count("b.txt"), m_inPlace.count("b.txt"));
        if (m_inPlace.count("b.txt")) {
            EXPECT_EQ(now["b.txt"], m_inPlace.at("b.txt"));
        }
    }

    const EntryState& Before(const std::string& name) const { return m_inPlace.at(name); }

private:
    const TempDirectory& m_dir;
    std::string m_outside;
    TreeState m_outsideBefore;
    TreeState m_inPlace;
};

class StaleStampTable : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : { "a.txt", "b.txt", "c.txt" })
            dir.MakeFile(name, 5, Listed);
        auto read = ReadCurDir();
        ASSERT_TRUE(read.ok());
        curDir = read.value();
        ASSERT_TRUE(window.catalogue.ScanDirectory().ok());
        window.list.selected = { 0, 1, 2 };
    }

    TempDirectory dir;
    FakeMainWindow window;
    std::string curDir;
};

class StampOnAStaleTable : public StaleStampTable, public testing::WithParamInterface<ChangeCase> {};

TEST_P(StampOnAStaleTable, TheChangedEntryIsReportedAndWhatTookItsPlaceLeftAlone)
{
    const ChangedEntry changed(dir, GetParam().change);
    StampTime stamp;
    stamp.StampDateTime = Target;

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::FilesFailed);

    // A link in the file's place is named for what it is: no longer what was listed.
    const char* const told = GetParam().change == Change::ALinkOutside ? "142:b.txt" : "22:b.txt";
    EXPECT_EQ(window.Shown(), std::vector<std::string> { told });
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("c.txt"), Target);
    changed.ExpectLeftAlone();
}

INSTANTIATE_TEST_SUITE_P(Changes, StampOnAStaleTable, Changes, ChangeName);

class RestoreOnAStaleTable : public StaleStampTable, public testing::WithParamInterface<ChangeCase> {};

TEST_P(RestoreOnAStaleTable, TheChangedEntryIsReportedAndTheOthersRestored)
{
    ASSERT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::Written);
    StampTime stamp;
    stamp.StampDateTime = Target;
    ASSERT_EQ(StampSelected(stamp, window.context), StampOutcome::Stamped);
    const ChangedEntry changed(dir, GetParam().change);
    window.boxes.shown.clear();

    EXPECT_EQ(RestoreEntries(curDir, window.context), RestoreOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "51:b.txt" });
    EXPECT_EQ(WordsOf("a.txt"), Listed);
    EXPECT_EQ(WordsOf("c.txt"), Listed);
    changed.ExpectLeftAlone();
}

// A restore reads the directory afresh, so a link found there is a listed file like any other.
INSTANTIATE_TEST_SUITE_P(Changes, RestoreOnAStaleTable,
    testing::Values(ChangeCase { "Removed", Change::Removed },
        ChangeCase { "ReplacedByADirectory", Change::ADirectory }, ChangeCase { "ReplacedByAPipe", Change::APipe }),
    ChangeName);

// The listed directory itself is removed (its files first) before the commands run.
TEST_F(StaleStampTable, ARemovedDirectoryIsReportedByEveryCommand)
{
    fs::remove_all(dir.Path());
    StampTime stamp;
    stamp.StampDateTime = Target;

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::FilesFailed);
    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "22:a.txt", "22:b.txt", "22:c.txt" }));
    window.boxes.shown.clear();
    EXPECT_EQ(BackUpEntries(curDir, window.context), BackupOutcome::NotWritten);
    EXPECT_EQ(window.Shown().size(), 1u);
    EXPECT_FALSE(fs::exists(dir.Path()));

    // Gone, not empty.
    Catalogue catalogue(window.list, window.status, window.cursor);
    EXPECT_EQ(catalogue.ScanDirectory().error(), DosError::PathNotFound);
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_EQ(catalogue.LastScan.state, ScanState::Failed);
}

// --- copy and move ----------------------------------------------------------------------------

struct StaleCopyCase {
    const char* name;
    Change change;
    FileOpMode mode;
};

class CopyOnAStaleTable : public CopyRig, public testing::WithParamInterface<StaleCopyCase> {};

// Cancel ends the run at the changed source: a.txt is copied (a move renames it), nothing is
// deleted.
TEST_P(CopyOnAStaleTable, TheChangedSourceIsReportedAndNothingOfItCopiedOrDeleted)
{
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        Make(name, 10, name[0]);
    dir.MakeDirectory("out");
    Select({ "a.txt", "b.txt", "c.txt" });
    const ChangedEntry changed(dir, GetParam().change);
    boxes.answers = { MessageAnswer::Cancel };

    EXPECT_EQ(Run(GetParam().mode, { "out" }), FileOpOutcome::Cancelled);

    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].starts_with("80:d:\\work\\b.txt")) << Shown()[0];
    std::vector<std::string> copied;
    for (const auto& [path, entry] : CaptureTree(dir.HostPath("out")))
        copied.push_back(path);
    EXPECT_EQ(copied, std::vector<std::string> { "a.txt" });
    changed.ExpectLeftAlone();
    const bool moved = GetParam().mode == ModeMove;
    EXPECT_EQ(CaptureTree(dir.Path()).contains("a.txt"), !moved);
    EXPECT_EQ(CaptureTree(moved ? dir.HostPath("out") : dir.Path())["a.txt"], changed.Before("a.txt"));
}

INSTANTIATE_TEST_SUITE_P(Changes, CopyOnAStaleTable,
    testing::Values(StaleCopyCase { "CopyRemoved", Change::Removed, ModeCopy },
        StaleCopyCase { "CopyReplacedByADirectory", Change::ADirectory, ModeCopy },
        StaleCopyCase { "CopyReplacedByAPipe", Change::APipe, ModeCopy },
        StaleCopyCase { "MoveRemoved", Change::Removed, ModeMove },
        StaleCopyCase { "MoveReplacedByALinkOutside", Change::ALinkOutside, ModeMove }),
    ChangeName);

}
}
