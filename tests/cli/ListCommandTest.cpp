/*
 * Runs the built program's list command on a small directory of known files and compares its exit
 * status, standard output and standard error with exact lines. The fixture makes the files anew
 * for each test, RunZarvo starts the program and splits what it printed into lines, and
 * WithoutFreeSpace takes off the closing line, whose figures depend on the disk. The later tests
 * cover refusals: status 2 for arguments that cannot be used, status 1 for a directory that cannot
 * be entered, the latter for other commands as well.
 */
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDateTime.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace zarvo {
namespace {

struct RunResult {
    int status { -1 };
    std::vector<std::string> out;
    std::vector<std::string> err;
};

RunResult RunZarvo(
    const std::vector<std::string>& args, const std::string& workingDirectory, const std::string& scratch)
{
    auto run = test::RunProgram(ZARVO_BINARY, args, workingDirectory, scratch);
    return { run.status, test::SplitLines(run.out), test::SplitLines(run.err) };
}

// The braces fill the time before the date, following the member order of DosDateTime. Seconds are
// fixed at 0, which is why the expected lines below show :00.
constexpr DosDateTime When(int year, int month, int day, int hour, int minute)
{
    return { PackDosTime(hour, minute, 0), PackDosDate(year, month, day) };
}

// A directory to list, apart from the one the program is started in.
class ListCommand : public testing::Test {
protected:
    // dir has to stay first: scratch and listed are initialised from it, and members are
    // initialised in the order of their declaration.
    test::TempDirectory dir;
    const std::string scratch = dir.Path() + "/..";
    const std::string listed = dir.HostPath("listed");

    void SetUp() override
    {
        dir.MakeDirectory("listed");
        // No expected line or total mentions subdir, so its presence checks that a directory is
        // neither listed nor counted as a file.
        dir.MakeDirectory("listed/subdir");
        MakeListedFile("readme.txt", 1234, When(1996, 7, 4, 23, 45), AttrReadOnly | AttrArchive);
        MakeListedFile("big.dat", 3000000, When(2001, 1, 2, 9, 5));
        MakeListedFile("a_b.txt", 500, When(2010, 3, 4, 12, 0));
        MakeListedFile("notes", 20, When(1988, 11, 30, 0, 30));
        // Hidden, so it shows up only with --all. Its 7 bytes raise the sum from 3,001,754 to
        // 3,001,761, which still prints as 3.00 MB; only the count changes, from 4 to 5.
        MakeListedFile("secret.txt", 7, When(1999, 9, 9, 9, 9), AttrHidden);
    }

    void MakeListedFile(const std::string& name, int64_t size, DosDateTime when, uint8_t attributes = 0)
    {
        dir.MakeFile("listed/" + name, size, when, attributes);
    }

    // The last line is dropped even when it fails the pattern, since EXPECT_TRUE does not leave
    // the function, and the caller can still compare the rest. Empty output passes through
    // unchanged, because back() and pop_back() need an element.
    static RunResult WithoutFreeSpace(RunResult run)
    {
        if (!run.out.empty()) {
            EXPECT_TRUE(std::regex_match(run.out.back(), std::regex(R"([A-Z]: .+ free, .+ total)"))) << run.out.back();
            run.out.pop_back();
        }
        return run;
    }
};

// Times set in SetUp on a 24-hour clock are expected on a 12-hour one: 23:45 becomes 11:45 pm,
// 12:00 stays 12:00 pm and 0:30 becomes 12:30 am. Attribute letters end the line, so a file
// without any leaves trailing blanks that count in the comparison.
const std::string Readme = "readme.txt 1,234 07/04/96    11:45:00 pm    ra";
const std::string Big = "big.dat 3,000,000 01/02/01    09:05:00 am    ";
const std::string AB = "a_b.txt 500 03/04/10    12:00:00 pm    ";
const std::string Notes = "notes 20 11/30/88    12:30:00 am    ";
const std::string Secret = "secret.txt 7 09/09/99    09:09:00 am    h";

TEST_F(ListCommand, PrintsTheLinesThenTheTotals)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> expected;
    };
    // Size and date run from the largest and newest down; type puts notes, which has no extension,
    // first and orders the two .txt files by name. Totals go by thousands: 500 + 20 + 1,234 =
    // 1,754 bytes is 1.75 KB. With date and name both set, date decides although name is given
    // last: by name, notes would precede readme.txt. NOTES finds notes, so neither case nor the
    // blank after the semicolon matters.
    const Case cases[] = {
        { "name order", {}, { AB, Big, Notes, Readme, "Total 4 Files ( 3.00 MB )" } },
        { "size order", { "--sort", "size" }, { Big, Readme, AB, Notes, "Total 4 Files ( 3.00 MB )" } },
        { "date order", { "--sort", "date" }, { AB, Big, Readme, Notes, "Total 4 Files ( 3.00 MB )" } },
        { "type order", { "--sort", "type" }, { Notes, Big, AB, Readme, "Total 4 Files ( 3.00 MB )" } },
        // Several flags apply in the fixed order, the last one set deciding.
        { "date and name", { "--sort", "date", "--sort", "name" },
            { AB, Big, Readme, Notes, "Total 4 Files ( 3.00 MB )" } },
        { "pattern list", { "--types", "*.txt; NOTES" }, { AB, Notes, Readme, "Total 3 Files ( 1.75 KB )" } },
        { "no match", { "--types", "*.exe" }, { "Total 0 Files ( 0 Bytes )" } },
        { "view all files", { "--all" }, { AB, Big, Notes, Readme, Secret, "Total 5 Files ( 3.00 MB )" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto args = std::vector<std::string> { "list" };
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(listed);
        auto run = WithoutFreeSpace(RunZarvo(args, dir.Path(), scratch));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.expected);
        EXPECT_TRUE(run.err.empty());
    }
}

TEST_F(ListCommand, ListsTheWorkingDirectoryByDefault)
{
    // With no directory given, the one the program starts in is listed. R*.* takes readme.txt
    // alone, and the total then says File instead of Files.
    auto run = WithoutFreeSpace(RunZarvo({ "list", "--types", "R*.*" }, listed, scratch));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, (std::vector<std::string> { Readme, "Total 1 File ( 1.23 KB )" }));

    // Started one level higher, the program must resolve the relative name against its working
    // directory and print the same lines.
    auto relative = WithoutFreeSpace(RunZarvo({ "list", "--types", "R*.*", "listed" }, dir.Path(), scratch));
    EXPECT_EQ(relative.out, run.out);
}

