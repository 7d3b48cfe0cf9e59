// The question on unsaved changes, and the main window's close check that ends with the
// defaults file.
#include "tests/support/SettingsRig.h"
#include "tests/support/HostFault.h"
#include "tests/support/ProgramRun.h"
#include <cerrno>
#include <filesystem>
#include <ostream>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

struct AnswerCase {
    const char* name;
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name when a
    // test fails; without it the struct would be shown as raw bytes.
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
    MessageAnswer answer;
    Proceed proceed;
    bool saved;
};

class SettingsAskChanges : public SettingsRig, public testing::WithParamInterface<AnswerCase> {};

// Each row starts from the same loaded file, typed fields and changed flag, so only the queued
// answer differs. Yes and No both return GoOn; what tells them apart is the file and the flag
// afterwards.
TEST_P(SettingsAskChanges, AnswerDecidesWhetherTheFileIsSavedFirst)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    TypeFields({ "7", "4", "2001", "9", "9", "9" });
    settings.MarkChanged();
    boxes.answers = { GetParam().answer };

    EXPECT_EQ(settings.AskSaveChanges(), GetParam().proceed);

    // The checks below index shown[0], so the test has to stop here if no box came up.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, messages.AskText(33, 34, "work.zvs"));
    EXPECT_EQ(boxes.shown[0].style.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes.shown[0].style.icon, MessageIcon::Question);
    // The s suffix keeps the literal's full length; as a plain char pointer the search text would
    // end at the embedded NUL, right after the date.
    const bool rewritten = ReadHostFile(path).find("\r\n7-4-2001\0"
                                                   "9:9:9\r\n"s)
        != std::string::npos;
    EXPECT_EQ(rewritten, GetParam().saved);
    // Compares the whole file too: a No or Cancel that altered other bytes would fail here even
    // though the typed date is absent.
    EXPECT_EQ(ReadHostFile(path) == ExampleFile(path), !GetParam().saved);
    EXPECT_EQ(settings.SettingsChanged, GetParam().saved ? 0 : 1);
}

// The row's name ends the test's name, as in
// Table/SettingsAskChanges.AnswerDecidesWhetherTheFileIsSavedFirst/NoGoesOn, so it must be unique
// in the table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SettingsAskChanges,
    testing::Values(AnswerCase { "YesSavesFirst", MessageAnswer::Yes, Proceed::GoOn, true },
        AnswerCase { "NoGoesOn", MessageAnswer::No, Proceed::GoOn, false },
        AnswerCase { "CancelStops", MessageAnswer::Cancel, Proceed::Stop, false }),
    [](const auto& info) { return std::string(info.param.name); });

using SettingsAsk = SettingsRig;

TEST_F(SettingsAsk, ChangesWithoutACurrentFileAreNotAskedAbout)
{
    settings.SettingsChanged = 1;
    EXPECT_EQ(settings.AskSaveChanges(), Proceed::GoOn);
    EXPECT_TRUE(boxes.shown.empty());
}

// The reverse of the test above: here there is a current file but the flag is 0. Neither a file
// nor a change is enough alone to bring up the question.
TEST_F(SettingsAsk, AnUnchangedCurrentFileIsNotAskedAbout)
{
    Load(MakeExample("work.zvs"));
    settings.SettingsChanged = 0;
    EXPECT_EQ(settings.AskSaveChanges(), Proceed::GoOn);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsAsk, LoadAfterAChangeAsksAndYesSavesToTheLoadedFileFirst)
{
    auto first = MakeExample("first.zvs");
    auto second = MakeExample("second.zvs");
    Load(first);
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();
    boxes.answers = { MessageAnswer::Yes };

    Load(second);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { messages.AskText(33, 34, "first.zvs") });
    // The NUL and the time stand in separate literals because \03 within one literal is a single
    // octal escape, which would swallow the 3 of 3:4:5.
    EXPECT_NE(ReadHostFile(first).find("1-2-1999\0"
                                       "3:4:5"s),
        std::string::npos);
    EXPECT_EQ(settings.SettingsPath, second);
    EXPECT_EQ(window.caption.titles.back().first, "second.zvs");
}

