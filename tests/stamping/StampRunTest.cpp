#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "platform/dos/DosFileOps.h"
#include "stamping/StampRun.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/ZoneGuard.h"
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

const DosDateTime Old = Words(1990, 1, 2, 3, 4, 6);
const DosDateTime Target = Words(1996, 3, 15, 14, 30, 0);

class StampRunTest : public ::testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;
    StampTime stamp;

    void SetUp() override { stamp.StampDateTime = Target; }

    void MakeFiles(const std::vector<std::string>& names)
    {
        for (const auto& name : names)
            dir.MakeFile(name, 10, Old);
        window.List(names);
    }
};

TEST_F(StampRunTest, StampsTheSelectedFilesOnly)
{
    MakeFiles({ "a.txt", "b.txt", "c.txt" });
    window.list.selected = { 0, 2 };
    window.list.caret = 2;

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::Stamped);

    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("b.txt"), Old);
    EXPECT_EQ(WordsOf("c.txt"), Target);
    EXPECT_TRUE(window.Shown().empty());
    EXPECT_EQ(window.status.totalsHistory, std::vector<std::string> { "Stamping..." });
    EXPECT_EQ(window.cursor.waits, 1);
    EXPECT_EQ(window.refresh.requests, 1);
    EXPECT_EQ(window.list.caret, 2);
}

TEST_F(StampRunTest, NothingSelectedDoesNothingVisible)
{
    MakeFiles({ "a.txt" });

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::Stamped);

    EXPECT_EQ(WordsOf("a.txt"), Old);
    EXPECT_TRUE(window.status.totalsHistory.empty());
    EXPECT_EQ(window.cursor.waits, 0);
    EXPECT_EQ(window.refresh.requests, 0);
}

TEST_F(StampRunTest, MissingFileIsReportedByItsListedNameAndTheOthersAreStamped)
{
    MakeFiles({ "a.txt", "b.txt", "c.txt" });
    window.list.selected = { 0, 1, 2 };
    ASSERT_TRUE(DeleteFile("b.txt").ok());

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "22:b.txt" });
    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(WordsOf("c.txt"), Target);
    EXPECT_EQ(window.refresh.requests, 1);
}

TEST_F(StampRunTest, FileListedTwiceIsStampedTwiceAlike)
{
    MakeFiles({ "a.txt", "a.txt" });
    window.list.selected = { 0, 1 };

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::Stamped);

    EXPECT_TRUE(window.Shown().empty());
    EXPECT_EQ(WordsOf("a.txt"), Target);
}

TEST_F(StampRunTest, ReadOnlyFileIsStamped)
{
    dir.MakeFile("locked.txt", 10, Old, AttrReadOnly);
    window.List({ "locked.txt" });
    window.list.selected = { 0 };

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::Stamped);

    EXPECT_TRUE(window.Shown().empty());
    EXPECT_EQ(WordsOf("locked.txt"), Target);
}

TEST_F(StampRunTest, FileWhoseTimeCannotBeSetIsReported)
{
    MakeFiles({ "a.txt", "b.txt" });
    window.list.selected = { 0, 1 };
    FailHostCalls({ CallBit(HostCall::UtimensAt), EPERM }); // not the owner

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "22:a.txt" });
    EXPECT_EQ(WordsOf("a.txt"), Old);
    EXPECT_EQ(WordsOf("b.txt"), Target);
}

// Local time in Berlin jumped from 02:00 to 03:00 on 31 March 1996: 02:30 never happened there.
TEST_F(StampRunTest, LocalTimeThatNeverHappenedIsReported)
{
    ZoneGuard berlin("Europe/Berlin");
    MakeFiles({ "a.txt" });
    window.list.selected = { 0 };
    stamp.StampDateTime = Words(1996, 3, 31, 2, 30, 0);

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::FilesFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "22:a.txt" });
    EXPECT_EQ(WordsOf("a.txt"), Old);
}

