// The two programs as a user starts them: zarvo without a command, zarvo-window without its
// module, and both installed with cmake --install.
#include "settings/SettingsFormat.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo {
namespace {

namespace fs = std::filesystem;

// The first list names variables to remove and the second those to set, so neither case depends on
// the display the tests themselves run under.
const test::EnvironmentChange NoDisplay { { "DISPLAY", "WAYLAND_DISPLAY" }, {} };
// No server has to answer at this display: the tests that use it put a script in the window
// program's place or leave that program out.
const test::EnvironmentChange SomeDisplay { { "WAYLAND_DISPLAY" }, { { "DISPLAY", ":73" } } };

// Programs run in `dir`, which holds two files, while copies of the programs go into a directory
// beside it. The copies therefore never turn up in the listings being compared.
class ProgramsTest : public testing::Test {
protected:
    test::TempDirectory dir;
    // `dir` has to stay the first member, since this path and the next are worked out from it.
    // This one keeps its "/..", so it names the parent without being in its shortest form.
    const std::string scratch = dir.Path() + "/..";
    const std::string programs = fs::path(dir.Path()).parent_path() / "programs";

    void SetUp() override
    {
        dir.MakeFile("NOTES.TXT", 12);
        dir.MakeFile("PLAN.DOC", 3000);
        fs::create_directory(programs);
    }
    // `programs` lies outside `dir`, so it is removed separately, with whatever a test put into
    // it.
    void TearDown() override { fs::remove_all(programs); }

    // A copy of the built program (and of the module unless told otherwise) in `programs`.
    std::string Placed(const char* binary, const char* name) const
    {
        const std::string copy = programs + "/" + name;
        // The copy keeps the file's permissions, so a program can still be run. An existing target
        // makes copy_file throw, so a test can place each name only once.
        fs::copy_file(binary, copy);
        return copy;
    }
};

std::string WithoutLastLine(const std::string& text)
{
    // The search starts before the last character, so the newline that ends the text is not the
    // one found: "a\nb\n" gives "a\n". A single line gives nothing. Texts shorter than two
    // characters are caught first, as size() - 2 would wrap round.
    size_t end = text.size() > 1 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

TEST_F(ProgramsTest, WithoutADisplayZarvoSaysSoAndListsTheWorkingDirectory)
{
    // The explicit command gives the output to compare with. Its status and one known file are
    // asserted first, so that two equal failures cannot pass for a match.
    const test::ProgramRun list = test::RunProgram(ZARVO_BINARY, { "list" }, dir.Path(), scratch, NoDisplay);
    ASSERT_EQ(list.status, 0) << list.err;
    ASSERT_NE(list.out.find("notes.txt"), std::string::npos) << list.out;
    const test::EnvironmentChange cases[] = {
        NoDisplay, { { "WAYLAND_DISPLAY" }, { { "DISPLAY", "" } } }, // set but empty: no display either
    };
    for (const auto& environment : cases) {
        const test::ProgramRun run = test::RunProgram(ZARVO_BINARY, {}, dir.Path(), scratch, environment);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(
            run.err, "zarvo: no display (DISPLAY and WAYLAND_DISPLAY are unset): listing the working directory\n");
        // The free-space line moves with whatever else writes to the disk meanwhile.
        EXPECT_EQ(WithoutLastLine(run.out), WithoutLastLine(list.out));
    }
}

// The window program is started from zarvo's own directory with an argument vector: here a
// stand-in that writes down how it was started.
TEST_F(ProgramsTest, WithADisplayZarvoStartsTheWindowBesideItself)
{
    const std::string zarvo = Placed(ZARVO_BINARY, "zarvo");
    // The module goes along because zarvo stops without it, whatever it is asked to do.
    Placed(ZARVO_MODULE, "zarvo1.rcc");
    const std::string window = programs + "/zarvo-window";
    // The script records its own path, the number of its arguments, its working directory and
    // DISPLAY. `started` is a relative name, so the file lands in the directory the window was
    // started in, and each run overwrites it.
    test::WriteHostFile(window, "#!/bin/sh\necho \"$0|$#|$PWD|$DISPLAY\" > started\n");
    // zarvo can only start the script once it has its execute permission.
    ASSERT_EQ(chmod(window.c_str(), 0755), 0);
    for (const auto& display :
        { SomeDisplay, test::EnvironmentChange { { "DISPLAY" }, { { "WAYLAND_DISPLAY", "wayland-0" } } } }) {
        const test::ProgramRun run = test::RunProgram(zarvo, {}, dir.Path(), scratch, display);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // In the Wayland case DISPLAY is removed, so the script writes nothing after its last bar.
        const std::string shownDisplay = display.set[0].first == "DISPLAY" ? ":73" : "";
        // The file is read as soon as zarvo has returned, so the script must have finished by
        // then: zarvo may not leave it running in the background.
        EXPECT_EQ(test::ReadHostFile(dir.HostPath("started")), window + "|0|" + dir.Path() + "|" + shownDisplay + "\n");
    }
}

TEST_F(ProgramsTest, AWindowProgramThatCannotStartIsReported)
{
    const std::string zarvo = Placed(ZARVO_BINARY, "zarvo");
    Placed(ZARVO_MODULE, "zarvo1.rcc");
    // No zarvo-window was placed beside this copy, so the display is found but the start fails.
    const test::ProgramRun run = test::RunProgram(zarvo, {}, dir.Path(), scratch, SomeDisplay);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Only the beginning is compared, up to the colon; the reason that follows is left open.
    EXPECT_EQ(run.err.rfind("zarvo: cannot start " + programs + "/zarvo-window: ", 0), 0u) << run.err;
}

TEST_F(ProgramsTest, TheWindowStopsBeforeAnyWindowWithoutASoundModule)
{
    const std::string window = Placed(ZARVO_WINDOW_BINARY, "zarvo-window");
    // The offscreen platform needs no display, so the module is the only thing that can stop the
    // window here.
    const test::EnvironmentChange offscreen { {}, { { "QT_QPA_PLATFORM", "offscreen" } } };
    const test::ProgramRun missing = test::RunProgram(window, {}, dir.Path(), scratch, offscreen);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.rfind("zarvo-window: ", 0), 0u) << missing.err;
    EXPECT_NE(missing.err.find(programs + "/zarvo1.rcc"), std::string::npos) << missing.err;

    const std::string module = test::ReadHostFile(ZARVO_MODULE);
    // The file is there but seven bytes short, which tells a damaged module from an absent one.
    test::WriteHostFile(programs + "/zarvo1.rcc", module.substr(0, module.size() - 7));
    const test::ProgramRun damaged = test::RunProgram(window, {}, dir.Path(), scratch, offscreen);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.err.rfind("zarvo-window: ", 0), 0u) << damaged.err;
    // The two failures share their status and their prefix, so the text itself has to tell them
    // apart.
    EXPECT_NE(damaged.err, missing.err);
}

