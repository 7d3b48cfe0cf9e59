// File > Load and File > Revert: which files are applied, which refused, and what stays current.
#include "tests/support/SettingsRig.h"
#include "tests/support/ProgramRun.h"
#include <filesystem>
#include <ostream>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

using SettingsLoad = SettingsRig;

TEST_F(SettingsLoad, AppliesTheFileAndMakesItCurrent)
{
    auto path = MakeExample("work.zvs");
    settings.SettingsChanged = 1;

    Load(path);

    ASSERT_EQ(window.dialogs.requests.size(), 1u);
    EXPECT_EQ(window.dialogs.requests[0].kind, FileDialogKind::Open);
    EXPECT_EQ(window.dialogs.requests[0].title, "Load Settings");
    EXPECT_EQ(window.dialogs.requests[0].filter, "Zarvo Files (*.zvs)");
    EXPECT_EQ(window.dialogs.requests[0].defaultSuffix, "zvs");
    EXPECT_TRUE(boxes.shown.empty()); // no file was current, so no question
    EXPECT_EQ(State(), ExampleState);
    EXPECT_EQ(settings.SettingsFileName, path);
    EXPECT_EQ(settings.SettingsPath, path);
    EXPECT_EQ(settings.SettingsChanged, 0);
    EXPECT_EQ((window.caption.titles), (std::vector<std::pair<std::string, int>> { { "work.zvs", 0 } }));
    EXPECT_EQ(window.controls.FieldText(StampField::Month), "03");
    EXPECT_EQ(window.patternField.text, "*.exe;*.com");
    EXPECT_EQ(window.refresh.requests, 1);
}

TEST_F(SettingsLoad, FileWithLfLineEndsIsRead)
{
    auto path = dir.HostPath("unix.zvs");
    auto text = ExampleFile(path);
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    ASSERT_EQ(text.find('\r'), std::string::npos);
    Put(path, text);

    Load(path);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(State(), ExampleState);
}

// Showing the fields makes the window mark the settings changed; the load clears the flag
// after that.
TEST_F(SettingsLoad, LeavesNothingChangedThoughShowingMarksChanges)
{
    class MarkingControls final : public StampControls {
    public:
        MarkingControls(StampControls& inner, SettingsFiles*& owner)
            : m_inner(inner)
            , m_owner(owner)
        {
        }
        std::string FieldText(StampField field) const override { return m_inner.FieldText(field); }
        void SetFieldText(StampField field, std::string_view text) override
        {
            m_inner.SetFieldText(field, text);
            m_owner->MarkChanged();
        }
        void UndoAndFocus(StampField field) override { m_inner.UndoAndFocus(field); }
        bool IsChecked(StampRadio radio) const override { return m_inner.IsChecked(radio); }
        void SetChecked(StampRadio radio, bool checked) override { m_inner.SetChecked(radio, checked); }
        void RedrawClockButton() override { m_inner.RedrawClockButton(); }

    private:
        StampControls& m_inner;
        SettingsFiles*& m_owner;
    };
    SettingsFiles* owner = nullptr;
    MarkingControls marking { window.controls, owner };
    SettingsWindow parts = window.Parts();
    SettingsFiles marked { catalogue, stamp, clock, messages,
        { marking, parts.patternField, parts.caption, parts.dialogs, parts.cursor, parts.refresh } };
    owner = &marked;

    window.dialogs.answers.push_back(MakeExample("work.zvs"));
    marked.LoadSettings();

    EXPECT_EQ(window.controls.FieldText(StampField::Year), "1996");
    EXPECT_EQ(marked.SettingsChanged, 0);
}

