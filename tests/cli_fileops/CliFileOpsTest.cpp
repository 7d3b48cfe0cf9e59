/*
 * Runs the zarvo program as a child process on a temporary directory and checks its exit status,
 * its messages and what is left on disk. A test lays out files through the fixture, runs a command
 * on them and then reads the directory and the DOS attributes directly, so the program's own
 * report is not the only evidence. In these expectations status 0 means done, 1 means some of what
 * was asked could not be done, and 2 means bad usage with nothing changed. Several tests loop over
 * a table of cases: some rebuild the directory for each case, others carry its state from one case
 * to the next, so the order of the cases can matter.
 */
#include "platform/dos/DosFileOps.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

// A fixed stamp with time 0, which listings show as 07/04/96 12:00:00 am. Expected output can then
// be written out literally, and listing lines of test files can be told from others by their date.
const DosDateTime July4 { 0, PackDosDate(1996, 7, 4) };

// Files in `files/` below the working directory, reached through --dir.
class CliFileOpsTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // Initialised from dir, so it must stay declared after it: members are built in declaration
    // order.
    const std::string files = dir.HostPath("files");

    void SetUp() override { dir.MakeDirectory("files"); }

    // Creates a file of the given size, stamped July4. The path is relative to the temporary
    // directory and uses host slashes.
    void Make(const std::string& name, uint8_t attributes = 0, int size = 10)
    {
        dir.MakeFile("files/" + name, size, July4, attributes);
    }
    int Attributes(const std::string& name) const
    {
        auto attributes = GetFileAttributes("files\\" + name);
        // A failed lookup gives -1, which equals no attribute byte, so an equality check fails
        // instead of mistaking a missing file for one with no attributes.
        return attributes.ok() ? attributes.value() : -1;
    }
    // Host names directly in `files`, subdirectories such as `out` included but not entered.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no set order, so they are sorted to compare with
        // literal lists. The sort is by byte, which puts upper case before lower case: ChangeLog
        // comes ahead of changelog.
        std::sort(names.begin(), names.end());
        return names;
    }
    ProgramRun Zarvo(std::vector<std::string> args) const
    {
        // The first argument must be the command, since the option goes right behind it: delete
        // *.txt becomes delete --dir files *.txt. An empty list would be invalid here. The list is
        // a copy, so a case's own args stay as written for later messages.
        args.insert(args.begin() + 1, { "--dir", "files" });
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }
    // As the unprivileged user 65534, for whom the directories above `files` are opened up.
    ProgramRun ZarvoAsNobody(std::vector<std::string> args) const
    {
        // Reaching `files` takes search permission on each directory above it. Without this the
        // program could fail on the way there and the test would see the wrong refusal. The mode
        // of `files` itself is left to the test.
        for (const std::string& path : { dir.HostPath(".."), dir.Path() })
            EXPECT_EQ(chmod(path.c_str(), 0777), 0) << path;
        args.insert(args.begin() + 1, { "--dir", "files" });
        // setpriv takes its own options first, then the program and that program's arguments.
        // Clearing the supplementary groups keeps the child from holding on to group rights of the
        // caller.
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
    // *.* selects everything and --types narrows it to *.txt, so c.doc survives. --all is needed
    // for b.txt, which is hidden and would otherwise not be listed.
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
        // The cases run in one directory without a rebuild. The first exits 1 for none.txt yet
        // still deletes a.txt; the other three delete nothing, so h.txt is what remains.
        std::string err;
    } cases[] = {
        { "not there", { "delete", "none.txt", "a.txt" }, 1,
            "zarvo: none.txt names no listed file; nothing was done with it.\n" },
        { "hidden without --all", { "delete", "h.txt" }, 1,
            "zarvo: h.txt is hidden or a system file and is not listed; --all lists it.\n" },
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
    // The unmatched mask stands first in every case, so the effect on a.txt shows that the command
    // went on after it.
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
        // Each case starts from the same tree, because move and delete take a.txt away. `out` has
        // to exist as the destination of copy and move. As Names does not look inside it, a moved
        // file shows here as a missing a.txt and a copied one changes nothing.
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
    // Holds only while attrib is the last case, since the tree is rebuilt at the start of each
    // one.
    EXPECT_EQ(Attributes("a.txt") & AttrReadOnly, AttrReadOnly); // the attrib case reached a.txt
}

