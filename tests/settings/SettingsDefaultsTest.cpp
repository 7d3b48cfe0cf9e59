// The defaults file ZARVO.DAT: written at close, read at start, and what stands in for it when it
// cannot be used.
#include "tests/support/SettingsRig.h"
#include "platform/host/HostFiles.h"
#include "tests/support/HostFault.h"
#include "tests/support/ProgramRun.h"
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <optional>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

using SettingsDefaults = SettingsRig;

// Text that is no number and an empty field both become 0, and the resulting date 0-0-1996 is
// written without being refused.
TEST_F(SettingsDefaults, FieldThatIsNotANumberIsSavedAsZero)
{
    TypeFields({ "ab", "", "1996", "2", "30", "0" });
    ASSERT_TRUE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
    EXPECT_NE(ReadHostFile(DefaultsPath())
                  .find("\r\n0-0-1996\0"
                        "2:30:0\r\n"s),
        std::string::npos);
    // Writing also takes the fields into the stamp, so the 0 ends up in memory as well as in the
    // file.
    EXPECT_EQ(stamp.StampMonth, 0);
}

// A round trip through CanClose and ReadSettingsFile: what one writes the other must take back
// unchanged, without a message.
TEST_F(SettingsDefaults, FileWrittenAtCloseIsReadAtTheNextStart)
{
    TypeFields({ "12", "31", "2099", "11", "59", "58" });
    stamp.StampPM = 1;
    window.controls.useSettings = false;
    window.controls.useSystemTime = true;
    catalogue.PatternList = "*.c;*.h";
    catalogue.Sort = { 0, 0, 1, 0 };
    ASSERT_EQ(settings.CanClose(), Proceed::GoOn);

    // The next start, with other values in memory.
    stamp = StampTime {};
    // Memory must differ from the file before the read; otherwise the State check could pass on
    // values left over from the first half.
    catalogue.Sort = SortMode {};
    catalogue.PatternList = "*.*";
    // Set to 1 so that the 0 expected below can only come from the read: a defaults file read in
    // full clears the flag.
    settings.SettingsChanged = 1;
    settings.ReadSettingsFile(SettingsSource::Defaults);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(State(), "sort 0010 all 0 | 12-31-2099 11:59:58 pm 1 | settings 0 clock 1 | *.c;*.h");
    EXPECT_EQ(settings.SettingsChanged, 0);
    // The defaults file never becomes the current settings file.
    EXPECT_TRUE(settings.SettingsFileName.empty());
    EXPECT_TRUE(settings.SettingsPath.empty());
    EXPECT_TRUE(window.caption.titles.empty());
}

// No usable defaults file: the clock's time, "*.*"; the sort and view flags and the changed flag
// stay as they were. Message 23 with its path, but for a first start, when there is none at all.
struct UnusableCase {
    const char* name;
    friend void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }
    std::optional<std::string> content; // nothing: no file
    bool pipe { false };
    // False only for the row with neither file nor pipe. The defaults let a row with plain content
    // give just its name and text.
    bool said { true };
};

class SettingsUnusableDefaults : public SettingsRig, public testing::WithParamInterface<UnusableCase> {};

TEST_P(SettingsUnusableDefaults, FallBackToTheClock)
{
    // The directory has to exist before Put or mkfifo can make an entry in it.
    ASSERT_TRUE(WindowsDirectory().ok());
    if (GetParam().content)
        Put(DefaultsPath(), *GetParam().content);
    // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever: a
    // reader that does not guard against it hangs the test instead of failing it.
    if (GetParam().pipe) {
        ASSERT_EQ(mkfifo(DefaultsPath().c_str(), 0666), 0);
    }
    // Hour 23 must come out as 11 with the pm flag 1 (23 - 12 = 11), since the stamp keeps a
    // 12-hour time.
    clock.now = { 1996, 7, 4, 23, 45, 31, 99 };
    catalogue.Sort = { 0, 1, 0, 0 };
    catalogue.ViewAllFiles = 1;
    catalogue.PatternList = "*.txt";
    settings.SettingsChanged = 1;

    settings.ReadSettingsFile(SettingsSource::Defaults);

    EXPECT_EQ(ShownTexts(),
        GetParam().said ? std::vector<std::string> { "23:" + DefaultsPath() } : std::vector<std::string> {});
    EXPECT_EQ(State(), "sort 0100 all 1 | 7-4-1996 11:45:31 pm 1 | settings 0 clock 1 | *.*");
    EXPECT_EQ(settings.SettingsChanged, 1);
    // And it is shown.
    EXPECT_EQ(window.controls.FieldText(StampField::Month), "07");
    // The controls are checked apart from State because the fallback must reach the window too,
    // not just the values in memory.
    EXPECT_EQ(window.controls.FieldText(StampField::Second), "31");
    EXPECT_FALSE(window.controls.useSettings);
    EXPECT_TRUE(window.controls.useSystemTime);
    EXPECT_EQ(window.patternField.text, "*.*");
    EXPECT_EQ(window.refresh.requests, 1);
}