// Five lines with a value that cannot be read: the values before it are used, it and the later
// ones stay, the pattern list is emptied, and the file is loaded.
TEST_F(SettingsLoad, UnreadableValueKeepsTheRestAndTheFileIsStillLoaded)
{
    auto path = dir.HostPath("edited.zvs");
    Put(path,
        "ZVS\0"
        "Zarvo\0"
        "2.02\r\n"
        "0\0"
        "1\0"
        "0\0"
        "1\0"
        "1\r\n"
        "3-15-19x\0"
        "2:30:0\r\n"
        "1\0"
        "1\0"
        "0\0"
        "*.exe\r\n"
        "edited.zvs\r\n"s);
    stamp = { 7, 4, 2001, 9, 9, 9, 0, 0, 1, {} };
    catalogue.PatternList = "*.old";
    settings.SettingsChanged = 1;

    Load(path);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(State(), "sort 0101 all 1 | 3-15-19 9:9:9 pm 0 | settings 0 clock 1 | ");
    EXPECT_EQ(window.patternField.text, "");
    EXPECT_EQ(settings.SettingsPath, path);
    EXPECT_EQ(settings.SettingsChanged, 0);
}

// A file cut short lacks a line: refused with message 32 like any file that is not a settings
// file, and nothing of it applied.
struct CutFile {
    const char* name;
    friend void PrintTo(const CutFile& c, std::ostream* out) { *out << c.name; }
    std::string bytes;
};

class SettingsLoadCut : public SettingsRig, public testing::WithParamInterface<CutFile> {};

TEST_P(SettingsLoadCut, IsRefusedAndNothingOfItApplied)
{
    auto cut = dir.HostPath("cut.zvs");
    Put(cut, GetParam().bytes);
    stamp = { 7, 4, 2001, 9, 9, 9, 0, 0, 1, {} };
    catalogue.PatternList = "*.old";
    catalogue.Sort = { 1, 0, 0, 0 };
    catalogue.ViewAllFiles = 0;

    Load(cut); // then Cancel

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:cut.zvs" });
    EXPECT_EQ(State(), "sort 1000 all 0 | 7-4-2001 9:9:9 pm 0 | settings 0 clock 1 | *.old");
    EXPECT_TRUE(settings.SettingsPath.empty());
    EXPECT_EQ(window.dialogs.requests.size(), 2u);
}

const std::string Header = "ZVS\0"
                           "Zarvo\0"
                           "2.02\r\n"s;
const std::string Line2 = "0\0"
                          "1\0"
                          "0\0"
                          "1\0"
                          "1\r\n"s;
const std::string Line3 = "3-15-1996\0"
                          "2:30:0\r\n"s;
const std::string Line4 = "1\0"
                          "1\0"
                          "0\0"
                          "*.exe;*.com\r\n"s;

INSTANTIATE_TEST_SUITE_P(Table, SettingsLoadCut,
    testing::Values(CutFile { "InsideLine3", Header + Line2 + "3-15-19" },
        CutFile { "AfterLine3", Header + Line2 + Line3 },
        CutFile { "InsideLine4",
            Header + Line2 + Line3
                + "1\0"
                  "1"s },
        CutFile { "AfterLine4", Header + Line2 + Line3 + Line4 }),
    [](const auto& info) { return std::string(info.param.name); });

// A file far larger than a settings file, or a pipe, is refused at once (message 32) without
// being read to its end.
TEST_F(SettingsLoad, HugeFileOrPipeIsRefused)
{
    auto huge = dir.HostPath("huge.zvs");
    Put(huge, ExampleFile(huge));
    ASSERT_EQ(truncate(huge.c_str(), 2LL << 30), 0);
    auto pipe = dir.HostPath("pipe.zvs");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    auto good = MakeExample("good.zvs");
    window.dialogs.answers = { huge, pipe, good };

    settings.LoadSettings();

    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "32:huge.zvs", "32:pipe.zvs" }));
    EXPECT_EQ(settings.SettingsPath, good);
}

