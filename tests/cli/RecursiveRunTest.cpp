// Commands run with --recursive over a small tree: every directory once, in the byte order of the
// names, depth first, no link to a directory followed; each directory acted on through its own
// listing; a directory that cannot be read reported while the rest goes on. And a list over a copy
// of /usr/share/doc against find.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;

// One directory of a recursive list: its heading and its count of files.
struct ListedBlock {
    std::string heading;
    int files { -1 };
    bool operator==(const ListedBlock&) const = default;
};

void PrintTo(const ListedBlock& block, std::ostream* out)
{
    *out << block.heading << " (" << block.files << ")";
}

// The blocks of `ls -R` form: a heading line "DIR:" first and after each blank line, then the
// directory's lines; for list, "Total N Files" among them.
std::vector<ListedBlock> Blocks(const std::string& out)
{
    static const std::regex total(R"(Total ([0-9,]+) Files? .*)");
    std::vector<ListedBlock> blocks;
    bool headingNext = true;
    for (const std::string& line : SplitLines(out)) {
        std::smatch match;
        if (headingNext && line.ends_with(':'))
            blocks.push_back({ line.substr(0, line.size() - 1) });
        else if (!blocks.empty() && std::regex_match(line, match, total))
            blocks.back().files = std::stoi(std::regex_replace(match[1].str(), std::regex(","), ""));
        headingNext = line.empty();
    }
    return blocks;
}

std::vector<std::string> Headings(const std::string& out)
{
    std::vector<std::string> headings;
    for (const ListedBlock& block : Blocks(out))
        headings.push_back(block.heading);
    return headings;
}

