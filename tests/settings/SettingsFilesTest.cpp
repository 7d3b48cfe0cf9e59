/*
 * Drives `SettingsFiles` through its commands (close, load, save, revert) against fake window
 * parts and real files in a temporary directory. A test sets memory values, field texts and queued
 * answers, calls one command, then compares the bytes on disk, the values in `catalogue` and
 * `stamp`, and the dialogs, messages and titles the fakes recorded. Answers must be queued before
 * the command runs, since one call may use several; a file dialog with no answer left counts as
 * Cancel. Googletest builds a new fixture for each test, so state carries over only between the
 * cases of a loop inside one test, and those loops reset what the next case depends on.
 */
#include "ExampleSettings.h"
#include "SettingsWindowFakes.h"
#include "platform/FaultSeam.h"
#include "platform/HostFiles.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsFormat.h"
#include "tests/support/Fakes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace zarvo {
namespace {

    using namespace std::string_literals;


    // Replaces the whole file. Binary mode keeps CR LF pairs, lone LFs and NUL bytes as given,
    // which the byte-for-byte comparisons rely on.
    void Put(const std::string& hostPath, const std::string& bytes)
    {
        std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
        out << bytes;
        // ASSERT_TRUE returns from `Put` only. The calling test is marked failed but runs on with
        // whatever is on disk.
        ASSERT_TRUE(out.good()) << hostPath;
    }

    // A settings file of the example: 15 March 1996, 2:30:00 PM, "Use settings", *.exe;*.com,
    // sorted by type and date, all files shown.
    std::string ExampleFile(const std::string& lastLine)
    {
        // The four sort flags stand in the order name, type, size, date, so { 0, 1, 0, 1 } is type
        // and date. `lastLine` is the file's own full path in a settings file, so two examples
        // with different paths differ in their bytes.
        StoredSettings s = test::ExampleSettings();
        s.sort = { 0, 1, 0, 1 };
        s.ViewAllFiles = 1;
        return FormatSettingsFile(s, lastLine);
    }

    // Settings over the test's own directories and scripted window parts.
    class SettingsFilesTest : public testing::Test {
    protected:
        // Members are constructed from top to bottom, and `catalogue`, `messages` and `settings`
        // take earlier members as arguments, so the order of these declarations matters. `dir`
        // comes first and is therefore destroyed last.
        test::TempDirectory dir;
        test::FakeFileList list;
        test::FakeStatusLine status;
        test::FakeCursor cursor;
        Catalogue catalogue { list, status, cursor };
        StampTime stamp;
        test::FakeClock clock;
        test::FakeStrings strings;
        test::FakeMessageBoxes boxes;
        Messages messages { strings, boxes };
        test::FakeStampControls controls;
        test::FakePatternField patternField;
        test::FakeCaption caption;
        test::FakeDialogs dialogs;
        test::FakeRefresh refresh;
        // The tests keep hold of the same `catalogue` and `stamp`: values set there directly reach
        // the written file, and values read from a file show up there. `cursor` is shared with the
        // catalogue as well.
        SettingsFiles settings { catalogue, stamp, clock, messages,
            { controls, patternField, caption, dialogs, cursor, refresh } };

        // Spelled out by hand, so the tests also pin where the defaults file lies. Building the
        // path creates nothing; a test that puts its own file there calls `WindowsDirectory()`
        // first.
        std::string DefaultsPath() const { return dir.ConfigPath() + "/zarvo/ZARVO.DAT"; }

        // The fields as a user left them: 7-4-2001 9:09:09, "Use system time".
        void TypeFields(const std::array<const char*, 6>& texts)
        {
            // Same order as the texts passed in: month, day, year, hour, minute, second.
            const StampField fields[] = { StampField::Month, StampField::Day, StampField::Year,
                StampField::Hour, StampField::Minute, StampField::Second };
            // Writes into the fake's texts directly, not through `SetFieldText`. Neither `stamp`
            // nor `SettingsChanged` moves, so a test that needs unsaved changes calls
            // `MarkChanged` itself, and the PM value and the two buttons are set separately.
            for (size_t i = 0; i < 6; ++i)
                controls.text[fields[i]] = texts[i];
        }

        // The file ends with its own path, so a test can later compare it with `ExampleFile(path)`
        // to tell whether it was rewritten.
        std::string MakeExample(const std::string& name)
        {
            auto path = dir.HostPath(name);
            Put(path, ExampleFile(path));
            return path;
        }

        // Loads `path` through File > Load.
        void Load(const std::string& path)
        {
            // The path waits in the queue until a dialog opens. `LoadSettings` may first ask about
            // unsaved changes, so the answer to that question has to be queued before `Load` is
            // called.
            dialogs.answers.push_back(path);
            settings.LoadSettings();
        }