TEST_F(SettingsLoad, StampPmOtherThanZeroOrOneIsKeptAsRead)
{
    auto path = dir.HostPath("pm.zvs");
    Put(path,
        "ZVS\0"
        "Zarvo\0"
        "2.02\r\n"
        "1\0"
        "0\0"
        "0\0"
        "0\0"
        "0\r\n"
        "3-15-1996\0"
        "2:30:0\r\n"
        "7\0"
        "1\0"
        "0\0"
        "*.*\r\n"
        "pm.zvs\r\n"s);
    Load(path);
    EXPECT_EQ(stamp.StampPM, 7);
    EXPECT_EQ(window.controls.clockRedraws, 1);
}

// A chosen file without the tag: message 32 with its title, then Load again.
TEST_F(SettingsLoad, RejectedFileStartsTheLoadOver)
{
    auto good = MakeExample("good.zvs");
    auto bad = dir.HostPath("lower.zvs");
    Put(bad,
        "zvs\0"
        "Zarvo\0"
        "2.02\r\n"s);
    window.dialogs.answers = { bad, dir.HostPath("missing.zvs"), good };

    settings.LoadSettings();

    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "32:lower.zvs", "32:missing.zvs" }));
    ASSERT_EQ(window.dialogs.requests.size(), 3u);
    EXPECT_EQ(window.dialogs.requests[2].title, "Load Settings");
    EXPECT_EQ(State(), ExampleState);
    EXPECT_EQ(settings.SettingsPath, good);
    EXPECT_EQ((window.caption.titles), (std::vector<std::pair<std::string, int>> { { "good.zvs", 0 } }));
}

TEST_F(SettingsLoad, CancelAfterARejectedFileKeepsThePreviousFileCurrent)
{
    auto good = MakeExample("good.zvs");
    Load(good);
    auto bad = dir.HostPath("notes.zvs");
    Put(bad, "plain text\r\n");
    window.dialogs.answers = { bad }; // then Cancel

    settings.LoadSettings();

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:notes.zvs" });
    EXPECT_EQ(window.dialogs.requests.size(), 3u);
    EXPECT_EQ(settings.SettingsFileName, good);
    EXPECT_EQ(ReadHostFile(bad), "plain text\r\n");
}

// A refused file never becomes current: while the Load starts over, the question on changes
// names the file last loaded, and Yes saves there, never into the refused file.
struct AfterRefusal {
    const char* name;
    friend void PrintTo(const AfterRefusal& c, std::ostream* out) { *out << c.name; }
    MessageAnswer second;
    bool savedToGood;
};

class SettingsLoadAfterRefusal : public SettingsRig, public testing::WithParamInterface<AfterRefusal> {};

TEST_P(SettingsLoadAfterRefusal, QuestionNamesThePreviousFileAndNothingIsWrittenToTheRefused)
{
    auto good = MakeExample("good.zvs");
    Load(good);
    const std::string goodBefore = ReadHostFile(good);
    window.controls.SetFieldText(StampField::Year, "2001");
    settings.MarkChanged();
    auto bad = dir.HostPath("notes.txt");
    Put(bad, "plain text\r\n");
    window.dialogs.answers = { bad }; // then Cancel, should a dialog follow
    boxes.answers = { MessageAnswer::No, MessageAnswer::Ok, GetParam().second };

    settings.LoadSettings();

    EXPECT_EQ(ShownTexts(),
        (std::vector<std::string> {
            messages.AskText(33, 34, "good.zvs"), "32:notes.txt", messages.AskText(33, 34, "good.zvs") }));
    EXPECT_EQ(settings.SettingsFileName, good);
    EXPECT_EQ(settings.SettingsPath, good);
    EXPECT_EQ(ReadHostFile(bad), "plain text\r\n");
    EXPECT_EQ(ReadHostFile(good) != goodBefore, GetParam().savedToGood);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsLoadAfterRefusal,
    testing::Values(AfterRefusal { "CancelKeepsThePrevious", MessageAnswer::Cancel, false },
        AfterRefusal { "YesSavesToThePrevious", MessageAnswer::Yes, true }),
    [](const auto& info) { return std::string(info.param.name); });

