#include "platform/DosFileOps.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

const DosDateTime July4 { 0, PackDosDate(1996, 7, 4) };

// Files in `files/` below the working directory, reached through --dir.
class CliFileOpsTest : public ::testing::Test {
protected:
    TempDirectory dir;
    const std::string files = dir.HostPath("files");

    void SetUp() override { dir.MakeDirectory("files"); }

    void Make(const std::string& name, uint8_t attributes = 0, int size = 10)
    {
        dir.MakeFile("files/" + name, size, July4, attributes);
    }
    int Attributes(const std::string& name) const
    {
        auto attributes = GetFileAttributes("files\\" + name);
        return attributes.ok() ? attributes.value() : -1;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    ProgramRun Zarvo(std::vector<std::string> args) const
    {
        args.insert(args.begin() + 1, { "--dir", "files" });
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }
    // As the unprivileged user 65534, for whom the directories above `files` are opened up.
    ProgramRun ZarvoAsNobody(std::vector<std::string> args) const
    {
        for (const std::string& path : { dir.HostPath(".."), dir.Path() })
            EXPECT_EQ(chmod(path.c_str(), 0777), 0) << path;
        args.insert(args.begin() + 1, { "--dir", "files" });
        std::vector<std::string> command { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY };
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/setpriv", command, dir.Path(), dir.HostPath(".."));
    }
};

TEST_F(CliFileOpsTest, DeleteRemovesTheSelectedFilesWhateverTheirAttributes)
{
    Make("a.txt", AttrReadOnly);
    Make("b.txt", AttrReadOnly | AttrHidden | AttrSystem);
    Make("c.doc");
    Make("d.txt");
    const auto run = Zarvo({ "delete", "--all", "--types", "*.txt", "*.*" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Names(), std::vector<std::string> { "c.doc" });
}

TEST_F(CliFileOpsTest, DeleteTellsOfNamesItCouldNotSelect)
{
    Make("a.txt");
    Make("h.txt", AttrHidden);
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        { "not there", { "delete", "none.txt", "a.txt" }, 1,
            "zarvo: none.txt names no listed file; nothing was done with it.\n" },
        { "hidden without --all", { "delete", "h.txt" }, 1,
            "zarvo: h.txt is hidden or a system file and is not listed; View All Files lists it.\n" },
        { "no mask", { "delete" }, 2, "zarvo delete: no MASK given (try zarvo delete --help)\n" },
        { "a path", { "delete", "..\\a.txt" }, 2,
            "zarvo delete: a MASK names files in DIR, not a path: '..\\a.txt' (try zarvo delete --help)\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(Names(), std::vector<std::string> { "h.txt" }); // a.txt went in the first case
}

// A mask that reaches no listed file did nothing the user asked for: every command says so and
// exits 1, and still acts on what its other masks reach.
TEST_F(CliFileOpsTest, AMaskThatReachesNothingIsSaidByEveryCommand)
{
    const std::string said = "zarvo: zz*.* names no listed file; nothing was done with it.\n";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> left;
    } cases[] = {
        { "stamp", { "stamp", "--now", "zz*.*", "a.*" }, { "a.txt", "b.txt", "out" } },
        { "copy", { "copy", "zz*.*", "a.*", "out" }, { "a.txt", "b.txt", "out" } },
        { "move", { "move", "zz*.*", "a.*", "out" }, { "b.txt", "out" } },
        { "delete", { "delete", "zz*.*", "a.*" }, { "b.txt", "out" } },
        { "attrib", { "attrib", "+r", "zz*.*", "a.*" }, { "a.txt", "b.txt", "out" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(files);
        dir.MakeDirectory("files");
        dir.MakeDirectory("files/out");
        Make("a.txt");
        Make("b.txt");
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, said);
        EXPECT_EQ(Names(), c.left);
    }
    EXPECT_EQ(Attributes("a.txt") & AttrReadOnly, AttrReadOnly); // the attrib case reached a.txt
}

// A file the user may not delete stays, with its attributes as they were, and is named.
TEST_F(CliFileOpsTest, DeleteRefusedByTheHostIsReportedAndLeavesTheFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    Make("a.txt", AttrReadOnly | AttrArchive);
    Make("b.txt");
    ASSERT_EQ(chmod(files.c_str(), 0755), 0); // root's: user 65534 may list it, not delete in it
    const auto run = ZarvoAsNobody({ "delete", "*.txt" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: Cannot delete a.txt; it was left as it was.\n"
                       "zarvo: Cannot delete b.txt; it was left as it was.\n");
    EXPECT_EQ(Names(), (std::vector<std::string> { "a.txt", "b.txt" }));
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrArchive);
    EXPECT_EQ(Attributes("b.txt"), 0);
}

TEST_F(CliFileOpsTest, RenameGivesTheNewNameLowerCased)
{
    Make("a.txt");
    const auto run = Zarvo({ "rename", "A.TXT", "New.Txt" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Names(), std::vector<std::string> { "new.txt" });
}

TEST_F(CliFileOpsTest, RenameRefusesNamesThatWouldMoveReplaceOrHideTheFile)
{
    Make("a.txt", 0, 3);
    Make("b.txt", 0, 5);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = { { "b.txt", "b.txt" }, { "..\\x.txt", "..\\x.txt" }, { "*.txt", "*.txt" }, { "C:X.TXT", "c:x.txt" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto run = Zarvo({ "rename", "a.txt", c.typed });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("zarvo: \"") + c.shown + "\" cannot be used as the new name. Enter another name?\n");
        EXPECT_EQ(Names(), (std::vector<std::string> { "a.txt", "b.txt" }));
        EXPECT_EQ(std::filesystem::file_size(files + "/b.txt"), 5u);
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath("x.txt")));
    }
}

TEST_F(CliFileOpsTest, RenameUsage)
{
    Make("a.txt");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        { { "rename", "a.txt" }, "zarvo rename: takes NAME and NEWNAME (try zarvo rename --help)\n" },
        { { "rename", "a.txt", "" }, "zarvo rename: NEWNAME is empty (try zarvo rename --help)\n" },
        { { "rename", "*.txt", "b.txt" },
            "zarvo rename: NAME names one file, not a mask: '*.txt' (try zarvo rename --help)\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
    const auto missing = Zarvo({ "rename", "none.txt", "b.txt" });
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zarvo: none.txt names no listed file; nothing was done with it.\n");
    EXPECT_EQ(Names(), std::vector<std::string> { "a.txt" });
}

// attrib changes only what it names: every other bit of each file stays.
TEST_F(CliFileOpsTest, AttribChangesOnlyTheNamedAttributes)
{
    const struct {
        const char* name;
        std::vector<std::string> words;
        uint8_t before;
        int after;
    } cases[] = {
        { "+r keeps archive and system", { "+r" }, AttrArchive | AttrSystem, 0x25 },
        { "-a keeps read-only", { "-a" }, AttrReadOnly | AttrArchive, 0x01 },
        { "-h is hidden, not help", { "-h", "+s" }, AttrHidden | AttrArchive, 0x24 },
        { "the last word wins", { "+r", "-r", "+a" }, 0, 0x20 },
        { "-r on a read-only file", { "-r" }, AttrReadOnly | AttrHidden, 0x02 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make("a.txt", c.before);
        Make("b.txt", AttrArchive);
        std::vector<std::string> args { "attrib", "--all" };
        args.insert(args.end(), c.words.begin(), c.words.end());
        args.push_back("a.txt");
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Attributes("a.txt"), c.after);
        EXPECT_EQ(Attributes("b.txt"), AttrArchive);
        ASSERT_TRUE(SetFileAttributes("files\\a.txt", 0).ok());
    }
}

TEST_F(CliFileOpsTest, AttribWithoutAWordPrintsTheSelectedLines)
{
    Make("a.txt", AttrReadOnly | AttrArchive, 1234);
    Make("b.txt", AttrHidden);
    Make("c.doc");
    const auto run = Zarvo({ "attrib", "--all", "*.txt" });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "a.txt 1,234 07/04/96    12:00:00 am    ra\n"
                       "b.txt 10 07/04/96    12:00:00 am    h\n");
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrArchive);
}

TEST_F(CliFileOpsTest, AttribRefusedByTheHostIsReported)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    Make("a.txt", AttrArchive);
    ASSERT_EQ(chmod(files.c_str(), 0755), 0);
    const auto run = ZarvoAsNobody({ "attrib", "+r", "a.txt" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: Cannot set the attributes of a.txt; it keeps the ones it had.\n");
    EXPECT_EQ(Attributes("a.txt"), AttrArchive);
}

// A name that begins with a dot is hidden by that name: -h says so for that file and makes the
// rest of the change.
TEST_F(CliFileOpsTest, AttribMinusHOnADotFileSaysItIsHiddenByItsName)
{
    Make(".profile");
    Make("b.txt", AttrHidden);
    const auto run = Zarvo({ "attrib", "--all", "-h", "+r", "*.*" });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvo: .profile is hidden by its name: a name that begins with a dot always is.\n");
    EXPECT_EQ(Attributes(".profile"), AttrHidden | AttrReadOnly);
    EXPECT_EQ(Attributes("b.txt"), AttrReadOnly);
}

TEST_F(CliFileOpsTest, AttribUsage)
{
    const auto run = Zarvo({ "attrib", "+r" });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zarvo attrib: no MASK given (try zarvo attrib --help)\n");
    // An attribute word that names no attribute is not taken for a mask.
    Make("a.txt", AttrArchive);
    for (const char* word : { "+x", "+rh", "+" }) {
        const auto unknown = Zarvo({ "attrib", "+r", word, "a.txt" });
        EXPECT_EQ(unknown.status, 2) << word;
        EXPECT_EQ(unknown.err, std::string("zarvo attrib: unknown attribute ") + word
                + " (+r -r +h -h +s -s +a -a are known) (try zarvo attrib --help)\n");
        EXPECT_EQ(Attributes("a.txt"), AttrArchive);
    }
    const auto help = Zarvo({ "attrib", "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: zarvo attrib [--dir DIR] [--types LIST] [--all] [+r|-r|+h|-h|+s|-s|+a|-a]... MASK...\n"),
        std::string::npos);
}

}
}
