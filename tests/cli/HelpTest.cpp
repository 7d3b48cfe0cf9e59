// Help and version on standard output with exit 0; bad usage one line on standard error, exit 2.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

class HelpTest : public testing::Test {
protected:
    test::TempDirectory dir;

    // Runs the built program in the temporary directory and hands back status, standard output and
    // standard error separately, so that a test can tell which stream a text went to.
    test::ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return test::RunProgram(ZARVO_BINARY, args, dir.Path(), dir.Path() + "/..");
    }
};

TEST_F(HelpTest, ListHelpIsItsUsageAndEveryOption)
{
    const auto run = Zarvo({ "list", "--help" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Compared to the last character, so a new option or a changed wording in the help needs the
    // same change here. Backslashes are doubled for C++: "\\t" is printed as \t, and "\\\\" as two
    // backslashes.
    EXPECT_EQ(run.out,
        "usage: zarvo list [--types LIST] [--sort name|type|size|date]... [--all]\n"
        "                  [--recursive [--cross-devices]] [--format tsv|json] [DIR]\n"
        "\n"
        "Lists the files of a directory as the file list shows them, then the totals and the free space.\n"
        "\n"
        "  DIR                     the directory to list (default: the working directory)\n"
        "  -t, --types LIST        the file types to list, masks joined by ';' (*.txt;*.doc)\n"
        "      --sort KEY          order by name, type, size or date; each --sort adds its key\n"
        "  -a, --all               list hidden and system files too\n"
        "  -R, --recursive         each directory below DIR too, depth first by name; no link to a\n"
        "                          directory is followed, no other file system entered (as find -xdev)\n"
        "      --cross-devices     with --recursive: enter directories on other file systems too\n"
        "      --format tsv|json   one record a file for programs, without totals (see below)\n"
        "  -h, --help              show this help\n"
        "      --version           show the version, the licence and where the resource module was found\n"
        "\n"
        "--format tsv: directory, host name, shown name, size, modification time (ISO 8601 to the\n"
        "nanosecond, with the offset: 2024-03-15T10:15:00.123456789+01:00) and attributes (r-h-) in\n"
        "tab-separated fields, a tab, newline, carriage return or backslash in a field as \\t \\n \\r \\\\.\n"
        "--format json: one array, an object a file with the same fields (directory, host_name,\n"
        "shown_name, size, modified, attributes); a byte of a name that is not UTF-8 is \\udc80-\\udcff.\n"
        "The directory is DIR as given (. without DIR), or under --recursive the directory's path from it.\n");
}

TEST_F(HelpTest, EachCommandDescribesTheOptionsItTakes)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rows; // the start of a line each
    };
    // The blank that ends an option's row keeps it from matching a longer option that begins the
    // same way. The six blanks before a long option say that it has no short letter, so "
    // --all " under attrib also checks that -a is not offered there for --all.
    const Case cases[] = {
        { { "stamp", "-h" },
            { "usage: zarvo stamp [--dir DIR]", "  MASK... ", "  -t, --types LIST ", "  -a, --all ", "  -d, --dir DIR ",
                "      --settings FILE ", "      --date M-D-YYYY ", "      --time H:M:S ", "      --am ", "      --pm ",
                "      --now ", "  -R, --recursive ", "      --cross-devices ", "  -h, --help " } },
        { { "backup", "--help" },
            { "usage: zarvo backup ", "  DIR ", "  -t, --types LIST ", "  -a, --all ", "  -y, --yes ",
                "  -R, --recursive " } },
        { { "restore", "--help" },
            { "usage: zarvo restore [--recursive [--cross-devices]] [--dry-run] [DIR]", "  DIR ", "  -R, --recursive ",
                "  -n, --dry-run ", "  -h, --help " } },
        { { "help", "restore" },
            { "usage: zarvo restore [--recursive [--cross-devices]] [--dry-run] [DIR]", "  DIR ", "  -n, --dry-run ",
                "  -h, --help " } },
        // -a and -h are attrib's words for the archive and hidden attributes.
        { { "attrib", "--help" },
            { "usage: zarvo attrib ", "  -R, --recursive ", "      --cross-devices ", "  -n, --dry-run ",
                "      --all ", "      --help " } },
        // Help wins over whatever else the line holds.
        { { "stamp", "*.txt", "--help" }, { "usage: zarvo stamp ", "      --now " } },
    };
    for (const auto& c : cases) {
        // Reads two arguments, so each case must have at least that many.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const auto lines = test::SplitLines(run.out);
        for (const auto& row : c.rows) {
            // Looks for a line that starts with the row, wherever it stands. Neither the order of
            // the lines nor the description after the option is checked.
            const bool shown = std::any_of(
                lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(row); });
            EXPECT_TRUE(shown) << "no line '" << row << "' in\n" << run.out;
        }
    }
    // Restore lists nothing, so it describes no listing option.
    EXPECT_EQ(Zarvo({ "restore", "--help" }).out.find("--types"), std::string::npos);
}