// The window offscreen, told to end once its first scan has filled the file list (what the
// start-up benchmark times it to); defaults to start from, so that no box waits for an answer.
test::ProgramRun RunToTheFirstScan(
    const test::TempDirectory& dir, const std::string& scratch, const std::vector<std::string>& args)
{
    fs::create_directories(dir.ConfigPath() + "/zarvo");
    // Only the file pattern is set, to one that matches both of the fixture's files; everything
    // else keeps its default. The settings have to be in place before the program starts.
    StoredSettings defaults;
    defaults.PatternList = "*.*";
    test::WriteHostFile(
        dir.ConfigPath() + "/zarvo/ZARVO.DAT", FormatSettingsFile(defaults, "Do Not Change These Settings!"));
    const test::EnvironmentChange told { {},
        { { "QT_QPA_PLATFORM", "offscreen" }, { "ZARVO_REPORT_FIRST_SCAN", "1" } } };
    // The first word is the limit in seconds for timeout. A window that never ends is stopped
    // after 20 seconds and gives status 124, so the callers' checks for 0 fail instead of the test
    // run hanging.
    std::vector<std::string> command = { "20", ZARVO_WINDOW_BINARY };
    command.insert(command.end(), args.begin(), args.end());
    return test::RunProgram("/usr/bin/timeout", command, dir.Path(), scratch, told);
}

TEST_F(ProgramsTest, ToldToReportTheFirstScanTheWindowSaysSoOnceTheListIsFilledAndEnds)
{
    const test::ProgramRun run = RunToTheFirstScan(dir, scratch, {});
    EXPECT_EQ(run.status, 0) << run.err;
    // The two lines are the files made in SetUp.
    EXPECT_EQ(run.out, "zarvo-window: file list filled, 2 lines\n");
}

