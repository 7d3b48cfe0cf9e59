// The file under the caret opened with its program: the host file the line stands for, from the
// directory it was listed in; message 24 when its type has no program, 221 when it cannot be started.
#include "catalogue/Catalogue.h"
#include "catalogue/RunFile.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/Fakes.h"
#include "tests/support/FakeXdgUtils.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

class RunFileTest : public testing::Test {
protected:
    test::TempDirectory dir;
    test::FakeXdgUtils xdg;
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    test::FakeStrings strings;
    test::FakeMessageBoxes boxes;
    Messages messages { strings, boxes };
    Catalogue catalogue { list, status, cursor };

    // Scans and puts the caret on the line that begins with `shown`.
    void ScanWithCaretOn(const std::string& shown)
    {
        ASSERT_TRUE(catalogue.ScanDirectory().ok());
        for (size_t i = 0; i < list.lines.size(); ++i)
            if (list.lines[i].rfind(shown + " ", 0) == 0)
                list.caret = static_cast<int>(i);
        ASSERT_EQ(list.lines.at(static_cast<size_t>(list.caret)).rfind(shown + " ", 0), 0u);
    }
};

TEST_F(RunFileTest, TheLinesHostFileIsOpenedByItsWholePath)
{
    dir.MakeFile("Holiday Photo 2024.jpg", 10);
    dir.MakeFile("README.TXT", 10);
    ScanWithCaretOn("hcrv1i~l.jpg");
    RunFile(catalogue, messages);
    EXPECT_EQ(
        xdg.WaitForOpen(), (std::vector<test::FakeXdgUtils::Call> { { dir.HostPath("Holiday Photo 2024.jpg") } }));
    EXPECT_TRUE(boxes.shown.empty());
}

// The list still shows the directory it was read from until the next scan.
TEST_F(RunFileTest, AfterADirectoryChangeTheListedDirectorysFileIsOpened)
{
    dir.MakeFile("NOTES.TXT", 10);
    dir.MakeDirectory("sub");
    dir.MakeFile("sub/NOTES.TXT", 10);
    ScanWithCaretOn("notes.txt");
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("sub")).ok());
    RunFile(catalogue, messages);
    EXPECT_EQ(xdg.WaitForOpen(), (std::vector<test::FakeXdgUtils::Call> { { dir.HostPath("NOTES.TXT") } }));
}

TEST_F(RunFileTest, ATypeWithoutAProgramIsSaidWithTheListedName)
{
    xdg.Answer("application/x-zarvo", "");
    dir.MakeFile("PLAN.ZVS", 10);
    ScanWithCaretOn("plan.zvs");
    RunFile(catalogue, messages);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "24:plan.zvs");
    EXPECT_TRUE(xdg.Calls("xdg-open").empty());
}

TEST_F(RunFileTest, AnEmptyListOpensNothingAndSaysNothing)
{
    ASSERT_TRUE(catalogue.ScanDirectory().ok());
    RunFile(catalogue, messages);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(xdg.Calls("xdg-mime").empty());
    EXPECT_TRUE(xdg.Calls("xdg-open").empty());
}

struct NotStartedRow {
    const char* title;
    bool removeFile;
    bool failFiletype;
    bool removeOpener;
};

class RunFileNotStarted : public RunFileTest, public testing::WithParamInterface<NotStartedRow> {};

// Whatever keeps the program from starting, the double click does not pass in silence.
TEST_P(RunFileNotStarted, IsSaidWithTheListedName)
{
    const NotStartedRow& row = GetParam();
    if (row.failFiletype)
        xdg.FailFiletype();
    if (row.removeOpener)
        xdg.Remove("xdg-open");
    dir.MakeFile("NOTES.TXT", 10);
    ScanWithCaretOn("notes.txt");
    if (row.removeFile)
        std::filesystem::remove(dir.HostPath("NOTES.TXT"));
    RunFile(catalogue, messages);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "221:notes.txt");
    EXPECT_TRUE(xdg.Calls("xdg-open").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RunFileNotStarted,
    testing::Values(NotStartedRow { "FileGoneSinceTheScan", true, false, false },
        NotStartedRow { "TypeCannotBeTold", false, true, false },
        NotStartedRow { "OpenerCannotBeStarted", false, false, true }),
    [](const testing::TestParamInfo<NotStartedRow>& info) { return std::string(info.param.title); });

}
}