TEST_F(HelpTest, ProgramHelpNamesEveryCommand)
{
    // Three spellings of one request, each of which must give the same kind of answer on standard
    // output with status 0.
    for (const char* asked : { "--help", "-h", "help" }) {
        SCOPED_TRACE(asked);
        const auto run = Zarvo({ asked });
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // rfind with position 0 tries the start of the text alone, so this checks that the output
        // begins with the usage lines, whatever follows them.
        EXPECT_EQ(run.out.rfind("usage: zarvo COMMAND [OPTIONS...]\n       zarvo --help | --version\n", 0), 0u)
            << run.out;
        // The newline and two blanks in front make sure that the command has its own line in the
        // list, and is not just mentioned in a sentence.
        for (const char* command : { "\n  list ", "\n  stamp ", "\n  backup ", "\n  restore " })
            EXPECT_NE(run.out.find(command), std::string::npos) << command;
        EXPECT_NE(run.out.find("Run \"zarvo COMMAND --help\" for a command's options.\n"), std::string::npos);
        // The help must stand on its own and not send the user to another document.
        EXPECT_EQ(run.out.find("README"), std::string::npos);
    }
}

TEST_F(HelpTest, VersionNamesTheLicenceAndTheModule)
{
    // The module is expected beside the program: the path is cut at its last slash and the
    // module's name put on, so "/b/zarvo" gives "/b/zarvo1.rcc". ZARVO_BINARY therefore has to
    // hold a path with a slash.
    const std::string module
        = std::string(ZARVO_BINARY).substr(0, std::string(ZARVO_BINARY).rfind('/')) + "/zarvo1.rcc";
    // The version may be asked of the program or of a command, and the answer is the same text.
    // The first entry spells out its type because the loop deduces the type of the list from it.
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "--version" }, { "stamp", "--version" } }) {
        SCOPED_TRACE(args[0]);
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 0);
        // The whole text is compared, so a new version number has to be entered here as well.
        EXPECT_EQ(run.out,
            "zarvo 2.02\n"
            "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n"
            "Resource module: "
                + module + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(HelpTest, BadUsageIsOneLineThatSaysWhereHelpIs)
{
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // The prefix shows who found the fault: "zarvo:" when no command was recognised, "zarvo list:"
    // once one was, and the hint then points to the help of that command. The two also quote
    // differently: '--verbose' stands in quotes at program level and bare after a command. Where a
    // date or a time is malformed, the other one is valid, so the message can concern just the one
    // under test; "1:00" fails because it has no seconds.
    const Case cases[] = {
        { { "bogus" }, "zarvo: unknown command 'bogus' (try zarvo --help)" },
        { { "--verbose" }, "zarvo: unknown option '--verbose' (try zarvo --help)" },
        { { "help", "bogus" }, "zarvo: unknown command 'bogus' (try zarvo --help)" },
        { { "list", "--verbose" }, "zarvo list: unknown option --verbose (try zarvo list --help)" },
        { { "restore", "--sort", "name" }, "zarvo restore: unknown option --sort (try zarvo restore --help)" },
        { { "backup", "--sort", "name" }, "zarvo backup: unknown option --sort (try zarvo backup --help)" },
        { { "stamp", "--sort", "colour", "--now", "*" },
            "zarvo stamp: --sort takes name, type, size or date, not 'colour' (try zarvo stamp --help)" },
        { { "stamp", "--date", "x", "--time", "1:00:00", "*" },
            "zarvo stamp: --date takes M-D-YYYY or YYYY-MM-DD, not 'x' (try zarvo stamp --help)" },
        { { "stamp", "--date", "1-2-2000", "--time", "1:00", "*" },
            "zarvo stamp: --time takes H:M:S, not '1:00' (try zarvo stamp --help)" },
        { { "stamp", "--now", "--am", "--pm", "*" },
            "zarvo stamp: --am and --pm exclude each other (try zarvo stamp --help)" },
        { { "stamp", "--now" }, "zarvo stamp: no MASK given (try zarvo stamp --help)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto run = Zarvo(c.args);
        // Status 2 sets a mistyped command apart from one that was understood but failed, which
        // ends with 1.
        EXPECT_EQ(run.status, 2);
        // Nothing may reach standard output, where a program reading the result would take the
        // message for data.
        EXPECT_EQ(run.out, "");
        // With the newline added this is the entire output, so a second line, such as a usage
        // text, would fail the test.
        EXPECT_EQ(run.err, std::string(c.line) + "\n");
    }
}

}
}