TEST_F(ProgramsTest, TheWindowOpensInTheDirectoryGivenOrSaysWhyNotAndOpensWhereItStarts)
{
    dir.MakeDirectory("sub");
    dir.MakeFile("sub/ONE.TXT", 5);
    // "sub" holds one file and the starting directory two, so the number of lines tells which of
    // them was opened.
    const test::ProgramRun there = RunToTheFirstScan(dir, scratch, { "sub" });
    EXPECT_EQ(there.status, 0) << there.err;
    EXPECT_EQ(there.err.find("zarvo-window:"), std::string::npos) << there.err;
    EXPECT_EQ(there.out, "zarvo-window: file list filled, 1 lines\n");

    // After "--" the name is taken as a directory in spite of its leading dash. A directory that
    // cannot be opened is not fatal: the status stays 0 and the two files of the starting
    // directory are listed.
    const test::ProgramRun refused = RunToTheFirstScan(dir, scratch, { "--", "-missing" });
    EXPECT_EQ(refused.status, 0) << refused.err;
    EXPECT_EQ(refused.err.rfind(
                  "zarvo-window: cannot open in '-missing': path not found; opening in the current directory\n", 0),
        0u)
        << refused.err;
    EXPECT_EQ(refused.out, "zarvo-window: file list filled, 2 lines\n");
}

// Its help, its version and bad usage need neither a display nor the module; without a
// display the window is not even tried.
TEST_F(ProgramsTest, TheWindowProgramsHelpVersionUsageAndNoDisplayAreLinesOfItsOwn)
{
    // Placed without the module, so a case that ends as expected also shows that the module was
    // not needed.
    const std::string window = Placed(ZARVO_WINDOW_BINARY, "zarvo-window");
    // QT_QPA_PLATFORM is removed too, as a value inherited from the test run could give the
    // program a platform that needs no display.
    const test::EnvironmentChange nothing { { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }, {} };
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // 0 for an answer, 2 for bad usage and 3 for no display, apart from the 1 that a missing
        // or damaged module gives.
        int status;
        const char* outStart;
        const char* err;
    };
    const Case cases[] = {
        { "help", { "--help" }, 0, "usage: zarvo-window [DIR]\n       zarvo-window --help | --version\n", "" },
        { "short help, after a directory", { "sub", "-h" }, 0, "usage: zarvo-window [DIR]\n", "" },
        { "version", { "--version" }, 0, "zarvo-window 2.02\nLicense GPL-3.0-or-later: ", "" },
        { "an unknown option", { "--frobnicate" }, 2, "",
            "zarvo-window: unknown option '--frobnicate' (try zarvo-window --help)\n" },
        { "two directories", { "one", "two" }, 2, "",
            "zarvo-window: one DIR at most, 'two' is another (try zarvo-window --help)\n" },
        { "no display", {}, 3, "", "zarvo-window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n" },
        { "no display, with a directory", { "sub" }, 3, "",
            "zarvo-window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramRun run = test::RunProgram(window, c.args, dir.Path(), scratch, nothing);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
        // The prefix check above passes for any output when no start is expected, so this adds
        // that output appears exactly when one is.
        EXPECT_EQ(run.out.empty(), *c.outStart == 0) << run.out;
        EXPECT_EQ(run.err, c.err);
    }
}

// zarvo starts as fast as the tools beside it: the toolkit is the window's alone.
TEST_F(ProgramsTest, OnlyTheWindowLinksTheToolkit)
{
    // ldd also lists libraries that other libraries bring in, so the toolkit would show even if
    // zarvo linked it only indirectly.
    const test::ProgramRun zarvo = test::RunProgram("/usr/bin/ldd", { ZARVO_BINARY }, dir.Path(), scratch);
    ASSERT_EQ(zarvo.status, 0) << zarvo.err;
    EXPECT_EQ(zarvo.out.find("libQt"), std::string::npos) << zarvo.out;
    const test::ProgramRun window = test::RunProgram("/usr/bin/ldd", { ZARVO_WINDOW_BINARY }, dir.Path(), scratch);
    ASSERT_EQ(window.status, 0) << window.err;
    // Also shows that the search above would have found the toolkit under this name in ldd's
    // output.
    EXPECT_NE(window.out.find("libQt6Widgets.so"), std::string::npos) << window.out;
}

TEST_F(ProgramsTest, HelpNamesTheWindow)
{
    const test::ProgramRun run = test::RunProgram(ZARVO_BINARY, { "--help" }, dir.Path(), scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("       zarvo\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Without a command, zarvo opens its window (zarvo-window); without a display it lists the\n"
                           "working directory instead.\n"),
        std::string::npos)
        << run.out;
}