// A file the user may not delete stays, with its attributes as they were, and is named.
TEST_F(CliFileOpsTest, DeleteRefusedByTheHostIsReportedAndLeavesTheFile)
{
    // Only root may switch to another user through setpriv, and root itself would not be refused
    // by the directory's mode.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    // Delete disregards the read-only attribute, so a refused delete is the occasion on which it
    // could get lost. The check after the run sees that it is still set, along with archive.
    Make("a.txt", AttrReadOnly | AttrArchive);
    Make("b.txt");
    ASSERT_EQ(chmod(files.c_str(), 0755), 0); // root's: user 65534 may list it, not delete in it
    const auto run = ZarvoAsNobody({ "delete", "*.txt" });
    EXPECT_EQ(run.status, 1);
    // One line for each file: the refusal of a.txt does not keep b.txt from being tried.
    EXPECT_EQ(run.err,
        "zarvo: Cannot delete a.txt; it was left as it was.\n"
        "zarvo: Cannot delete b.txt; it was left as it was.\n");
    EXPECT_EQ(Names(), (std::vector<std::string> { "a.txt", "b.txt" }));
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrArchive);
    EXPECT_EQ(Attributes("b.txt"), 0);
}

// The new name is the host name as typed, whole: no 8.3 cut, no lower-casing.
TEST_F(CliFileOpsTest, RenameGivesTheNewNameAsTyped)
{
    for (const char* newName : { "New.Txt", "report-2024-final.txt", "Longer File Name.txt" }) {
        SCOPED_TRACE(newName);
        Make("a.txt");
        // The old name is typed in upper case and still finds a.txt, while the new name must keep
        // its case, its length and its spaces.
        const auto run = Zarvo({ "rename", "A.TXT", newName });
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Names(), std::vector<std::string> { newName });
        // Clears the renamed file so that the next round again holds a.txt alone; a leftover would
        // break the exact comparison of names.
        std::filesystem::remove(files + "/" + newName);
    }
}

// A new name the host cannot take as one name, or a listing cannot show, is bad usage: it is
// refused by its text alone, before the directory is read, and nothing changes.
TEST_F(CliFileOpsTest, RenameRefusesANewNameThatIsNoFileName)
{
    Make("a.txt");
    const struct {
        const char* name;
        const char* newName;
        const char* fault;
    } cases[] = {
        { "newline", "two\nlines.txt", "NEWNAME holds a control character (a newline, a tab)" },
        { "escape", "bell\x1b.txt", "NEWNAME holds a control character (a newline, a tab)" },
        { "not UTF-8", "caf\xe9.txt", "NEWNAME is not valid UTF-8" },
        { "slash", "sub/x.txt", "NEWNAME holds a '/': it is one name in DIR, not a path" },
    };
    // `sub` exists so that sub/x.txt would be a workable target if it were taken as a path. The
    // refusal must then come from the text of the name, and `sub` must stay empty.
    dir.MakeDirectory("files/sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Zarvo({ "rename", "a.txt", c.newName });
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string("zarvo rename: ") + c.fault + " (try zarvo rename --help)\n");
        EXPECT_EQ(Names(), (std::vector<std::string> { "a.txt", "sub" }));
        EXPECT_TRUE(std::filesystem::is_empty(files + "/sub"));
    }
}