        // Gives the message texts in the order shown. With these fake strings a message reads as
        // number, colon, argument, such as "32:lower.zvs". Comparing the whole list also catches
        // an extra, missing or reordered message.
        std::vector<std::string> ShownTexts() const
        {
            std::vector<std::string> texts;
            for (const auto& shown : boxes.shown)
                texts.push_back(shown.text);
            return texts;
        }

        // Checks the values of `ExampleFile` in memory. 2:30 PM is held as hour 2 with `StampPM`
        // 1, not as hour 14. EXPECT rather than ASSERT lets one run report each value that
        // differs.
        void ExpectExampleApplied()
        {
            EXPECT_EQ(catalogue.Sort.SortByName, 0);
            EXPECT_EQ(catalogue.Sort.SortByType, 1);
            EXPECT_EQ(catalogue.Sort.SortBySize, 0);
            EXPECT_EQ(catalogue.Sort.SortByDate, 1);
            EXPECT_EQ(catalogue.ViewAllFiles, 1);
            EXPECT_EQ(catalogue.PatternList, "*.exe;*.com");
            EXPECT_EQ(stamp.StampMonth, 3);
            EXPECT_EQ(stamp.StampDay, 15);
            EXPECT_EQ(stamp.StampYear, 1996);
            EXPECT_EQ(stamp.StampHour, 2);
            EXPECT_EQ(stamp.StampMinute, 30);
            EXPECT_EQ(stamp.StampSecond, 0);
            EXPECT_EQ(stamp.StampPM, 1);
            EXPECT_EQ(stamp.UseSettings, 1);
            EXPECT_EQ(stamp.UseSystemTime, 0);
        }
    };

    // With no current settings file the close asks nothing and goes straight to writing the
    // defaults file.
    TEST_F(SettingsFilesTest, CloseWritesTheDefaultsFileFromTheFieldsAndButtons)
    {
        // The seconds are typed as "00" but appear as 0 in the expected bytes: texts are turned
        // into numbers, and the file holds them without padding.
        TypeFields({ "3", "15", "1996", "2", "30", "00" });
        controls.useSettings = true;
        controls.useSystemTime = false;
        stamp.UseSettings = 0; // the buttons count, not the values last loaded
        stamp.UseSystemTime = 1;
        stamp.StampPM = 1;
        catalogue.PatternList = "*.exe;*.com";

        EXPECT_EQ(settings.CanClose(), Proceed::GoOn);

        // The lines hold the header; the sort flags for name, type, size and date, then the view
        // flag; date and time; PM, "Use settings", "Use system time" and the patterns; and a fixed
        // sentence where a settings file has its path. The literals are split because "\0"
        // followed by a digit would be read as one longer octal escape. The `s` suffix keeps the
        // bytes after the first NUL.
        const auto expected = "ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" "Zarvo\0" "2.02\r\n"
                              "1\0" "0\0" "0\0" "0\0" "0\r\n"
                              "3-15-1996\0" "2:30:0\r\n"
                              "1\0" "1\0" "0\0" "*.exe;*.com\r\n"
                              "Do Not Change These Settings!\r\n"s;
        EXPECT_EQ(test::ReadHostFile(DefaultsPath()), expected);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(cursor.waiting);
    }

    // The expected text comes from `FormatSettingsFile`, so this checks which values are gathered
    // and which last line is used. The raw byte layout is pinned by the literal in the close test.
    TEST_F(SettingsFilesTest, SavedFileEndsWithItsOwnFullPath)
    {
        TypeFields({ "3", "15", "1996", "2", "30", "0" });
        stamp.StampPM = 1;
        catalogue.PatternList = "*.exe;*.com";
        catalogue.Sort = { 0, 1, 0, 1 };
        catalogue.ViewAllFiles = 1;
        auto path = dir.HostPath("work.zvs");
        dialogs.answers.push_back(path);

        EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Saved);