TEST_F(SettingsAsk, YesToAFailedSaveStopsTheCommand)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    settings.MarkChanged();
    boxes.answers = { MessageAnswer::Yes };
    // Set after Load, so that the failing open belongs to the save and not to the setup.
    FailHostCalls({ CallBit(HostCall::Open), EACCES });

    settings.LoadSettings();
    EXPECT_EQ(EndHostFault(), 1u);

    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { messages.AskText(33, 34, "work.zvs"), "35:" + path }));
    EXPECT_EQ(window.dialogs.requests.size(), 1u); // the load dialog never opened
    EXPECT_EQ(settings.SettingsFileName, path);
}

struct CloseCase {
    const char* name;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
    MessageAnswer answer;
    Proceed proceed;
    bool defaultsWritten;
};

class SettingsClose : public SettingsRig, public testing::WithParamInterface<CloseCase> {};

// After No the changes stay unsaved, yet closing goes on and the defaults file is written; Cancel
// returns Stop and leaves no defaults file behind.
TEST_P(SettingsClose, AnswerDecidesWhetherTheDefaultsFileIsWritten)
{
    Load(MakeExample("work.zvs"));
    settings.MarkChanged();
    boxes.answers = { GetParam().answer };

    EXPECT_EQ(settings.CanClose(), GetParam().proceed);

    EXPECT_EQ(std::filesystem::exists(DefaultsPath()), GetParam().defaultsWritten);
    EXPECT_EQ(settings.SettingsChanged, 1); // the defaults file is not the settings file
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsClose,
    testing::Values(CloseCase { "No", MessageAnswer::No, Proceed::GoOn, true },
        CloseCase { "CancelKeepsRunning", MessageAnswer::Cancel, Proceed::Stop, false }),
    [](const auto& info) { return std::string(info.param.name); });

using SettingsCloseCheck = SettingsRig;

TEST_F(SettingsCloseCheck, WritesTheDefaultsFileFromTheFieldsAndButtons)
{
    TypeFields({ "3", "15", "1996", "2", "30", "00" });
    window.controls.useSettings = true;
    window.controls.useSystemTime = false;
    stamp.UseSettings = 0; // the buttons count, not the values last loaded
    stamp.UseSystemTime = 1;
    stamp.StampPM = 1;
    catalogue.PatternList = "*.exe;*.com";

    EXPECT_EQ(settings.CanClose(), Proceed::GoOn);

    // The fourth line shows where the modes come from: its last flag is 0 as useSystemTime is
    // false, where the stamp's own value would give 1. The typed second "00" is written as the
    // number 0.
    const auto expected = "ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "Zarvo\0"
                          "2.02\r\n"
                          "1\0"
                          "0\0"
                          "0\0"
                          "0\0"
                          "0\r\n"
                          "3-15-1996\0"
                          "2:30:0\r\n"
                          "1\0"
                          "1\0"
                          "0\0"
                          "*.exe;*.com\r\n"
                          "Do Not Change These Settings!\r\n"s;
    EXPECT_EQ(ReadHostFile(DefaultsPath()), expected);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window.cursor.waiting);
}

// A failed save of the settings file stops the command that asked; a failed write of the defaults
// file is only reported, and CanClose still returns GoOn.
TEST_F(SettingsCloseCheck, FailedDefaultsWriteIsReportedAndClosingGoesOn)
{
    FailHostCalls({ CallBit(HostCall::Open), ENOSPC });
    EXPECT_EQ(settings.CanClose(), Proceed::GoOn);
    EXPECT_EQ(EndHostFault(), 1u);
    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + DefaultsPath() });
}

}
}