// Berlin put its clocks from 02:00 to 03:00 on 29 March 2026: the stamp is refused once, in the
// words the fields hold, before any file is touched.
TEST_F(StampRunTest, SkippedLocalTimeIsRefusedOnceAndStampsNothing)
{
    ZoneGuard berlin("Europe/Berlin");
    MakeFiles({ "a.txt", "b.txt" });
    window.list.selected = { 0, 1 };
    window.controls.text = { { StampField::Month, "3" }, { StampField::Day, "29" }, { StampField::Year, "2026" },
        { StampField::Hour, "2" }, { StampField::Minute, "30" }, { StampField::Second, "00" } };
    stamp.StampPM = 0;

    EXPECT_EQ(StampCommand(stamp, window.controls, window.clock, window.context), StampOutcome::TimeRefused);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "25:3-29-2026 2:30:00 AM" });
    EXPECT_EQ(WordsOf("a.txt"), Old);
    EXPECT_EQ(WordsOf("b.txt"), Old);
    EXPECT_EQ(window.refresh.requests, 0);
}

// The list of a scan that failed is not the directory: nothing in it is stamped.
TEST_F(StampRunTest, ListOfAFailedScanIsNotStamped)
{
    MakeFiles({ "a.txt" });
    window.list.selected = { 0 };
    window.scan.state = ScanState::Failed;
    window.scan.directory = "C:\\WORK";

    EXPECT_EQ(StampSelected(stamp, window.context), StampOutcome::ScanFailed);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "26:C:\\WORK" });
    EXPECT_EQ(WordsOf("a.txt"), Old);
}

TEST_F(StampRunTest, SystemTimeIsStampedAndTheAmPmChoiceKept)
{
    MakeFiles({ "a.txt" });
    window.list.selected = { 0 };
    window.controls.useSettings = false;
    window.controls.useSystemTime = true;
    window.clock.now = { 1996, 7, 4, 23, 45, 31, 50 };
    stamp.StampPM = 0;

    EXPECT_EQ(StampCommand(stamp, window.controls, window.clock, window.context), StampOutcome::Stamped);

    EXPECT_EQ(WordsOf("a.txt"), (DosDateTime { (23 << 11) | (45 << 5) | 15, (16 << 9) | (7 << 5) | 4 }));
    EXPECT_EQ(stamp.StampPM, 0);
    EXPECT_EQ(stamp.StampHour, 11);
    EXPECT_EQ(stamp.UseSystemTime, 1);
}

TEST_F(StampRunTest, FieldsAreReadWhenUseSettingsIsChecked)
{
    MakeFiles({ "a.txt" });
    window.list.selected = { 0 };
    window.controls.text = { { StampField::Month, "03" }, { StampField::Day, "15" }, { StampField::Year, "1996" },
        { StampField::Hour, "02" }, { StampField::Minute, "30" }, { StampField::Second, "00" } };
    stamp.StampPM = 1;

    EXPECT_EQ(StampCommand(stamp, window.controls, window.clock, window.context), StampOutcome::Stamped);

    EXPECT_EQ(WordsOf("a.txt"), Target);
    EXPECT_EQ(stamp.StampPM, 1);
}

// The fields are checked before the selection is looked at, so an empty month is reported even
// with nothing selected, and a refused check stamps nothing.
TEST_F(StampRunTest, RefusedFieldStampsNothing)
{
    MakeFiles({ "a.txt" });
    window.controls.text = { { StampField::Day, "15" }, { StampField::Year, "1996" }, { StampField::Hour, "02" } };
    for (auto selection : { std::vector<int> {}, std::vector<int> { 0 } }) {
        SCOPED_TRACE(selection.size());
        window.boxes.shown.clear();
        window.controls.undone.clear();
        window.list.selected = selection;

        EXPECT_EQ(StampCommand(stamp, window.controls, window.clock, window.context), StampOutcome::FieldRefused);

        EXPECT_EQ(window.Shown(), std::vector<std::string> { "16:0" });
        EXPECT_EQ(window.controls.undone, std::vector<StampField> { StampField::Month });
        EXPECT_EQ(WordsOf("a.txt"), Old);
        EXPECT_EQ(window.refresh.requests, 0);
    }
}

}
}