TEST_F(ListCommand, BadUsageIsOneLineAndExitTwo)
{
    const std::vector<std::vector<std::string>> cases {
        { "list", "--sort", "colour" },
        { "list", "--types" },
        { "list", "--cross-devices" },
        { "list", listed, listed },
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        auto run = RunZarvo(args, dir.Path(), scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.size(), 1u);
    }
}

TEST_F(ListCommand, DirectoryThatCannotBeEnteredIsReported)
{
    // The second target exists but is a file; it gets the same "path not found" as a missing one.
    for (const std::string& target : { dir.HostPath("missing"), dir.HostPath("listed/notes") }) {
        SCOPED_TRACE(target);
        auto run = RunZarvo({ "list", target }, dir.Path(), scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err,
            std::vector<std::string> {
                "zarvo list: cannot make '" + target + "' the current directory: path not found" });
    }
}

// Each command prints the one line itself, under its own name, and touches nothing.
TEST_F(ListCommand, EveryCommandNamesItselfWhenItsDirectoryCannotBeEntered)
{
    const std::string missing = dir.HostPath("missing");
    const std::string reason = "cannot make '" + missing + "' the current directory: path not found";
    // backup and restore take the directory as an operand. The others need --dir for it, since
    // their operands are file names, masks or attribute changes.
    for (const auto& [args, line] : std::vector<std::pair<std::vector<std::string>, std::string>> {
             { { "backup", "--yes", missing }, "zarvo backup: " + reason },
             { { "restore", missing }, "zarvo restore: " + reason },
             { { "stamp", "--dir", missing, "--now", "*.*" }, "zarvo stamp: " + reason },
             { { "delete", "--dir", missing, "*.*" }, "zarvo delete: " + reason },
             { { "rename", "--dir", missing, "a.txt", "b.txt" }, "zarvo rename: " + reason },
             { { "attrib", "--dir", missing, "+r", "*.*" }, "zarvo attrib: " + reason },
             { { "copy", "--dir", missing, "*.*", "out" }, "zarvo copy: " + reason },
             { { "move", "--dir", missing, "*.*", "out" }, "zarvo move: " + reason } }) {
        SCOPED_TRACE(args[0]);
        auto run = RunZarvo(args, dir.Path(), scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err, std::vector<std::string> { line });
    }
}

}
}