// Revert of a current file that is no longer a settings file: it stops being current, so the
// Load that starts over neither asks to save into it nor writes it.
TEST_F(SettingsLoad, RevertOfARefusedCurrentFileLeavesNoFileCurrent)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    settings.MarkChanged();
    Put(path, "plain text\r\n");

    settings.RevertSettings(); // the Load's dialog: Cancel

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:work.zvs" });
    EXPECT_EQ(window.dialogs.requests.size(), 2u);
    EXPECT_TRUE(settings.SettingsFileName.empty());
    EXPECT_TRUE(settings.SettingsPath.empty());
    EXPECT_EQ(window.caption.titles.back(), std::make_pair(std::string(), 0));
    EXPECT_EQ(settings.SaveSettings(), SaveResult::Cancelled); // Save asks for a name
    EXPECT_EQ(ReadHostFile(path), "plain text\r\n");
}

TEST_F(SettingsLoad, CancelledLoadKeepsTheCurrentFile)
{
    auto good = MakeExample("good.zvs");
    Load(good);
    stamp.StampMonth = 11;

    settings.LoadSettings(); // Cancel

    EXPECT_EQ(window.dialogs.requests.size(), 2u);
    EXPECT_EQ(settings.SettingsFileName, good);
    EXPECT_EQ(settings.SettingsPath, good);
    EXPECT_EQ(stamp.StampMonth, 11);
}

TEST_F(SettingsLoad, RevertWithoutACurrentFileReadsTheDefaults)
{
    TypeFields({ "1", "1", "2000", "1", "1", "1" });
    ASSERT_TRUE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
    stamp.StampYear = 1985;
    settings.MarkChanged();

    settings.RevertSettings();

    EXPECT_EQ(stamp.StampYear, 2000);
    EXPECT_TRUE(settings.SettingsPath.empty());
    EXPECT_TRUE(window.dialogs.requests.empty());
}

TEST_F(SettingsLoad, RevertReadsAChangedCurrentFileAgainWithoutAsking)
{
    auto path = MakeExample("work.zvs");
    Load(path);
    stamp.StampYear = 1985;
    settings.MarkChanged();

    settings.RevertSettings();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stamp.StampYear, 1996);
    EXPECT_EQ(settings.SettingsChanged, 0);
    EXPECT_EQ(window.dialogs.requests.size(), 1u);
}

struct ShownCase {
    const char* name;
    friend void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }
    StampTime values;
    std::array<const char*, 6> texts;
};

class SettingsShow : public SettingsRig, public testing::WithParamInterface<ShownCase> {};

TEST_P(SettingsShow, FillsTheFieldsZeroPaddedAndTheButtons)
{
    const StampField fields[] = { StampField::Month, StampField::Day, StampField::Year, StampField::Hour,
        StampField::Minute, StampField::Second };
    stamp = GetParam().values;
    catalogue.PatternList = "*.doc;*.txt";

    settings.ShowSettings();

    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(window.controls.FieldText(fields[i]), GetParam().texts[i]) << "field " << static_cast<int>(fields[i]);
    EXPECT_EQ(window.controls.useSettings, GetParam().values.UseSettings != 0);
    EXPECT_EQ(window.controls.useSystemTime, GetParam().values.UseSystemTime != 0);
    EXPECT_EQ(window.controls.clockRedraws, 1);
    EXPECT_EQ(window.patternField.text, "*.doc;*.txt");
    EXPECT_EQ(window.refresh.requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsShow,
    testing::Values(
        ShownCase { "SingleDigits", { 3, 5, 1996, 2, 7, 9, 1, 1, 0, {} }, { "03", "05", "1996", "02", "07", "09" } },
        ShownCase { "TwoDigits", { 12, 31, 2099, 12, 59, 58, 0, 0, 1, {} }, { "12", "31", "2099", "12", "59", "58" } },
        ShownCase {
            "HandEditedValues", { 0, 100, 96, -1, 0, 0, 2, 0, 0, {} }, { "00", "100", "0096", "-1", "00", "00" } }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