// Copied alone, each program names both places it looked for its module, and stops. (The
// window's --help needs no module: it is asked to open.)
TEST_F(ProgramsTest, AProgramWithoutItsFilesSaysWhereItLooked)
{
    const test::EnvironmentChange offscreen { {}, { { "QT_QPA_PLATFORM", "offscreen" } } };
    // The programs look in share/zarvo under the parent of their own directory, as for an
    // installed bin/, and then right beside themselves. Both copies go into the same directory, so
    // one message serves for both.
    const std::string prefix = fs::path(programs).parent_path();
    const std::string looked = "cannot find the resource module: neither " + prefix + "/share/zarvo/zarvo1.rcc nor "
        + programs + "/zarvo1.rcc exists\n";
    for (const auto& [binary, name] :
        { std::pair { ZARVO_BINARY, "zarvo" }, std::pair { ZARVO_WINDOW_BINARY, "zarvo-window" } }) {
        const std::vector<std::string> args { std::string(name) == "zarvo" ? "--help" : "." };
        const test::ProgramRun run = test::RunProgram(Placed(binary, name), args, dir.Path(), scratch, offscreen);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_EQ(run.err, std::string(name) + ": " + looked);
    }
}

TEST_F(ProgramsTest, InstallPlacesBothProgramsTheirFilesAndTheDesktopEntry)
{
    // DESTDIR is put in front of the prefix, so everything lands under this directory and the real
    // /opt is left alone, while the installed files may still name /opt/zarvo.
    const std::string stage = scratch + "/stage";
    const test::ProgramRun install
        = test::RunProgram(CMAKE_COMMAND, { "--install", ZARVO_BUILD_DIR, "--prefix", "/opt/zarvo" }, dir.Path(),
            scratch, { {}, { { "DESTDIR", stage } } });
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    const std::string root = stage + "/opt/zarvo";
    // is_regular_file follows links, so links are ruled out separately: an installed file must not
    // point back into the build.
    for (const char* file : { "bin/zarvo", "bin/zarvo-window", "share/zarvo/zarvo1.rcc", "share/zarvo/zarvo.html",
             "lib/zarvo/zarvo-exif.so", "share/applications/org.zarvo.Zarvo.desktop",
             "share/icons/hicolor/64x64/apps/org.zarvo.Zarvo.png",
             "share/icons/hicolor/scalable/apps/org.zarvo.Zarvo.svg", "share/metainfo/org.zarvo.Zarvo.metainfo.xml" })
        EXPECT_TRUE(fs::is_regular_file(root + "/" + file) && !fs::is_symlink(root + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(root + "/libexec")) << "nothing of the programs is left in libexec/";
    // The eight bytes that open every PNG file.
    EXPECT_EQ(test::ReadHostFile(root + "/share/icons/hicolor/64x64/apps/org.zarvo.Zarvo.png").substr(0, 8),
        "\x89PNG\r\n\x1a\n");
    const std::string desktop = test::ReadHostFile(root + "/share/applications/org.zarvo.Zarvo.desktop");
    // The path carries the prefix without the staging directory, since that is where the program
    // will be once the package is in place. The newlines on both sides make this a match of a
    // whole line.
    EXPECT_NE(desktop.find("\nExec=/opt/zarvo/bin/zarvo-window\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=org.zarvo.Zarvo\n"), std::string::npos) << desktop;
    EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u) << desktop;

    // The installed program finds its module in share/zarvo and its picture reader in lib/zarvo,
    // from its own place, through a link to it too.
    const test::ProgramRun version = test::RunProgram(root + "/bin/zarvo", { "--version" }, dir.Path(), scratch);
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out.rfind("zarvo 2.02\n", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("\nResource module: /"), std::string::npos) << version.out;
    // Only the end is compared, because the path used to start the program contains "/.." and the
    // program may print it in another form.
    EXPECT_TRUE(version.out.ends_with("/stage/opt/zarvo/share/zarvo/zarvo1.rcc\n")) << version.out;
    const test::ProgramRun listing = test::RunProgram(root + "/bin/zarvo", {}, dir.Path(), scratch, NoDisplay);
    EXPECT_EQ(listing.status, 0) << listing.err;
    EXPECT_NE(listing.out.find("plan.doc"), std::string::npos) << listing.out;
    fs::copy_file(ZARVO_DATED_PICTURE, dir.HostPath("dated.jpg"));
    const std::string linked = scratch + "/zarvo-link";
    // The link lies outside the installed tree, so a program that searched from the link's
    // directory would find neither its module nor its picture reader.
    fs::create_symlink(root + "/bin/zarvo", linked);
    // The dry run has to read the picture's date to say what it would do, which makes it depend on
    // the picture reader.
    const test::ProgramRun pictures
        = test::RunProgram(linked, { "stamp", "--from-exif", "--dry-run", "dated.jpg" }, dir.Path(), scratch);
    EXPECT_EQ(pictures.status, 0) << pictures.err;
    EXPECT_EQ(pictures.out.rfind("would stamp dated.jpg: ", 0), 0u) << pictures.out;
    // The link and the staging directory lie outside `dir` and `programs`, so TearDown would not
    // remove them.
    fs::remove(linked);
    fs::remove_all(stage);
}

}
}