// Stands above the table because its rows cut their contents out of it.
const std::string Full = FormatSettingsFile(ExampleSettings(), "Do Not Change These Settings!");

// Empty is a file of no bytes and gets message 23, unlike nullopt without a pipe, which means no
// file. CutAfterLine3 adds 8 for the length of "2:30:0\r\n", so the cut falls just behind the line
// end; it relies on the example holding that time. CutAfterLine4 lacks only the closing sentence,
// so that sentence is required. The large row is a complete file plus 16384 spaces.
INSTANTIATE_TEST_SUITE_P(Table, SettingsUnusableDefaults,
    testing::Values(UnusableCase { "MissingAtAFirstStart", std::nullopt, false, false }, UnusableCase { "Empty", "" },
        UnusableCase { "LowerCaseTag",
            "zvs\0"
            "Zarvo\0"
            "2.02\r\n1\0"
            "0\0"
            "0\0"
            "0\0"
            "0\r\n"s },
        UnusableCase { "CutAfterLine3", Full.substr(0, Full.find("2:30:0\r\n") + 8) },
        UnusableCase { "CutAfterLine4", Full.substr(0, Full.find("Do Not")) },
        UnusableCase { "FarLargerThanAnySettingsFile", Full + std::string(16 * 1024, ' ') },
        UnusableCase { "Pipe", std::nullopt, true }),
    [](const auto& info) { return std::string(info.param.name); });

// WriteSettingsFile shows message 35 itself besides returning the error, so its caller need not
// report it again. The old file must survive byte for byte, and the changed flag stays 1.
TEST_F(SettingsDefaults, FailedWriteIsReportedAndKeepsTheOldFile)
{
    ASSERT_TRUE(WindowsDirectory().ok());
    const auto old = ExampleFile(DefaultsPath());
    Put(DefaultsPath(), old);
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();
    FailHostCalls({ CallBit(HostCall::Open), ENOSPC });

    EXPECT_FALSE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
    EXPECT_EQ(EndHostFault(), 1u);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + DefaultsPath() });
    EXPECT_EQ(ReadHostFile(DefaultsPath()), old);
    EXPECT_EQ(settings.SettingsChanged, 1);
    EXPECT_FALSE(window.cursor.waiting);
}

// A defaults file that is a link, a pipe or read-only is never written: message 36 at close,
// and the program still closes.
struct RefusedCase {
    const char* name;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*make)(const std::string& defaults, const std::string& elsewhere);
};

class SettingsRefusedDefaults : public SettingsRig, public testing::WithParamInterface<RefusedCase> {};

TEST_P(SettingsRefusedDefaults, AreLeftAsTheyAre)
{
    ASSERT_TRUE(WindowsDirectory().ok());
    const auto elsewhere = dir.HostPath("elsewhere");
    Put(elsewhere, "not for the program");
    GetParam().make(DefaultsPath(), elsewhere);
    struct stat before {};
    // An ASSERT that fails inside make leaves only that lambda and the test runs on, so this check
    // ends it when nothing was made. lstat looks at a link itself, where stat would follow it to
    // elsewhere.
    ASSERT_EQ(lstat(DefaultsPath().c_str(), &before), 0);

    EXPECT_EQ(settings.CanClose(), Proceed::GoOn);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "36:" + DefaultsPath() });
    struct stat after {};
    ASSERT_EQ(lstat(DefaultsPath().c_str(), &after), 0);
    // A new file renamed over the old one would have another inode, and the mode holds the file
    // type as well, so a link or pipe turned into a regular file shows up here.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(ReadHostFile(elsewhere), "not for the program");
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsRefusedDefaults,
    testing::Values(RefusedCase { "Link",
                        [](const std::string& defaults, const std::string& elsewhere) {
                            std::filesystem::create_symlink(elsewhere, defaults);
                        } },
        RefusedCase { "Pipe",
            [](const std::string& defaults, const std::string&) { ASSERT_EQ(mkfifo(defaults.c_str(), 0666), 0); } },
        RefusedCase { "ReadOnly",
            [](const std::string& defaults, const std::string&) {
                Put(defaults, "old defaults");
                ASSERT_EQ(chmod(defaults.c_str(), 0444), 0);
            } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDefaults, WindowsDirectoryThatCannotBeMadeIsNamedInTheMessages)
{
    const auto blocker = dir.ConfigPath() + "/blocker";
    Put(blocker, "a file where the directory would be");
    // With a regular file as the configuration directory, nothing can be created below it,
    // whatever the user's rights.
    setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
    const auto wanted = blocker + "/zarvo/ZARVO.DAT";

    settings.ReadSettingsFile(SettingsSource::Defaults);
    EXPECT_EQ(settings.CanClose(), Proceed::GoOn);

    // The missing file is reported here, unlike at a first start, because its directory cannot be
    // made. Both messages carry the full path that was wanted, and closing still goes on.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string> { "23:" + wanted, "35:" + wanted }));
    EXPECT_EQ(catalogue.PatternList, "*.*");
}

}
}