        EXPECT_EQ(test::ReadHostFile(path), ExampleFile(path));
    }

    // Both a text without digits and an empty text become 0, without a message or a refusal to
    // write.
    TEST_F(SettingsFilesTest, FieldThatIsNotANumberIsSavedAsZero)
    {
        TypeFields({ "ab", "", "1996", "2", "30", "0" });
        ASSERT_TRUE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
        // The leading CR LF ties the match to the start of the line, so a month such as 10 could
        // not pass for 0.
        EXPECT_NE(test::ReadHostFile(DefaultsPath()).find("\r\n0-0-1996\0" "2:30:0\r\n"s), std::string::npos);
        // Writing also stores the parsed field values in `stamp`, so memory and file agree
        // afterwards.
        EXPECT_EQ(stamp.StampMonth, 0);
    }

    // A round trip through the disk: what `CanClose` writes, `ReadSettingsFile` has to bring back
    // unchanged.
    TEST_F(SettingsFilesTest, DefaultsFileWrittenAtCloseIsReadAtTheNextStart)
    {
        TypeFields({ "12", "31", "2099", "11", "59", "58" });
        stamp.StampPM = 1;
        controls.useSettings = false;
        controls.useSystemTime = true;
        catalogue.PatternList = "*.c;*.h";
        catalogue.Sort = { 0, 0, 1, 0 };
        ASSERT_EQ(settings.CanClose(), Proceed::GoOn);

        // The next start, with other values in memory.
        stamp = StampTime {};
        // Without different values in memory, the checks below would pass even if nothing were
        // read. The changed flag is set for the same reason: a successful read has to clear it.
        catalogue.Sort = SortMode {};
        catalogue.PatternList = "*.*";
        settings.SettingsChanged = 1;
        settings.ReadSettingsFile(SettingsSource::Defaults);

        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(stamp.StampMonth, 12);
        EXPECT_EQ(stamp.StampYear, 2099);
        EXPECT_EQ(stamp.StampSecond, 58);
        EXPECT_EQ(stamp.StampPM, 1);
        EXPECT_EQ(stamp.UseSettings, 0);
        EXPECT_EQ(stamp.UseSystemTime, 1);
        EXPECT_EQ(catalogue.Sort.SortBySize, 1);
        EXPECT_EQ(catalogue.Sort.SortByName, 0);
        EXPECT_EQ(catalogue.PatternList, "*.c;*.h");
        EXPECT_EQ(settings.SettingsChanged, 0);
        // The defaults file never becomes the current settings file.
        EXPECT_TRUE(settings.SettingsFileName.empty());
        EXPECT_TRUE(settings.SettingsPath.empty());
        EXPECT_TRUE(caption.titles.empty());
    }

    // No usable defaults file: message 23 with its path, the clock's time, "*.*"; the sort and
    // view flags and the changed flag stay as they were.
    TEST_F(SettingsFilesTest, UnusableDefaultsFileFallsBackToTheClock)
    {
        struct Case {
            const char* name;
            std::optional<std::string> content;
        };
        // Three ways to be unusable: no file, a file of zero bytes, and a file whose header
        // differs in the case of the tag. The last shows that the tag is compared
        // case-sensitively.
        const Case cases[] = {
            { "missing", std::nullopt },
            { "empty", "" },
            { "lower-case tag", "zvs\0" "Zarvo\0" "2.02\r\n1\0" "0\0" "0\0" "0\0" "0\r\n"s },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Clears away the file of the previous case. `remove` just returns false when there is
            // none, as in the first case.
            std::filesystem::remove(DefaultsPath());
            if (c.content) {
                // An ofstream creates a file but not its directory, so the directory has to exist
                // before `Put`.
                ASSERT_TRUE(WindowsDirectory().ok());
                Put(DefaultsPath(), *c.content);
            }
            boxes.shown.clear();
            // 23:45:31 on the 24-hour clock must become hour 11 with `StampPM` 1.
            clock.now = { 1996, 7, 4, 23, 45, 31, 99 };
            catalogue.Sort = { 0, 1, 0, 0 };
            catalogue.ViewAllFiles = 1;
            catalogue.PatternList = "*.txt";
            settings.SettingsChanged = 1;
            // The fake counts over the whole test, so each case compares against the count at its
            // own start.
            int refreshes = refresh.requests;

            settings.ReadSettingsFile(SettingsSource::Defaults);

            EXPECT_EQ(ShownTexts(), std::vector<std::string> { "23:" + DefaultsPath() });
            EXPECT_EQ(stamp.StampMonth, 7);
            EXPECT_EQ(stamp.StampDay, 4);
            EXPECT_EQ(stamp.StampYear, 1996);
            EXPECT_EQ(stamp.StampHour, 11);
            EXPECT_EQ(stamp.StampMinute, 45);
            EXPECT_EQ(stamp.StampSecond, 31);
            EXPECT_EQ(stamp.StampPM, 1);
            EXPECT_EQ(stamp.UseSettings, 0);
            EXPECT_EQ(stamp.UseSystemTime, 1);
            EXPECT_EQ(catalogue.PatternList, "*.*");
            EXPECT_EQ(catalogue.Sort.SortByName, 0);
            EXPECT_EQ(catalogue.Sort.SortByType, 1);
            EXPECT_EQ(catalogue.ViewAllFiles, 1);
            EXPECT_EQ(settings.SettingsChanged, 1);
            // And it is shown.
            EXPECT_EQ(controls.FieldText(StampField::Month), "07");
            EXPECT_EQ(controls.FieldText(StampField::Second), "31");
            EXPECT_FALSE(controls.useSettings);
            EXPECT_TRUE(controls.useSystemTime);
            EXPECT_EQ(patternField.text, "*.*");
            EXPECT_EQ(refresh.requests, refreshes + 1);
        }
    }

    // Numbers are padded to at least two digits, the year to four, and never cut: 5 gives "05", 96
    // gives "0096", 100 stays "100" and -1 already fills two places. Out-of-range values are shown
    // as they are, not corrected.
    TEST_F(SettingsFilesTest, ShowSettingsFillsTheFieldsZeroPaddedAndTheButtons)
    {
        struct Case {
            const char* name;
            StampTime values;
            std::array<const char*, 6> texts;
        };
        // After the six date and time numbers come PM, "Use settings" and "Use system time". In
        // the last case both button values are 0, so neither button may end up checked.
        const Case cases[] = {
            { "single digits", { 3, 5, 1996, 2, 7, 9, 1, 1, 0, {} }, { "03", "05", "1996", "02", "07", "09" } },
            { "two digits", { 12, 31, 2099, 12, 59, 58, 0, 0, 1, {} }, { "12", "31", "2099", "12", "59", "58" } },
            { "hand-edited values", { 0, 100, 96, -1, 0, 0, 2, 0, 0, {} }, { "00", "100", "0096", "-1", "00", "00" } },
        };
        const StampField fields[] = { StampField::Month, StampField::Day, StampField::Year, StampField::Hour,
            StampField::Minute, StampField::Second };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            stamp = c.values;
            catalogue.PatternList = "*.doc;*.txt";
            // Counters are remembered per case, because each call to `ShowSettings` has to cause
            // exactly one clock redraw and one refresh.
            int redraws = controls.clockRedraws;
            int refreshes = refresh.requests;

            settings.ShowSettings();

            for (size_t i = 0; i < 6; ++i)
                EXPECT_EQ(controls.FieldText(fields[i]), c.texts[i]) << "field " << static_cast<int>(fields[i]);
            EXPECT_EQ(controls.useSettings, c.values.UseSettings != 0);
            EXPECT_EQ(controls.useSystemTime, c.values.UseSystemTime != 0);
            EXPECT_EQ(controls.clockRedraws, redraws + 1);
            EXPECT_EQ(patternField.text, "*.doc;*.txt");
            EXPECT_EQ(refresh.requests, refreshes + 1);
        }
    }

    // A load has three effects: the values reach memory, they are shown in the window, and the
    // file becomes the one that a later Save writes to.
    TEST_F(SettingsFilesTest, LoadAppliesTheFileAndMakesItCurrent)
    {
        auto path = MakeExample("work.zvs");
        settings.SettingsChanged = 1;

        Load(path);

        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::Open);
        EXPECT_EQ(dialogs.requests[0].title, "Load Settings");
        EXPECT_EQ(dialogs.requests[0].filter, "Zarvo Files (*.zvs)");
        EXPECT_EQ(dialogs.requests[0].defaultSuffix, "zvs");
        EXPECT_TRUE(boxes.shown.empty()); // no file was current, so no question
        ExpectExampleApplied();
        EXPECT_EQ(settings.SettingsFileName, path);
        EXPECT_EQ(settings.SettingsPath, path);
        EXPECT_EQ(settings.SettingsChanged, 0);
        // The caption gets only the file name, while `SettingsFileName` and `SettingsPath` hold
        // the full path.
        EXPECT_EQ((caption.titles), (std::vector<std::pair<std::string, int>> { { "work.zvs", 0 } }));
        EXPECT_EQ(controls.FieldText(StampField::Month), "03");
        EXPECT_EQ(patternField.text, "*.exe;*.com");
        EXPECT_EQ(refresh.requests, 1);
    }

    TEST_F(SettingsFilesTest, FileWithLfLineEndsIsRead)
    {
        auto path = dir.HostPath("unix.zvs");
        auto text = ExampleFile(path);
        // Erasing at `at` removes only the CR and leaves the LF in its place, so the search can
        // resume from the same position without finding the same pair again.
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
        // Makes sure no CR is left; otherwise the load could succeed without testing LF line ends.
        ASSERT_EQ(text.find('\r'), std::string::npos);
        Put(path, text);

        Load(path);

        EXPECT_TRUE(boxes.shown.empty());
        ExpectExampleApplied();
    }

    // Showing the fields makes the window mark the settings changed; the load clears the flag
    // after that.
    TEST_F(SettingsFilesTest, LoadLeavesNothingChangedThoughShowingMarksChanges)
    {
        // Passes each call on to the fake controls and adds one thing: setting a field text marks
        // the settings changed, as an edit notice from a real window would.
        class MarkingControls final : public StampControls {
        public:
            // Takes a reference to the pointer because the two objects need each other:
            // `SettingsFiles` wants the controls in its constructor, and the controls want the
            // finished `SettingsFiles`. The pointer is filled in once both exist.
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
        MarkingControls marking { controls, owner };
        SettingsFiles marked { catalogue, stamp, clock, messages, { marking, patternField, caption, dialogs, cursor, refresh } };
        // Has to happen before the first `SetFieldText`, which goes through this pointer; until
        // now it is null.
        owner = &marked;

        dialogs.answers.push_back(MakeExample("work.zvs"));
        marked.LoadSettings();

        // Shows that the fields were set, and so that `MarkChanged` ran. Without this, a flag of 0
        // would prove nothing about the order of showing and clearing.
        EXPECT_EQ(controls.FieldText(StampField::Year), "1996");
        EXPECT_EQ(marked.SettingsChanged, 0);
    }

    // Reading stops where the bytes stop. What was read is applied, and the file still becomes
    // current without a message.
    TEST_F(SettingsFilesTest, FileThatEndsEarlyKeepsTheRestAndIsStillLoaded)
    {
        auto path = dir.HostPath("short.zvs");
        // The file breaks off inside the date, after two digits of the year.
        Put(path, "ZVS\0" "Zarvo\0" "2.02\r\n" "0\0" "1\0" "0\0" "1\0" "1\r\n" "3-15-19"s);
        stamp = { 7, 4, 2001, 9, 9, 9, 0, 0, 1, {} };
        catalogue.PatternList = "*.old";
        settings.SettingsChanged = 1;

        Load(path);

        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(catalogue.Sort.SortByType, 1);
        EXPECT_EQ(catalogue.ViewAllFiles, 1);
        EXPECT_EQ(stamp.StampMonth, 3);
        EXPECT_EQ(stamp.StampDay, 15);
        // The cut year counts as the number 19. Hour, second and `UseSystemTime` below keep the
        // values set before the load, since the file never reaches them.
        EXPECT_EQ(stamp.StampYear, 19);
        EXPECT_EQ(stamp.StampHour, 9);
        EXPECT_EQ(stamp.StampSecond, 9);
        EXPECT_EQ(stamp.UseSystemTime, 1);
        // The pattern list is the exception: it becomes empty and does not stay "*.old".
        EXPECT_EQ(catalogue.PatternList, "");
        EXPECT_EQ(patternField.text, "");
        EXPECT_EQ(settings.SettingsPath, path);
        EXPECT_EQ(settings.SettingsChanged, 0);
    }

    // The value is neither limited to 0 or 1 nor refused. This file also lacks the closing line
    // with its path, and it is loaded all the same.
    TEST_F(SettingsFilesTest, StampPmOtherThanZeroOrOneIsKeptAsRead)
    {
        auto path = dir.HostPath("pm.zvs");
        Put(path, "ZVS\0" "Zarvo\0" "2.02\r\n" "1\0" "0\0" "0\0" "0\0" "0\r\n" "3-15-1996\0" "2:30:0\r\n" "7\0" "1\0" "0\0" "*.*\r\n"s);
        Load(path);
        EXPECT_EQ(stamp.StampPM, 7);
        EXPECT_EQ(controls.clockRedraws, 1);
    }

    // A chosen file without the tag: message 32 with its title, then Load again.
    TEST_F(SettingsFilesTest, RejectedFileStartsTheLoadOver)
    {
        auto good = MakeExample("good.zvs");
        auto bad = dir.HostPath("lower.zvs");
        Put(bad, "zvs\0" "Zarvo\0" "2.02\r\n"s);
        // One `LoadSettings` call uses all three answers, opening a new dialog after each refusal.
        // A file that does not exist is refused with the same message 32 as one with the wrong
        // tag.
        dialogs.answers = { bad, dir.HostPath("missing.zvs"), good };

        settings.LoadSettings();

        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "32:lower.zvs", "32:missing.zvs" }));
        ASSERT_EQ(dialogs.requests.size(), 3u);
        EXPECT_EQ(dialogs.requests[2].title, "Load Settings");
        ExpectExampleApplied();
        EXPECT_EQ(settings.SettingsPath, good);
        // One title only: the refused files never reach the caption.
        EXPECT_EQ((caption.titles), (std::vector<std::pair<std::string, int>> { { "good.zvs", 0 } }));
    }

    TEST_F(SettingsFilesTest, CancelAfterARejectedFileKeepsThePreviousFileCurrent)
    {
        auto good = MakeExample("good.zvs");
        Load(good);
        auto bad = dir.HostPath("notes.zvs");
        Put(bad, "plain text\r\n");
        dialogs.answers = { bad }; // then Cancel

        settings.LoadSettings();

        EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:notes.zvs" });
        // One dialog belongs to the first load; the second call opens two, one answered with the
        // refused file and one cancelled.
        EXPECT_EQ(dialogs.requests.size(), 3u);
        EXPECT_EQ(settings.SettingsFileName, good);
        EXPECT_EQ(test::ReadHostFile(bad), "plain text\r\n");
    }

    // While the Load starts over, the question on changes names the refused file; cancelling
    // it leaves the file last loaded current.
    TEST_F(SettingsFilesTest, QuestionAfterARejectedFileNamesItAndCancelKeepsThePrevious)
    {
        auto good = MakeExample("good.zvs");
        Load(good);
        settings.MarkChanged();
        auto bad = dir.HostPath("notes.zvs");
        Put(bad, "plain text\r\n");
        dialogs.answers = { bad };
        // Questions and plain messages draw on the same queue, so the Ok for message 32 has to
        // stand between the two question answers. No leaves the changed flag set, which is why the
        // question comes a second time when the load starts over.
        boxes.answers = { MessageAnswer::No, MessageAnswer::Ok, MessageAnswer::Cancel };

        settings.LoadSettings();

        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { messages.AskText(33, 34, "good.zvs"), "32:notes.zvs",
                                    messages.AskText(33, 34, "notes.zvs") }));
        EXPECT_EQ(settings.SettingsFileName, good);
        EXPECT_EQ(test::ReadHostFile(bad), "plain text\r\n");
    }

    TEST_F(SettingsFilesTest, CancelledLoadKeepsTheCurrentFile)
    {
        auto good = MakeExample("good.zvs");
        Load(good);
        // Changes memory without marking it, so the load asks nothing. That 11 survives shows the
        // cancelled load neither read the file again nor reset the values.
        stamp.StampMonth = 11;

        settings.LoadSettings(); // Cancel

        EXPECT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(settings.SettingsFileName, good);
        EXPECT_EQ(settings.SettingsPath, good);
        EXPECT_EQ(stamp.StampMonth, 11);
    }

    // Yes writes the file and clears the flag, No goes on with the flag still set, and Cancel
    // stops the caller. Only Yes touches the file.
    TEST_F(SettingsFilesTest, AskSaveChangesAnswers)
    {
        struct Case {
            const char* name;
            MessageAnswer answer;
            Proceed proceed;
            bool saved;
        };
        const Case cases[] = {
            { "yes saves first", MessageAnswer::Yes, Proceed::GoOn, true },
            { "no goes on", MessageAnswer::No, Proceed::GoOn, false },
            { "cancel stops", MessageAnswer::Cancel, Proceed::Stop, false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The No and Cancel cases leave the flag at 1, and a file is current from the first
            // case on. Without this reset the next `Load` would ask a question of its own.
            settings.SettingsChanged = 0;
            auto path = MakeExample("work.zvs");
            Load(path);
            // The typing has to follow the load, since loading fills the fields with the values of
            // the file.
            TypeFields({ "7", "4", "2001", "9", "9", "9" });
            settings.MarkChanged();
            boxes.shown.clear();
            boxes.answers = { c.answer };

            EXPECT_EQ(settings.AskSaveChanges(), c.proceed);

            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, messages.AskText(33, 34, "work.zvs"));
            EXPECT_EQ(boxes.shown[0].style.buttons, MessageButtons::YesNoCancel);
            EXPECT_EQ(boxes.shown[0].style.icon, MessageIcon::Question);
            // `MakeExample` wrote the example bytes at the start of this case, so a difference
            // means that `AskSaveChanges` wrote the file.
            bool rewritten = test::ReadHostFile(path) != ExampleFile(path);
            EXPECT_EQ(rewritten, c.saved);
            if (c.saved) {
                EXPECT_NE(test::ReadHostFile(path).find("7-4-2001\0" "9:9:9"s), std::string::npos);
            }
            EXPECT_EQ(settings.SettingsChanged, c.saved ? 0 : 1);
        }
    }

    TEST_F(SettingsFilesTest, AskSaveChangesAsksOnlyAboutAChangedCurrentFile)
    {
        struct Case {
            const char* name;
            bool loadFirst;
            int16_t changed;
        };
        // The order of the cases matters: loading makes a file current for the rest of the test,
        // so the case without one has to come first.
        const Case cases[] = {
            { "changed without a current file", false, 1 },
            { "current file unchanged", true, 0 },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.loadFirst)
                Load(MakeExample("work.zvs"));
            settings.SettingsChanged = c.changed;
            boxes.shown.clear();
            EXPECT_EQ(settings.AskSaveChanges(), Proceed::GoOn);
            EXPECT_TRUE(boxes.shown.empty());
        }
    }

    // The save has to come before the second file is read, because that load replaces the typed
    // fields with its own values.
    TEST_F(SettingsFilesTest, LoadAfterAChangeAsksAndYesSavesToTheLoadedFileFirst)
    {
        auto first = MakeExample("first.zvs");
        auto second = MakeExample("second.zvs");
        Load(first);
        TypeFields({ "1", "2", "1999", "3", "4", "5" });
        settings.MarkChanged();
        boxes.answers = { MessageAnswer::Yes };

        Load(second);

        EXPECT_EQ(ShownTexts(), std::vector<std::string> { messages.AskText(33, 34, "first.zvs") });
        // The typed values are in the first file, although by now the fields show the second one.
        EXPECT_NE(test::ReadHostFile(first).find("1-2-1999\0" "3:4:5"s), std::string::npos);
        EXPECT_EQ(settings.SettingsPath, second);
        EXPECT_EQ(caption.titles.back().first, "second.zvs");
    }

    TEST_F(SettingsFilesTest, SaveWithoutACurrentFileRunsSaveAs)
    {
        auto path = dir.HostPath("new.zvs");
        dialogs.answers.push_back(path);
        settings.MarkChanged();

        EXPECT_EQ(settings.SaveSettings(), SaveResult::Saved);

        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::Save);
        EXPECT_EQ(dialogs.requests[0].title, "Save Settings As");
        EXPECT_EQ(dialogs.requests[0].filter, "Zarvo Files (*.zvs)");
        EXPECT_EQ(dialogs.requests[0].defaultSuffix, "zvs");
        // The path chosen in the dialog is the one written into the last line, so the new name has
        // to be known before the text is formatted.
        EXPECT_TRUE(test::ReadHostFile(path).ends_with("\r\n" + path + "\r\n"));
        EXPECT_EQ(settings.SettingsFileName, path);
        EXPECT_EQ(settings.SettingsPath, path);
        EXPECT_EQ(settings.SettingsChanged, 0);
        EXPECT_EQ((caption.titles), (std::vector<std::pair<std::string, int>> { { "new.zvs", 0 } }));
    }

    // No answers are queued, so each Save As dialog is cancelled. The name must stay empty;
    // otherwise the second Save would write instead of asking.
    TEST_F(SettingsFilesTest, CancelledSaveAsWithoutACurrentFileLeavesNoneCurrent)
    {
        settings.MarkChanged();
        EXPECT_EQ(settings.SaveSettings(), SaveResult::Cancelled);
        EXPECT_TRUE(settings.SettingsFileName.empty());
        EXPECT_TRUE(settings.SettingsPath.empty());
        EXPECT_TRUE(caption.titles.empty());
        EXPECT_EQ(settings.SettingsChanged, 1);
        // A later Save asks for a name again.
        EXPECT_EQ(settings.SaveSettings(), SaveResult::Cancelled);
        EXPECT_EQ(dialogs.requests.size(), 2u);
        // The cancelled saves leave nothing behind on disk.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }

    TEST_F(SettingsFilesTest, CancelledSaveAsKeepsTheCurrentFile)
    {
        auto path = MakeExample("work.zvs");
        Load(path);
        EXPECT_EQ(settings.SaveSettingsAs(), SaveResult::Cancelled);
        EXPECT_EQ(settings.SettingsFileName, path);
        // Save now writes the current file without a dialog.
        EXPECT_EQ(settings.SaveSettings(), SaveResult::Saved);
        // The load and the cancelled Save As account for both dialogs; the last Save added none.
        EXPECT_EQ(dialogs.requests.size(), 2u);
    }

    TEST_F(SettingsFilesTest, RevertReadsTheCurrentFileOrTheDefaultsWithoutAsking)
    {
        // No current file: the defaults file.
        TypeFields({ "1", "1", "2000", "1", "1", "1" });
        ASSERT_TRUE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
        // Exists in memory only, so the year 2000 afterwards can come only from the defaults file.
        stamp.StampYear = 1985;
        settings.MarkChanged();
        settings.RevertSettings();
        EXPECT_EQ(stamp.StampYear, 2000);
        // Reverting to the defaults does not make that file current.
        EXPECT_TRUE(settings.SettingsPath.empty());

        // A current file, changed: read again, no question.
        auto path = MakeExample("work.zvs");
        Load(path);
        stamp.StampYear = 1985;
        settings.MarkChanged();
        settings.RevertSettings();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(stamp.StampYear, 1996);
        EXPECT_EQ(settings.SettingsChanged, 0);
        // The one dialog is that of `Load`; reverting opens none, even with changes pending.
        EXPECT_EQ(dialogs.requests.size(), 1u);
    }

    // A file that cannot be written: message 35 with its path, the old bytes as they were, and
    // the changes still counted as unsaved.
    TEST_F(SettingsFilesTest, FailedWriteIsReportedAndKeepsTheOldFile)
    {
        struct Case {
            const char* name;
            bool defaults;
        };
        const Case cases[] = { { "settings file", false }, { "defaults file", true } };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            auto path = c.defaults ? DefaultsPath() : dir.HostPath("work.zvs");
            ASSERT_TRUE(WindowsDirectory().ok());
            const auto old = ExampleFile(path);
            Put(path, old);
            // Makes the file current, so that `SaveSettings` writes to it and does not open Save
            // As. The defaults file needs no such step, as it is never current.
            if (!c.defaults)
                Load(path);
            TypeFields({ "1", "2", "1999", "3", "4", "5" });
            settings.MarkChanged();
            boxes.shown.clear();
            // Set up after the old file is in place and loaded, so the failure hits the write
            // under test, at the step that puts the new file in place of the old one.
            InjectFault(DosCall::ReplaceFile, DosError::DiskFull);

            // The two ways of writing report differently, one through a result with `ok()` and one
            // through `SaveResult`; both are brought down to one flag.
            bool failed = c.defaults ? !settings.WriteSettingsFile(SettingsSource::Defaults).ok()
                                     : settings.SaveSettings() == SaveResult::Failed;

            EXPECT_TRUE(failed);
            EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + path });
            EXPECT_EQ(test::ReadHostFile(path), old);
            EXPECT_EQ(settings.SettingsChanged, 1);
            // The wait cursor has to be taken back on the failing path too.
            EXPECT_FALSE(cursor.waiting);
            // Ends the fault before the next case prepares its own files.
            ClearFaults();
        }
    }

    // A save that was asked for but failed counts like Cancel: going on to load another file would
    // lose the changes still in the fields.
    TEST_F(SettingsFilesTest, YesToAFailedSaveStopsTheCommand)
    {
        auto path = MakeExample("work.zvs");
        Load(path);
        settings.MarkChanged();
        boxes.answers = { MessageAnswer::Yes };
        InjectFault(DosCall::ReplaceFile, DosError::AccessDenied);

        settings.LoadSettings();

        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { messages.AskText(33, 34, "work.zvs"), "35:" + path }));
        // The single request comes from the first `Load`.
        EXPECT_EQ(dialogs.requests.size(), 1u); // the load dialog never opened
        EXPECT_EQ(settings.SettingsFileName, path);
    }

    TEST_F(SettingsFilesTest, CloseCheck)
    {
        struct Case {
            const char* name;
            MessageAnswer answer;
            Proceed proceed;
            bool defaultsWritten;
        };
        const Case cases[] = {
            { "no", MessageAnswer::No, Proceed::GoOn, true },
            { "cancel keeps running", MessageAnswer::Cancel, Proceed::Stop, false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Removing the file first means that its existence later shows a write by this case,
            // not by the one before.
            std::filesystem::remove(DefaultsPath());
            // The previous case ends with the flag at 1, which would make the `Load` below ask
            // first.
            settings.SettingsChanged = 0;
            Load(MakeExample("work.zvs"));
            settings.MarkChanged();
            boxes.answers = { c.answer };
            EXPECT_EQ(settings.CanClose(), c.proceed);
            EXPECT_EQ(std::filesystem::exists(DefaultsPath()), c.defaultsWritten);
            EXPECT_EQ(settings.SettingsChanged, 1); // the defaults file is not the settings file
        }
    }

    // Unlike a failed save after Yes, a failed write of the defaults file does not hold the
    // program open; the user sees message 35 and the close continues.
    TEST_F(SettingsFilesTest, FailedDefaultsWriteAtCloseIsReportedAndClosingGoesOn)
    {
        InjectFault(DosCall::ReplaceFile, DosError::DiskFull);
        EXPECT_EQ(settings.CanClose(), Proceed::GoOn);
        EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + DefaultsPath() });
    }

    TEST_F(SettingsFilesTest, WindowsDirectoryThatCannotBeMadeIsNamedInTheMessages)
    {
        const auto blocker = dir.ConfigPath() + "/blocker";
        // A directory cannot be created below a regular file, whatever the user's rights, so the
        // failure does not depend on permissions.
        Put(blocker, "a file where the directory would be");
        // Set after the fixture has built `settings`. The messages below name the new place, so
        // the directory is looked up at each use and not kept from construction.
        setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
        const auto wanted = blocker + "/zarvo/ZARVO.DAT";

        settings.ReadSettingsFile(SettingsSource::Defaults);
        EXPECT_EQ(settings.CanClose(), Proceed::GoOn);

        // Reading falls back to the clock and "*.*", and writing only reports. Both messages still
        // give the full intended path, although its directory does not exist.
        EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "23:" + wanted, "35:" + wanted }));
        EXPECT_EQ(catalogue.PatternList, "*.*");
    }

    TEST_F(SettingsFilesTest, PathsLongerThan79CharactersAreKeptWhole)
    {
        const std::string deep = "a-directory-name-of-sixty-characters-for-the-settings-files-";
        dir.MakeDirectory(deep);
        const std::string title = "a settings file with a title longer than thirty.zvs";
        auto path = dir.HostPath(deep + "/" + title);
        // Directory and title give 112 characters with the slash, and the temporary directory adds
        // the rest. Should that be too short, the test fails here and does not pass without having
        // tried a long path.
        ASSERT_GT(path.size(), 120u);
        dialogs.answers.push_back(path);
        ASSERT_EQ(settings.SaveSettingsAs(), SaveResult::Saved);
        EXPECT_TRUE(test::ReadHostFile(path).ends_with("\r\n" + path + "\r\n"));
        EXPECT_EQ(caption.titles.back().first, title);

        // A refused file names its whole title.
        auto refused = dir.HostPath(deep + "/" + "another file with a long title, not settings.zvs");
        Put(refused, "text\r\n");
        // Both answers serve one `LoadSettings` call: the first file is refused, then the saved
        // one is loaded. The save above cleared the changed flag, so no question comes between
        // them.
        dialogs.answers = { refused, path };
        settings.LoadSettings();
        EXPECT_EQ(ShownTexts(), std::vector<std::string> { "32:another file with a long title, not settings.zvs" });
        EXPECT_EQ(settings.SettingsPath, path);
    }

}
}