timespec ModifiedTime(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

void SetModifiedTime(const fs::path& path, time_t seconds, long nanoseconds)
{
    const timespec times[2] = { { 0, UTIME_OMIT }, { seconds, nanoseconds } };
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// tree/ with names that sort apart from the order they are made in, blanks, case twins, a hidden
// directory, an empty one, and a link to a directory outside the tree (never followed).
class RecursiveRun : public testing::Test {
protected:
    TempDirectory dir;
    const fs::path tree = dir.HostPath("tree");
    const std::string scratch = dir.Path() + "/..";
    const std::vector<std::string> files { "zz/z.txt", "b dir/x/i.txt", "b dir/g.txt", "a/low.txt", "A/up.txt",
        ".hid/h.txt", "f.txt" };
    const std::vector<std::string> treeHeadings { "tree", "tree/.hid", "tree/A", "tree/a", "tree/b dir", "tree/b dir/x",
        "tree/zz", "tree/zz/empty" };

    void SetUp() override
    {
        fs::create_directories(tree / "zz/empty");
        fs::create_directories(dir.HostPath("outside"));
        {
            std::ofstream(dir.HostPath("outside/o.txt")) << "o";
        }
        for (const std::string& name : files) {
            fs::create_directories((tree / name).parent_path());
            std::ofstream(tree / name) << name;
        }
        fs::create_directory_symlink("../outside", tree / "link");
    }

    ProgramRun Zarvo(const std::vector<std::string>& args, const std::string& where = ".",
        const EnvironmentChange& environment = {}) const
    {
        return RunProgram(ZARVO_BINARY, args, where == "." ? dir.Path() : dir.HostPath(where), scratch, environment);
    }
};

TEST_F(RecursiveRun, ListVisitsEachDirectoryOnceDepthFirstInByteOrder)
{
    const auto run = Zarvo({ "list", "--recursive", "tree" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Headings(run.out), treeHeadings);
    EXPECT_EQ(run.out.find("o.txt"), std::string::npos) << "the link to a directory was followed";
    // Without DIR the headings start from ".", as ls -R names them.
    const auto here = Zarvo({ "list", "--recursive" }, "tree");
    const std::vector<std::string> fromHere { ".", "./.hid", "./A", "./a", "./b dir", "./b dir/x", "./zz",
        "./zz/empty" };
    EXPECT_EQ(Headings(here.out), fromHere);
}

TEST_F(RecursiveRun, StampAndAttribActInEveryDirectoryAndNotThroughTheLink)
{
    const timespec outside = ModifiedTime(dir.HostPath("outside/o.txt"));
    auto stamped
        = Zarvo({ "stamp", "--recursive", "--dir", "tree", "--date", "3-15-2024", "--time", "10:15:00", "*.txt" });
    EXPECT_EQ(stamped.status, 0) << stamped.err;
    std::tm local {};
    local.tm_year = 124, local.tm_mon = 2, local.tm_mday = 15, local.tm_hour = 10, local.tm_min = 15,
    local.tm_isdst = -1;
    const time_t expected = mktime(&local);
    for (const std::string& name : files)
        EXPECT_EQ(ModifiedTime(tree / name).tv_sec, expected) << name;

    auto attributes = Zarvo({ "attrib", "--recursive", "--dir", "tree", "+r", "*.txt" });
    EXPECT_EQ(attributes.status, 0) << attributes.err;
    for (const std::string& name : files)
        EXPECT_EQ(fs::status(tree / name).permissions() & fs::perms::owner_write, fs::perms::none) << name;

    EXPECT_EQ(ModifiedTime(dir.HostPath("outside/o.txt")).tv_sec, outside.tv_sec);
    EXPECT_NE(fs::status(dir.HostPath("outside/o.txt")).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A dry run over the tree: each file's line under its directory's heading, and nothing changed.
TEST_F(RecursiveRun, DryRunsNameEachFileUnderItsDirectory)
{
    const timespec before = ModifiedTime(tree / "a/low.txt");
    {
        std::ofstream(tree / "a/second.txt") << "two lines, one heading";
    }
    for (const std::vector<std::string>& args : {
             std::vector<std::string> {
                 "stamp", "--recursive", "--dry-run", "--dir", "tree", "--shift", "+1h", "*.txt" },
             std::vector<std::string> { "attrib", "--recursive", "--dry-run", "--dir", "tree", "+r", "*.txt" },
         }) {
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
        const std::vector<std::string> withFiles { "tree", "tree/.hid", "tree/A", "tree/a", "tree/b dir",
            "tree/b dir/x", "tree/zz" };
        EXPECT_EQ(Headings(run.out), withFiles) << args[0];
        EXPECT_NE(run.out.find(
                      "tree/a:\nwould " + std::string(args[0] == "stamp" ? "stamp" : "set attributes of") + " low.txt"),
            std::string::npos)
            << run.out;
    }
    EXPECT_EQ(ModifiedTime(tree / "a/low.txt").tv_nsec, before.tv_nsec);
    EXPECT_EQ(ModifiedTime(tree / "a/low.txt").tv_sec, before.tv_sec);
    EXPECT_NE(fs::status(tree / "a/low.txt").permissions() & fs::perms::owner_write, fs::perms::none);
}

// A time that does not exist here is refused once, before any directory is touched.
TEST_F(RecursiveRun, ATimeTheClocksSkipIsRefusedOnceForTheWholeTree)
{
    const timespec before = ModifiedTime(tree / "zz/z.txt");
    const auto run
        = Zarvo({ "stamp", "--recursive", "--dir", "tree", "--date", "3-31-2024", "--time", "2:30:00", "*.txt" }, ".",
            { {}, { { "TZ", "Europe/Berlin" } } });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.err),
        std::vector<std::string> { "zarvo: tree: The time 3-31-2024 2:30:00 AM does not exist here (the clocks skip "
                                   "it); nothing was stamped." });
    EXPECT_EQ(ModifiedTime(tree / "zz/z.txt").tv_sec, before.tv_sec);
}

// An operand is the tree's: missing in one directory is no fault, missing in all of them is.
TEST_F(RecursiveRun, AnOperandIsMissedOnlyWhereItReachesNothingInTheWholeTree)
{
    struct Case {
        const char* name;
        std::string operand;
        int status;
        std::string err;
        std::vector<std::string> headings; // of the directories with a file listed
    };
    const Case cases[] = {
        { "a name in one directory", "g.txt", 0, "", { "tree/b dir" } },
        { "a mask in some", "*.txt", 0, "",
            { "tree", "tree/.hid", "tree/A", "tree/a", "tree/b dir", "tree/b dir/x", "tree/zz" } },
        { "a mask in none", "*.doc", 1, "zarvo: *.doc names no listed file; nothing was done with it.\n", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Zarvo({ "attrib", "--recursive", "--dir", "tree", c.operand });
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(Headings(run.out), c.headings);
    }
}

TEST_F(RecursiveRun, BackupWritesOneLogInEachDirectoryAndRestorePutsEachBack)
{
    std::map<std::string, timespec> before;
    for (size_t i = 0; i < files.size(); ++i) {
        SetModifiedTime(tree / files[i], 978307200 + static_cast<time_t>(i) * 3600, 123456789);
        before[files[i]] = ModifiedTime(tree / files[i]);
    }
    const auto backup = Zarvo({ "backup", "--recursive", "--all", "tree" });
    EXPECT_EQ(backup.status, 0) << backup.err;
    for (const std::string& heading : treeHeadings)
        EXPECT_TRUE(fs::is_regular_file(dir.HostPath(heading) + "/zarvo.log")) << heading;
    EXPECT_FALSE(fs::exists(dir.HostPath("outside/zarvo.log")));
    // Each directory's message names it.
    EXPECT_NE(backup.err.find("zarvo: tree/b dir/x: "), std::string::npos) << backup.err;

    auto stamped = Zarvo({ "stamp", "--recursive", "--all", "--dir", "tree", "--now", "*.txt" });
    ASSERT_EQ(stamped.status, 0) << stamped.err;
    const auto restore = Zarvo({ "restore", "--recursive", "tree" });
    EXPECT_EQ(restore.status, 0) << restore.err;
    for (const std::string& name : files) {
        EXPECT_EQ(ModifiedTime(tree / name).tv_sec, before[name].tv_sec) << name;
        EXPECT_EQ(ModifiedTime(tree / name).tv_nsec, before[name].tv_nsec) << name;
    }
}

// Root reads every directory: the run as user 65534 (tests/unprivileged) is the one that meets these.
TEST_F(RecursiveRun, ADirectoryThatCannotBeReadIsReportedAndTheRestGoesOn)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every directory; the run as user 65534 checks this";
    fs::create_directories(tree / "b dir/locked/deep");
    fs::create_directories(tree / "b dir/unsearchable");
    fs::permissions(tree / "b dir/locked", fs::perms::owner_exec);
    fs::permissions(tree / "b dir/unsearchable", fs::perms::owner_read);
    const auto run = Zarvo({ "list", "--recursive", "tree" });
    fs::permissions(tree / "b dir/locked", fs::perms::owner_all);
    fs::permissions(tree / "b dir/unsearchable", fs::perms::owner_all);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "zarvo: Cannot read the directory tree/b dir/locked (Permission denied); it and all below it were passed "
        "over.\n"
        "zarvo: Cannot read the directory tree/b dir/unsearchable (Permission denied); it and all below it were passed "
        "over.\n");
    EXPECT_EQ(Headings(run.out), treeHeadings);
}

// A copy of /usr/share/doc's tree (its files empty, its links as they are): the list visits the
// directories find visits, in the order of find over sorted names, and lists in each the entries
// find takes for files, links to files included (--all: hidden ones too).
TEST_F(RecursiveRun, ListOfACopyOfUsrShareDocAgreesWithFind)
{
    const fs::path doc = "/usr/share/doc";
    if (!fs::is_directory(doc))
        GTEST_SKIP() << "this machine has no /usr/share/doc";
    const fs::path copy = dir.HostPath("doc");
    fs::create_directory(copy);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(doc, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path target = copy / it->path().lexically_relative(doc);
        if (it->is_symlink())
            fs::create_symlink(fs::read_symlink(it->path()), target);
        else if (it->is_directory())
            fs::create_directory(target);
        else if (it->is_regular_file())
            std::ofstream { target };
    }
    ASSERT_FALSE(error) << error.message();

    const auto found = RunProgram("/usr/bin/find", { "doc", "-xdev", "-type", "d" }, dir.Path(), scratch);
    const auto files = RunProgram(
        "/usr/bin/find", { "doc", "-xdev", "-mindepth", "1", "-xtype", "f", "-printf", "%h\\n" }, dir.Path(), scratch);
    ASSERT_EQ(found.status, 0) << found.err;
    ASSERT_EQ(files.status, 0) << files.err;
    std::vector<std::vector<std::string>> paths;
    for (const std::string& line : SplitLines(found.out)) {
        std::vector<std::string> components;
        for (const auto& part : fs::path(line))
            components.push_back(part.string());
        paths.push_back(components);
    }
    std::sort(paths.begin(), paths.end());
    std::map<std::string, int> counts;
    for (const std::string& line : SplitLines(files.out))
        ++counts[line];
    std::vector<ListedBlock> expected;
    for (const auto& components : paths) {
        fs::path path;
        for (const auto& part : components)
            path /= part;
        expected.push_back({ path.string(), counts[path.string()] });
    }

    const auto run = Zarvo({ "list", "--recursive", "--all", "doc" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Blocks(run.out), expected);
    EXPECT_GT(expected.size(), 10u);
}

}
}
