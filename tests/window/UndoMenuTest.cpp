// Entries > Undo Last Change in the window, offscreen, with a scripted preview.
#include "WindowTestSupport.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/ExactTimeText.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/ZoneGuard.h"
#include "window/SystemColours.h"
#include "window/TDrawLB.h"
#include "window/ZarvoFrame.h"
#include "window/ZarvoMain.h"
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo {
namespace {

// Runs Undo Last Change through a real frame and real files. The fixture maps d: to a temporary
// directory, gives two files a known modification time and stamps them through the window's own
// controls. The test then changes one file again and triggers the undo twice, cancelling the first
// preview and applying the second. The recorded rows show what was offered, and the times read
// back from disk show what was done.
constexpr timespec Before { 1'700'000'123, 456'789'012 };
constexpr timespec Later { 1'710'000'000, 987'654'321 };

// Keeps what it was shown and answers with the scripted answers in turn.
class ScriptedPreview final : public ChangePreview {
public:
    std::deque<PreviewAnswer> answers;
    std::vector<std::string> titles;
    std::vector<std::vector<PreviewRow>> shown;
    PreviewAnswer Confirm(const std::string& title, const std::vector<PreviewRow>& rows) override
    {
        titles.push_back(title);
        shown.push_back(rows);
        // With no answer left the preview cancels, so one that the test did not script confirms
        // nothing.
        const PreviewAnswer answer = answers.empty() ? PreviewAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
};

class ScriptedDialogs final : public SettingsDialogs {
public:
    std::optional<std::string> RunFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

timespec ModifiedOf(const std::string& path)
{
    struct stat st {};
    // A function that returns a value cannot use ASSERT; after a failure the zeroed time is
    // returned.
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

void SetModified(const std::string& path, timespec moment)
{
    // The first entry is the access time, which stays as it is; the second is the modification
    // time.
    const timespec times[2] = { { 0, UTIME_OMIT }, moment };
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Nanoseconds count too, so a revert that restored only whole seconds would fail.
bool SameTime(timespec a, timespec b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

class UndoMenuTest : public testing::Test {
protected:
    test::ZoneGuard zone { std::getenv("TZ") ? std::getenv("TZ") : "UTC" };
    test::TempDirectory dir;
    test::FakeMessageBoxes boxes;
    ScriptedDialogs dialogs;
    test::FakeClock clock;
    test::FakeInputDialog input;
    ScriptedPreview preview;
    SystemColours colours = ReadSystemColours(QApplication::palette());
    ZarvoMain* main = nullptr;
    // Declared last and so destroyed first, while the fakes handed to ZarvoMain still exist.
    std::unique_ptr<ZarvoFrame> frame;

    void SetUp() override
    {
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        std::filesystem::create_directories(devices);
        std::filesystem::create_directory_symlink(dir.Path(), devices + "/d:");
        ASSERT_TRUE(InitialiseDrives().ok());
        for (const char* name : { "ONE.TXT", "TWO.TXT" }) {
            dir.MakeFile(name, 10);
            // Set after the file is made, because writing it sets a time of its own.
            SetModified(dir.HostPath(name), Before);
        }
        main = new ZarvoMain(test::BuiltModule(), colours, { boxes, dialogs, clock, input, &preview });
        frame = std::make_unique<ZarvoFrame>(test::BuiltModule(), ZARVO_HELP, main);
        main->SetupWindow(*frame);
        frame->show();
    }

    // 3-15-2001 10:30:00 AM from the fields, on every listed file.
    void StampEveryFile()
    {
        qobject_cast<QRadioButton*>(main->Control(137))->click();
        for (const auto& [id, text] :
            { std::pair { 125, "3" }, { 126, "15" }, { 127, "2001" }, { 128, "10" }, { 129, "30" }, { 130, "0" } })
            qobject_cast<QLineEdit*>(main->Control(id))->setText(text);
        // Selecting before both files are listed would leave one unstamped.
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return main->FileList().LineCount() == 2; }, 3000));
        main->FileList().SelectAllItems(SelectionChange::SelectEverything);
        main->Stamp();
        // Boxes from the stamping are dropped, so that the test's final check sees only those of
        // the undo.
        boxes.shown.clear();
    }
};

TEST_F(UndoMenuTest, UndoLastChangePreviewsTheRevertAndRevertsOnlyWhenConfirmed)
{
    StampEveryFile();
    const timespec stamped = ModifiedOf(dir.HostPath("ONE.TXT"));
    // Without a changed time the later checks could not tell a revert from doing nothing.
    ASSERT_FALSE(SameTime(stamped, Before));
    // This time differs from the stamped one, which is how the undo can tell that the file changed
    // after the run.
    SetModified(dir.HostPath("TWO.TXT"), Later); // saved again since

    QAction* undo = frame->Action(1030);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text().toStdString(), "&Undo Last Change");
    preview.answers = { PreviewAnswer::Cancel };
    undo->trigger();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !preview.shown.empty(); }));
    EXPECT_EQ(preview.titles[0], "Undo Last Change");
    // A reference into the preview's record: the next Confirm appends to that vector and may move
    // its elements, so rows must not be used after the second trigger.
    const std::vector<PreviewRow>& rows = preview.shown[0];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "ONE.TXT");
    EXPECT_EQ(rows[0].before, ExactLocalTimeText(stamped));
    EXPECT_EQ(rows[0].after, ExactLocalTimeText(Before));
    EXPECT_EQ(rows[0].note, "");
    EXPECT_EQ(rows[1].name, "TWO.TXT");
    EXPECT_EQ(rows[1].before, ExactLocalTimeText(Later));
    // An empty new time together with a note marks a file that the undo leaves alone.
    EXPECT_EQ(rows[1].after, "");
    EXPECT_EQ(rows[1].note, "TWO.TXT was changed again since that run; it keeps the later change.");
    EXPECT_TRUE(SameTime(ModifiedOf(dir.HostPath("ONE.TXT")), stamped)); // cancelled: nothing changed

    preview.answers = { PreviewAnswer::Apply };
    undo->trigger();
    // The record is not cleared between the runs, so the second preview brings the count to 2.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return preview.shown.size() == 2; }));
    EXPECT_TRUE(SameTime(ModifiedOf(dir.HostPath("ONE.TXT")), Before));
    EXPECT_TRUE(SameTime(ModifiedOf(dir.HostPath("TWO.TXT")), Later));
    EXPECT_TRUE(boxes.shown.empty()); // the preview named what keeps its change
}

}
}