// These names pass the usage check and are refused later, with status 1 and a question in place of
// the --help hint. The differing sizes, 3 and 5, tell the files apart: b.txt still having 5 bytes
// shows that a.txt did not replace it.
TEST_F(CliFileOpsTest, RenameRefusesNamesThatWouldMoveReplaceOrHideTheFile)
{
    Make("a.txt", 0, 3);
    Make("b.txt", 0, 5);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = { { "b.txt", "b.txt" }, { "..\\x.txt", "..\\x.txt" }, { "*.txt", "*.txt" }, { "C:X.TXT", "C:X.TXT" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto run = Zarvo({ "rename", "a.txt", c.typed });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(
            run.err, std::string("zarvo: \"") + c.shown + "\" cannot be used as the new name. Enter another name?\n");
        EXPECT_EQ(Names(), (std::vector<std::string> { "a.txt", "b.txt" }));
        EXPECT_EQ(std::filesystem::file_size(files + "/b.txt"), 5u);
        // Seen from `files`, ..\x.txt would land in the temporary directory itself, so that is
        // where a stray file is looked for.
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
        // A mask that reaches nothing is refused as a mask before it selects: no other line.
        { { "rename", "z*.txt", "b.txt" },
            "zarvo rename: NAME names one file, not a mask: 'z*.txt' (try zarvo rename --help)\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
    // Two well-formed names are good usage, so a missing source gives status 1 and the same
    // message as an unmatched mask in other commands.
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
        // --all is needed because some cases start with a.txt hidden, and without it the file
        // would not be listed or changed.
        std::vector<std::string> args { "attrib", "--all" };
        args.insert(args.end(), c.words.begin(), c.words.end());
        args.push_back("a.txt");
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Attributes("a.txt"), c.after);
        EXPECT_EQ(Attributes("b.txt"), AttrArchive);
        // Attributes go back to none before the next round makes the same name again, so no case
        // starts from what the previous one left. A failure ends the test, as later rounds would
        // prove nothing.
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
    EXPECT_EQ(run.out,
        "a.txt 1,234 07/04/96    12:00:00 am    ra\n"
        "b.txt 10 07/04/96    12:00:00 am    h\n");
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrArchive);
}

TEST_F(CliFileOpsTest, AttribRefusedByTheHostIsReported)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    Make("a.txt", AttrArchive);
    // The other user can still list the directory and find a.txt, so the refusal comes when its
    // attributes are set and not when it is selected.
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
    // .profile was made with no attributes, yet reads as hidden on account of its name. The
    // command exits 1 for that file but still gives it +r, and b.txt loses hidden without a
    // message.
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
    // An attribute word is one sign and one letter, so +rh is not short for two words and a bare
    // sign is unknown as well. The valid +r ahead of it must not take effect either: a.txt keeps
    // archive alone.
    for (const char* word : { "+x", "+rh", "+" }) {
        const auto unknown = Zarvo({ "attrib", "+r", word, "a.txt" });
        EXPECT_EQ(unknown.status, 2) << word;
        EXPECT_EQ(unknown.err,
            std::string("zarvo attrib: unknown attribute ") + word
                + " (+r -r +h -h +s -s +a -a are known) (try zarvo attrib --help)\n");
        EXPECT_EQ(Attributes("a.txt"), AttrArchive);
    }
    const auto help = Zarvo({ "attrib", "--help" });
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(
                  "usage: zarvo attrib [--dir DIR] [--types LIST] [--all] [--recursive [--cross-devices]] [--dry-run]\n"
                  "                    [+r|-r|+h|-h|+s|-s|+a|-a]... MASK...\n"),
        std::string::npos);
}

// A pattern past 12 characters is refused whole before anything is listed: cut, its rest became
// patterns of their own and listed every file.
TEST_F(CliFileOpsTest, ALongPatternIsRefusedAndNothingIsActedOn)
{
    // 16 characters, four over the limit. It would match holiday-pics-1.jpg, so that file staying
    // put shows that the pattern selected nothing.
    const std::string pattern = "holiday-pics-*.*";
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        { "delete", { "delete", "--types", pattern, "*.*" } },
        { "delete, the pattern among others", { "delete", "--types", "*.txt;" + pattern + ";*.jpg", "*.*" } },
        { "move", { "move", "--types", pattern, "*.*", "out" } },
        { "copy", { "copy", "--types", pattern, "*.*", "out" } },
        { "attrib", { "attrib", "--types", pattern, "+r", "*.*" } },
        { "stamp", { "stamp", "--types", pattern, "--now", "*.*" } },
    };
    dir.MakeDirectory("files/out");
    Make("holiday-pics-1.jpg");
    Make("notes.txt");
    // Taken once before the loop, since no case may touch the file. It is what would give away the
    // stamp case, whose --now changes neither names nor attributes.
    const auto before = std::filesystem::last_write_time(files + "/notes.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
            "zarvo " + c.args[0] + ": --types: the pattern '" + pattern + "' is longer than 12 characters (try zarvo "
                + c.args[0] + " --help)\n");
        EXPECT_EQ(Names(), (std::vector<std::string> { "holiday-pics-1.jpg", "notes.txt", "out" }));
        EXPECT_TRUE(std::filesystem::is_empty(files + "/out"));
        EXPECT_EQ(Attributes("notes.txt"), 0);
        EXPECT_EQ(std::filesystem::last_write_time(files + "/notes.txt"), before);
    }
    // list is given the directory as an operand, so it is run directly and not through Zarvo,
    // which would add --dir.
    const auto list = RunProgram(ZARVO_BINARY, { "list", "--types", pattern, files }, dir.Path(), dir.HostPath(".."));
    EXPECT_EQ(list.status, 2);
    EXPECT_EQ(list.out, "");
}

