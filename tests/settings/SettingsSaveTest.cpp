// File > Save and File > Save As: the bytes written, the file made current, and writes that fail
// or are refused.
#include "tests/support/SettingsRig.h"
#include "tests/support/HostFault.h"
#include "tests/support/ProgramRun.h"
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

using SettingsSave = SettingsRig;

TEST_F(SettingsSave, SavedFileEndsWithItsOwnFullPath)
{
    TypeFields({ "3", "15", "1996", "2", "30", "0" });
    stamp.StampPM = 1;
    catalogue.PatternList = "*.exe;*.com";
    catalogue.Sort = { 0, 1, 0, 1 };
    catalogue.ViewAllFiles = 1;
    auto path = dir.HostPath("work.zvs");
    window.dialogs.answers.push_back(path);

    EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Saved);

    EXPECT_EQ(ReadHostFile(path),
        "ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "Zarvo\0"
        "2.02\r\n"
        "0\0"
        "1\0"
        "0\0"
        "1\0"
        "1\r\n"
        "3-15-1996\0"
        "2:30:0\r\n"
        "1\0"
        "1\0"
        "0\0"
        "*.exe;*.com\r\n"s
            + path + "\r\n");
}

TEST_F(SettingsSave, WithoutACurrentFileRunsSaveAs)
{
    auto path = dir.HostPath("new.zvs");
    window.dialogs.answers.push_back(path);
    settings.MarkChanged();

    EXPECT_EQ(settings.SaveSettings(), SaveResult::Saved);

    ASSERT_EQ(window.dialogs.requests.size(), 1u);
    EXPECT_EQ(window.dialogs.requests[0].kind, FileDialogKind::Save);
    EXPECT_EQ(window.dialogs.requests[0].title, "Save Settings As");
    EXPECT_EQ(window.dialogs.requests[0].filter, "Zarvo Files (*.zvs)");
    EXPECT_EQ(window.dialogs.requests[0].defaultSuffix, "zvs");
    EXPECT_TRUE(ReadHostFile(path).ends_with("\r\n" + path + "\r\n"));
    EXPECT_EQ(settings.SettingsFileName, path);
    EXPECT_EQ(settings.SettingsPath, path);
    EXPECT_EQ(settings.SettingsChanged, 0);
    EXPECT_EQ((window.caption.titles), (std::vector<std::pair<std::string, int>> { { "new.zvs", 0 } }));
}

TEST_F(SettingsSave, CancelledSaveAsWithoutACurrentFileLeavesNoneCurrent)
{
    settings.MarkChanged();
    EXPECT_EQ(settings.SaveSettings(), SaveResult::Cancelled);
    EXPECT_TRUE(settings.SettingsFileName.empty());
    EXPECT_TRUE(settings.SettingsPath.empty());
    EXPECT_TRUE(window.caption.titles.empty());
    EXPECT_EQ(settings.SettingsChanged, 1);
    // A later Save asks for a name again.
    EXPECT_EQ(settings.SaveSettings(), SaveResult::Cancelled);
    EXPECT_EQ(window.dialogs.requests.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(SettingsSave, CancelledSaveAsKeepsTheCurrentFile)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Cancelled);
    EXPECT_EQ(settings.SettingsFileName, path);
    // Save now writes the current file without a dialog.
    EXPECT_EQ(settings.SaveSettings(), SaveResult::Saved);
    EXPECT_EQ(window.dialogs.requests.size(), 2u);
}

TEST_F(SettingsSave, FailedWriteIsReportedAndKeepsTheOldFile)
{
    auto path = MakeExample("work.zvs");
    const auto old = ReadHostFile(path);
    Load(path);
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();
    FailHostCalls({ CallBit(HostCall::Open), ENOSPC });

    EXPECT_EQ(settings.SaveSettings(), SaveResult::Failed);
    EXPECT_EQ(EndHostFault(), 1u);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + path });
    EXPECT_EQ(ReadHostFile(path), old);
    EXPECT_EQ(settings.SettingsChanged, 1);
    EXPECT_FALSE(window.cursor.waiting);
}

// A settings file that is a link or read-only is left as it is: message 36, the changes unsaved.
TEST_F(SettingsSave, LinkOrReadOnlyFileIsRefusedAndLeftAsItIs)
{
    auto real = MakeExample("real.zvs");
    const auto old = ReadHostFile(real);
    auto link = dir.HostPath("link.zvs");
    std::filesystem::create_symlink(real, link);
    auto readOnly = MakeExample("kept.zvs");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    window.dialogs.answers = { link, readOnly };
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();

    EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Failed);
    EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Failed);

    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "36:" + link, "36:" + readOnly }));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadHostFile(real), old);
    EXPECT_EQ(ReadHostFile(readOnly), ExampleFile(readOnly));
    EXPECT_EQ(settings.SettingsChanged, 1);
}

TEST_F(SettingsSave, PathsLongerThan79CharactersAreKeptWhole)
{
    const std::string deep = "a-directory-name-of-sixty-characters-for-the-settings-files-";
    dir.MakeDirectory(deep);
    const std::string title = "a settings file with a title longer than thirty.zvs";
    auto path = dir.HostPath(deep + "/" + title);
    ASSERT_GT(path.size(), 120u);
    window.dialogs.answers.push_back(path);
    ASSERT_EQ(settings.SaveSettingsAs(), SaveResult::Saved);
    EXPECT_TRUE(ReadHostFile(path).ends_with("\r\n" + path + "\r\n"));
    EXPECT_EQ(window.caption.titles.back().first, title);

    // A refused file names its whole title.
    auto refused = dir.HostPath(deep + "/" + "another file with a long title, not settings.zvs");
    Put(refused, "text\r\n");
    window.dialogs.answers = { refused, path };
    settings.LoadSettings();
    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:another file with a long title, not settings.zvs" });
    EXPECT_EQ(settings.SettingsPath, path);
}

}
}