// An operand that is exactly an entry's host name names that entry alone, wildcards and all; only
// one that names no entry is a mask.
TEST_F(CliFileOpsTest, AnOperandThatIsAHostNameNamesThatFileAlone)
{
    // The names are picked to collide: a?b.txt read as a mask would also reach axb.txt, and
    // [x].txt read as a bracket pattern would not even match itself.
    const std::vector<std::string> all { "[x].txt", "a?b.txt", "axb.txt", "st*ar.txt", "stone.txt", "strange.txt" };
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> gone;
    } cases[] = {
        { "star", { "delete", "st*ar.txt" }, { "st*ar.txt" } },
        { "question mark", { "delete", "a?b.txt" }, { "a?b.txt" } },
        { "bracket", { "delete", "[x].txt" }, { "[x].txt" } },
        { "two host names", { "delete", "a?b.txt", "st*ar.txt" }, { "a?b.txt", "st*ar.txt" } },
        { "a mask that is no host name", { "delete", "s*.txt" }, { "st*ar.txt", "stone.txt", "strange.txt" } },
        { "move", { "move", "st*ar.txt", "out" }, { "st*ar.txt" } },
        { "rename", { "rename", "st*ar.txt", "star.txt" }, { "st*ar.txt" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(files);
        dir.MakeDirectory("files");
        dir.MakeDirectory("files/out");
        for (const auto& name : all)
            Make(name);
        const auto run = Zarvo(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        for (const auto& name : all) {
            bool gone = std::find(c.gone.begin(), c.gone.end(), name) != c.gone.end();
            // Exactly one of the two must be true. Every name is checked in every case, so a file
            // deleted by mistake fails the test as surely as one left behind.
            EXPECT_NE(std::filesystem::exists(files + "/" + name), gone) << name;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(files + "/star.txt")); // the rename's
    // Runs on the tree left by the rename case, where a?b.txt and axb.txt are both still present.
    const auto attrib = Zarvo({ "attrib", "+r", "a?b.txt" });
    EXPECT_EQ(attrib.status, 0) << attrib.err;
    EXPECT_EQ(Attributes("a?b.txt") & AttrReadOnly, AttrReadOnly);
    EXPECT_EQ(Attributes("axb.txt") & AttrReadOnly, 0);
}

// README.TXT and readme.txt, ChangeLog and changelog: the name the list shows reaches the file it
// shows, and a command over all of them acts on each once, by the host name it had at the start.
TEST_F(CliFileOpsTest, CaseTwins)
{
    const std::vector<std::string> twins { "ChangeLog", "README.TXT", "changelog", "readme.txt" };
    auto makeTwins = [&] {
        std::filesystem::remove_all(files);
        dir.MakeDirectory("files");
        dir.MakeDirectory("files/out");
        // Sizes 1 to 4 follow the order of the list and identify each file whatever name it is
        // shown under: ChangeLog 1, README.TXT 2, changelog 3, readme.txt 4.
        for (size_t i = 0; i < twins.size(); ++i)
            Make(twins[i], 0, static_cast<int>(i + 1));
    };
    makeTwins();
    const auto list = RunProgram(ZARVO_BINARY, { "list", files }, dir.Path(), dir.HostPath(".."));
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<std::string> shown;
    // Keeps only lines bearing the test files' date, which drops `out` and anything else that is
    // printed. Each is cut at its second space, leaving name and size, as in "readme.txt 4".
    for (const auto& line : SplitLines(list.out))
        if (line.find(" 07/04/96 ") != std::string::npos)
            shown.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    // The plain name belongs to the file of size 4, the one whose host name is exactly readme.txt.
    // README.TXT, size 2, is listed under a different name, so no two lines share one.
    EXPECT_EQ(shown, (std::vector<std::string> { "cqqrem~x 1", "cqqrem~y 3", "readme.txt 4", "rghogc~f.txt 2" }));

    const auto named = Zarvo({ "delete", "readme.txt" });
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(Names(), (std::vector<std::string> { "ChangeLog", "README.TXT", "changelog", "out" }));

    // move has to come last: the check after the loop reads the files it put in `out`. Both
    // commands must leave `out` itself in place, although *.* is given.
    for (const char* command : { "delete", "move" }) {
        SCOPED_TRACE(command);
        makeTwins();
        std::vector<std::string> args { command, "*.*" };
        // Made a string so that the text is compared and not the two pointers.
        if (command == std::string("move"))
            args.push_back("out");
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Names(), std::vector<std::string> { "out" });
    }
    for (size_t i = 0; i < twins.size(); ++i)
        EXPECT_EQ(std::filesystem::file_size(files + "/out/" + twins[i]), i + 1) << twins[i];
}

}
}
